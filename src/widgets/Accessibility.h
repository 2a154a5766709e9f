#pragma once

// What screen readers are told about weekcal's widgets, beyond what Qt
// tells by itself: the form is a window named by its title; an edit reports
// its text as one run of attributes and keeps quiet about the selection it
// loses with the focus; the grid names each cell's column and row by its
// heading texts and, when it takes the focus, passes the focus on to its
// current cell (TellFocusedCellLater); and the result of an action can be spoken without moving
// the focus.

#include <QAbstractItemView>
#include <QString>
#include <functional>

namespace weekcal {

// Installs the accessible interfaces behind the above. Needs the
// QApplication; calling it again changes nothing.
void InstallAccessibility();

// Tells screen readers that the current cell of `view`, which has just
// taken the focus, has the focus. Qt tells of the view's own focus only
// after its focus-in event has been handled, so the cell's focus is told
// one turn of the event loop later, after the view's; by then the view may
// have lost the focus again, and then nothing is told.
void TellFocusedCellLater(QAbstractItemView* view);

// Runs `action` without telling screen readers of the selection changes of
// edits that it makes. Qt selects an edit's whole text when the edit takes
// the focus by key and drops the selection when the focus leaves; a screen
// reader tells the text and its selection with the focus anyway, and would
// otherwise say the text twice and "unselected" on every leave.
void WithoutSelectionEvents(const std::function<void()>& action);

// Has a screen reader speak `text` as the result of what was just done,
// without moving the focus or changing what the window shows: `text`
// becomes a notification of the focused control's window, which no widget
// draws, and Orca speaks a notification that shows wherever the focus is.
// Nothing happens when no control of the application has the focus.
void AnnounceResult(const QString& text);

}  // namespace weekcal
