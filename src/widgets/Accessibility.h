#pragma once

// What screen readers are told about weekcal's widgets, beyond what Qt
// tells by itself: the form is a window named by its title; an edit reports
// its text as one run of attributes and keeps quiet about the selection it
// loses with the focus; the grid names each cell's column and row by its
// heading texts and, when it takes the focus, passes the focus on to its
// current cell (TellFocusedCellLater); and the result of an action can be
// spoken without moving the focus (AnnounceResult).

#include <QAbstractItemView>
#include <QAccessible>
#include <QString>
#include <QWidget>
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

// Tells screen readers that the name (`change` is QAccessible::NameChanged)
// or the description (QAccessible::DescriptionChanged) of the cell at `row`,
// `column` of `view` has changed. Qt tells of a changed item only that the
// view's data changed; a screen reader that keeps what it has read of a
// cell (Orca 48 over AT-SPI 2.56) would otherwise read the cell's old text.
// Nothing is told of a cell that `view` does not have.
void TellCellChanged(QAbstractItemView* view, int row, int column, QAccessible::Event change);

// Runs `action` without telling screen readers of the selection changes of
// edits (and of spin boxes' edits) that it makes. Qt selects an edit's whole text when the edit
// takes the focus by key and drops the selection when the focus leaves; a screen reader tells the
// text and its selection with the focus anyway, and would otherwise say the text twice and
// "unselected" on every leave.
void WithoutSelectionEvents(const std::function<void()>& action);

// Has a screen reader speak `text` as the result of what was just done,
// without moving the focus or changing what the window shows. Built with
// Qt 6.8 or later, `text` is a polite announcement of the focused control,
// which a screen reader speaks as it stands (Orca 48: the text alone). Qt
// before 6.8 has no announcements: there `text` becomes a notification of
// the focused control's window, which no widget draws, and a screen reader
// speaks it as a notification wherever the focus is (Orca 43: the word
// "notification", then the text). Nothing happens when no control of the
// application has the focus.
void AnnounceResult(const QString& text);

// Has a screen reader speak `text` as AnnounceResult does, from the
// control with the focus in `window`, once `window` is the active window:
// at once when it is, else when it next becomes active. A window under a
// dialog that has just closed becomes active again only when the window
// manager gives it the focus back, a moment later.
void AnnounceResultInWindow(QWidget* window, const QString& text);

}  // namespace weekcal
