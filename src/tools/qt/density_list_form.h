#pragma once
// The material density list: the density table in both units, and its
// printout. Its rules are DensityList's.
#include <QPushButton>
#include <QTreeWidget>

#include "app/qt/control_adapters.h"
#include "app/qt/owned_dialog.h"
#include "tools/density_list.h"

namespace tools {

class frmLIST final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmLIST(QWidget* parent = nullptr);

  QTreeWidget* lstCAL = nullptr;
  QPushButton* cmdPRINT = nullptr;
  QPushButton* cmdQUIT = nullptr;

 private:
  uiqt::ListViewControl list_{nullptr};

 public:
  DensityList logic;

  // Closes the window as its close button does.
  void CloseForm();
  // The print button: the printer choice, then the list as one print job.
  void PrintClicked();

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tools
