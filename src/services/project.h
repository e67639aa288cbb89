#pragma once
// What the floors below the project manager need of it: its texts, its units,
// its settings and its status bar and message boxes. The manager implements
// the port and installs itself when it has built them; the catalogs, the
// records and the calculation reach it only through here.
#include <cstdint>
#include <string>

#include "platform/message_box.h"
#include "runtime/colour.h"

class CLangList;
class CUnitsMaster;

namespace app {

class ProjectPort {
 public:
  virtual ~ProjectPort() = default;
  // Text n of the in-memory numbering, with the word replacement while the
  // linear servo motor is current.
  virtual std::string Langs(int32_t Index) const = 0;
  // The text list as read, without replacement.
  virtual const CLangList& Texts() const = 0;
  virtual CUnitsMaster& Units() = 0;
  // The "Language" setting and the data folder (ending in "/").
  virtual const std::string& Language() const = 0;
  virtual const std::string& DataPath() const = 0;
  virtual void SetStatusBar(const std::string& Text, rt::Colour BackColor) = 0;
  virtual void ErrorMessage(platform::WindowRef ownerForm, int32_t ErrCode,
                            const std::string& Title) = 0;
  virtual void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode) = 0;
  // The same box naming the file on its own line, and for a damaged file or a
  // folder that takes no file, what is wrong with it.
  virtual void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode,
                                const std::string& FileName) = 0;
};

// The running project manager, or nullptr while there is none: then there
// are no texts, no units and no status bar, and nothing is reported.
ProjectPort* Project();
void InstallProject(ProjectPort* project);

// The status bar and the numbered message boxes of the running project
// manager; nothing without one.
void SetStatusBar(const std::string& text, rt::Colour back);
void ErrorMessage(platform::WindowRef ownerForm, int32_t ErrCode, const std::string& Title);
void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode);
void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode, const std::string& FileName);

}  // namespace app
