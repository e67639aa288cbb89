#pragma once
// Replaces the installed launcher table for a test's time and puts the
// previous one back, so that no test leaves its stand-ins to the next.
#include <utility>

#include "services/launchers.h"

namespace testing_support {

class ScopedLaunchers {
 public:
  explicit ScopedLaunchers(FormCtrls::Launchers replacement) : saved_(FormCtrls::Launch()) {
    FormCtrls::InstallLaunchers(std::move(replacement));
  }
  ~ScopedLaunchers() { FormCtrls::InstallLaunchers(std::move(saved_)); }
  ScopedLaunchers(const ScopedLaunchers&) = delete;
  ScopedLaunchers& operator=(const ScopedLaunchers&) = delete;

 private:
  FormCtrls::Launchers saved_;
};

// The installed table without the inquiry-sheet editor.
inline FormCtrls::Launchers WithoutInquiryEditor() {
  FormCtrls::Launchers l = FormCtrls::Launch();
  l.ShowFaxForm = {};
  return l;
}

}  // namespace testing_support
