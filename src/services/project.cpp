/*
 * Holds the pointer to the running project manager and forwards status-bar and message-box calls
 * to it. While no manager is installed, these calls do nothing.
 */
#include "services/project.h"

namespace app {

namespace {
ProjectPort* gProject = nullptr;
}  // namespace

ProjectPort* Project() {
  return gProject;
}

// The pointer is kept as given, nullptr included, until the next install replaces it; nothing here
// owns or deletes it.
void InstallProject(ProjectPort* project) {
  gProject = project;
}

void SetStatusBar(const std::string& text, rt::Colour back) {
  if (gProject) gProject->SetStatusBar(text, back);
}

void ErrorMessage(platform::WindowRef ownerForm, int32_t ErrCode, const std::string& Title) {
  if (gProject) gProject->ErrorMessage(ownerForm, ErrCode, Title);
}

void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode) {
  if (gProject) gProject->ErrorFileMessage(ownerForm, ErrCode);
}

void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode, const std::string& FileName) {
  if (gProject) gProject->ErrorFileMessage(ownerForm, ErrCode, FileName);
}

}  // namespace app
