#pragma once
// A text dropped on a number box, from another program or another control.
// A user drops a number to be the box's value, not to go in among the digits
// at the pointer: the text replaces the value as a typed entry would (the box
// reports it edited and takes the focus, so that its window checks it as a
// typed one), or the box refuses the drop, and the source is told which.
// A text pasted into a number box is taken as a dropped one is: the number
// without the blanks and line ends around it. One the box cannot hold whole
// is refused: cut to the box's length, a number is another number.
class QAction;
class QEvent;
class QLineEdit;

namespace app {

// The handling of a drag over `box` or a drop on it, for an event filter
// that watches the box: true when the event was one of them and is handled.
// A text the user could not type into the box (more than one line, longer
// than the box takes, or one its validator refuses) is refused: the pointer
// says so over the box and the source keeps its text. A drag within the box
// is left to the box, which moves its text.
bool EntryDropEvent(QLineEdit* box, QEvent* event);

// The handling of a paste into `box` (the paste keys, the Paste of the box's
// context menu, the middle button where the desktop pastes its selection
// with it), for an event filter that watches the box: true when the event is
// handled. The pasted text is taken without the blanks and line ends around
// it, as a drop takes its text (a spreadsheet cell is copied with a line
// break after its number). A paste the box cannot hold whole, the text it
// keeps and the pasted number together longer than it takes, or one of more
// than one line or cell, is refused: the box keeps its text and the status
// bar says why.
bool EntryPasteEvent(QLineEdit* box, QEvent* event);

// Whether `action` is the Paste of a line edit's standard context menu.
bool IsPasteAction(const QAction* action);

// Makes `box` take drops by EntryDropEvent and pastes by EntryPasteEvent,
// through a filter the box owns. The line of an editable combo box gets its
// keys through the combo box, which the filter watches too.
void TakeDropsAsEntries(QLineEdit* box);

// Makes `box`, which takes drops in a way of its own, take pastes by
// EntryPasteEvent, through a filter the box owns.
void TakePastesWhole(QLineEdit* box);

}  // namespace app
