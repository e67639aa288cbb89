#pragma once
// Widget pieces both pattern editors are built from: the cells and boxes that
// sit inside the grid, the picture buttons, the graph area, and the small
// translations of Qt's keys into the editors' key codes.
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/colour.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace patternqt {

inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A grid without headers, scroll bars, selection or focus of its own, whose
// cells are widgets; columns of the given widths, rows of one height. Tab and
// Shift+Tab are the window's: the grid does not keep them among its cells.
QTableWidget* NewGrid(QWidget* parent, int rows, const std::vector<int>& widths, int rowHeight);

// The smallest size, in points, that a cell draws a long text in.
inline constexpr qreal kCellSmallestPoints = 6;

// An entry cell that shows its whole text, never a cut number: the blanks in
// front of a number that align it are padding, which gives way first (as in
// the output list of the main window); a text wider than the cell without
// them is drawn smaller, in steps of a quarter point down to
// kCellSmallestPoints, with the whole text as the cell's tip; a text too wide
// even then shows a row of '#' until the cell takes the focus.
class FitCell final : public QLineEdit {
 public:
  explicit FitCell(QWidget* parent = nullptr);
  // The text is drawn smaller than the cell's own font.
  bool Smaller() const { return font().pointSizeF() < own_.pointSizeF(); }
  // The text does not fit even at the smallest size.
  bool TooWide() const { return tooWide_; }
  // The text as the cell shows it without the focus: without the padding
  // that gave way.
  QString ShownText() const { return shown_; }
  // Where the text is drawn, and the width it may take there without being
  // scrolled.
  QRect TextArea() const;
  int TextRoom() const;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();

  QFont own_;  // the font the window gave the cell
  bool fitting_ = false;
  bool tooWide_ = false;
  QString shown_;
};

// A right-aligned, frameless entry cell without a context menu.
QLineEdit* NewCell(QWidget* parent, const QString& name);
// Tab and Shift+Tab go through `order`, the focusable controls of a window as
// they stand from its top left to its bottom right, and on from the last to
// the first; a hidden or disabled control is passed by.
void ChainTabOrder(const std::vector<QWidget*>& order);
// A check box centred in a holder that the grid shows as the cell.
QCheckBox* NewCentredBox(QWidget* parent, const QString& name, QWidget** holder);
// Colours a cell by its state; a disabled cell keeps that colour.
void ColourCell(QLineEdit* e, rt::Colour back);
// A picture button that is never the default button and takes the focus.
QPushButton* NewPictureButton(QWidget* parent, const char* name, QRect place);
// Shrinks a button's picture to fit inside the button (a picture drawn for a
// larger button keeps its proportions).
void FitIcon(QPushButton* b);
// A label in the editors' red (the notes under the tables).
void MakeRed(QLabel* l);
// Fills a list when its items changed and selects `index`, without signals.
void FillList(QComboBox* box, const std::vector<std::string>& items, int index);

// A text dragged over a cell or dropped on it, from another program or
// another control: `takes` tells whether the cell takes the text, `drop`
// puts it into the cell. A cell that takes it tells the source the text was
// copied; one that does not, that it was ignored. A drag inside the cell's
// own text stays the cell's. True when the event was handled here.
bool CellDragEvent(QLineEdit* cell, QEvent* event,
                   const std::function<bool(const std::string&)>& takes,
                   const std::function<void(const std::string&)>& drop);

// Moves the focus once the event that asked for it is over, as the window
// would after its handler returns. Requests are carried out in the order they
// were made: a focus that passes through a cell on its way elsewhere makes
// that cell's leave check run, and a request made by such a check joins the
// queue behind the others.
class DeferredFocus {
 public:
  explicit DeferredFocus(QObject* context) : context_(context) {}
  void Request(QWidget* target);

 private:
  void Run();

  QObject* context_;
  std::deque<QPointer<QWidget>> pending_;
  bool scheduled_ = false;
};

}  // namespace patternqt
