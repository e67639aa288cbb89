// The launchers of the windows that exist: the core's own dialogs.
#include "ui/main/qt/main_launchers_qt.h"

#include "app/qt/form_ctrls.h"
#include "platform/qt/qt_user_interface.h"

namespace uimain {

MainLaunchers WindowLaunchers(int splashTimeMs) {
  MainLaunchers l = StandInLaunchers();
  l.ShowSplash = [splashTimeMs] { FormCtrls::ShowSplash(splashTimeMs); };
  l.CloseSplash = [] { FormCtrls::CloseSplash(); };
  l.ShowVersionForm = [](platform::WindowRef owner) {
    FormCtrls::ShowVersionForm(platform::ToWidget(owner));
  };
  l.ShowWebConnectForm = [](platform::WindowRef owner) {
    FormCtrls::ShowWebConnectForm(platform::ToWidget(owner));
  };
  l.ShowDensityListForm = [](platform::WindowRef owner) {
    FormCtrls::ShowDensityListForm(platform::ToWidget(owner));
  };
  l.ShowCatalogForm = [](platform::WindowRef owner) {
    FormCtrls::ShowCatalogForm(platform::ToWidget(owner));
  };
  l.ShowTitleForm = [](platform::WindowRef owner, std::string& title) {
    return FormCtrls::ShowTitleForm(platform::ToWidget(owner), title);
  };
  return l;
}

}  // namespace uimain
