#pragma once
// The series dialog's picture buttons as a user finds them: paging down until
// the series is shown.
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "ui/select/qt/series_select_window.h"

namespace testing_support {

// The slot (0-4) that shows the series named `name`, after paging the dialog
// to it; -1 when no page shows it.
inline int SeriesSlot(uiselect::frmAMSELECT* f, const std::string& name) {
  f->scrPAGE->setValue(1);
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 5; ++k) {
      QPushButton* b = f->cmdIMAGE[static_cast<std::size_t>(k)];
      if (!b->isHidden() && b->toolTip().toStdString() == name) return k;
    }
    f->scrPAGE->setValue(f->scrPAGE->value() + 5);
  }
  return -1;
}

}  // namespace testing_support
