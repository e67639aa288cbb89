#include "services/project.h"

namespace app {

namespace {
ProjectPort* gProject = nullptr;
}  // namespace

ProjectPort* Project() {
  return gProject;
}

void InstallProject(ProjectPort* project) {
  gProject = project;
}

void SetStatusBar(const std::string& text, rt::Colour back) {
  if (gProject) gProject->SetStatusBar(text, back);
}

}  // namespace app
