"""What weekcal's accessibility tree (AT-SPI) shows, read as a screen reader
reads it: which control has the focus, which cell of the table is current,
what a text control reads and whether its text is wholly selected, whether
a box is checked, and which dialogs are open. The Orca walk waits on these
after each key that changes something, so that no key is sent before the
program has done what the last one asked: while a screen reader listens,
the program hands each key to its widget only once the screen reader has
answered for it, and on a loaded machine that answer can come late.

Nothing here is cached: the walk runs no AT-SPI event loop, so libatspi
asks the program afresh on every read. A read that fails (a dialog gone or
a program ended between two reads) counts as "not yet"; the caller's own
limit stops a wait that never ends.

Roles are compared by their enumeration, not by their names, which differ
between releases of AT-SPI ("push button" became "button")."""

import re

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

Role = Atspi.Role
# A push button's role: PUSH_BUTTON up to AT-SPI 2.52, BUTTON since, with
# the same value.
BUTTON = getattr(Role, "BUTTON", None) or Role.PUSH_BUTTON
PROGRAM = "weekcal"  # the application's name on the bus
TABLE = "주간 달력"  # the week's table


class State:
    """Something the program must show before the walk goes on: `what`
    names it in the walk's failure message; calling the state reads the
    tree and tells whether it holds now."""

    def __init__(self, what, holds):
        self.what = what
        self.holds = holds

    def __str__(self):
        return self.what

    def __call__(self):
        try:
            return bool(self.holds())
        except GLib.Error:
            return False


def all_of(*states):
    """Every one of `states` at once."""
    return State(" and ".join(map(str, states)), lambda: all(state() for state in states))


def applications():
    """The program's applications on the bus. The walk starts a program
    only once the last has ended, but the bus may list an ended one for a
    moment: one that no longer answers is left out."""
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is not None and application.get_name() == PROGRAM:
                yield application
        except GLib.Error:
            continue


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def windows():
    """The program's windows: the main window and its open dialogs. Qt
    leaves popup menus out of the tree."""
    for application in applications():
        yield from children(application)


def controls(node):
    """`node` and the controls under it, depth first. A table's cells and
    headers are left out: they are reached through the table."""
    yield node
    if node.get_role() != Role.TABLE:
        for child in children(node):
            yield from controls(child)


def has_state(node, state):
    return node.get_state_set().contains(state)


def named(node, name):
    """Whether `node` is named `name`: a button, choice or box named by its
    text may carry the text's mnemonic after it, "음력(L)" for 음력."""
    return re.fullmatch(re.escape(name) + r"(\(\w\))?", node.get_name()) is not None


def find(role, name):
    """The first control of `role` named `name` in any of the program's
    windows, or None."""
    for window in windows():
        for node in controls(window):
            if node.get_role() == role and named(node, name):
                return node
    return None


def focused():
    """The control that has the keyboard focus, or None. Qt keeps the focus
    on one widget of the application, so there is one at most."""
    for window in windows():
        for node in controls(window):
            if has_state(node, Atspi.StateType.FOCUSED):
                return node
    return None


def current_cell(table):
    """The name of the table's current cell. Qt marks the current cell
    focused whether or not the table has the focus."""
    for child in children(table):
        if child.get_role() == Role.TABLE_CELL and has_state(child, Atspi.StateType.FOCUSED):
            return child.get_name()
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def is_focus(node, role, name):
    return node is not None and node.get_role() == role and named(node, name)


def focus_on(role, name):
    """The control `name` of `role` has the focus."""
    return State(f"the focus on {name} ({role.value_nick})",
                 lambda: is_focus(focused(), role, name))


def focus_off(role, name):
    """The control `name` of `role` has let the focus go, to a control the
    tree may not show (a popup menu's item)."""
    return State(f"the focus off {name} ({role.value_nick})",
                 lambda: not is_focus(focused(), role, name))


def table_focus_on(cell):
    """The week's table has the focus, and its current cell reads `cell`."""

    def holds():
        table = focused()
        return is_focus(table, Role.TABLE, TABLE) and current_cell(table) == cell

    return State(f"the focus on the table's cell {cell}", holds)


def text_in(name, text):
    """The text control `name` reads `text`. Spaces at either end are not
    compared: the window's month pads a one-digit month with one."""

    def holds():
        node = find(Role.TEXT, name)
        return node is not None and text_of(node).strip() == text

    return State(f"{name} reading {text!r}", holds)


def focused_text(text):
    """The focused control reads `text`, as typed into it."""

    def holds():
        node = focused()
        return node is not None and node.get_role() == Role.TEXT and text_of(node) == text

    return State(f"the focused field reading {text!r}", holds)


def focused_text_selected():
    """The focused control's text is selected from its start to its end."""

    def holds():
        node = focused()
        if node is None or node.get_role() != Role.TEXT:
            return False
        length = Atspi.Text.get_character_count(node)
        if length == 0 or Atspi.Text.get_n_selections(node) != 1:
            return False
        selection = Atspi.Text.get_selection(node, 0)
        return (selection.start_offset, selection.end_offset) == (0, length)

    return State("the focused field's text wholly selected", holds)


def checked(role, name, on=True):
    """The box or choice `name` of `role` is checked (or, with on=False,
    not checked)."""

    def holds():
        node = find(role, name)
        return node is not None and has_state(node, Atspi.StateType.CHECKED) == on

    return State(f"{name} {'checked' if on else 'not checked'}", holds)


def dialog(title, shown=True):
    """The dialog `title` is open (or, with shown=False, closed)."""

    def holds():
        return any(window.get_role() == Role.DIALOG and window.get_name() == title
                   for window in windows()) == shown

    return State(f"the dialog {title} {'open' if shown else 'closed'}", holds)


def alert():
    """An error box is open."""
    return State("an error box open",
                 lambda: any(window.get_role() == Role.ALERT for window in windows()))
