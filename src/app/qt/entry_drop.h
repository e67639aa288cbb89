#pragma once
// A text dropped on a number box, from another program or another control.
// A user drops a number to be the box's value, not to go in among the digits
// at the pointer: the text replaces the value as a typed entry would (the box
// reports it edited and takes the focus, so that its window checks it as a
// typed one), or the box refuses the drop, and the source is told which.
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

// Makes `box` take drops by EntryDropEvent, through a filter the box owns.
void TakeDropsAsEntries(QLineEdit* box);

}  // namespace app
