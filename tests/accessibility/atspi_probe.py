"""Reads weekcal's window through the desktop's accessibility bus (AT-SPI),
as a screen reader does: the names of the controls, a press of the
"다음 주" button through its action, and the name and description of a
day cell. Prints what a screen reader is told; exits non-zero on a
mismatch or when the program does not appear on the bus."""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name is the call this Debian release offers; it warns of a newer one.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The waits below end as soon as what they wait for is there; the limit
# only stops a run that hangs, far above any healthy start on a busy machine.
HANG_GUARD = 300.0


def atspi_version():
    """The version of the AT-SPI client library in use, or None for a
    library older than 2.49.90, which brought atspi_get_version()."""
    if hasattr(Atspi, "get_version"):
        return tuple(Atspi.get_version())
    return None


ATSPI_VERSION = atspi_version()
# What the library calls a push button's role: "push button" up to 2.52
# (Debian 12 has 2.46), "button" since 2.53.1 renamed the role (Debian 13
# has 2.56). The name is fixed by the library's version, so a button that
# comes out under the other name is a fault.
BUTTON = "button" if ATSPI_VERSION and ATSPI_VERSION >= (2, 53, 1) else "push button"


def find_application(name, timeout=HANG_GUARD):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def describe(node):
    return f"{node.get_role_name()} \"{node.get_name()}\" ({node.get_description()!r})"


def wait_for(predicate, timeout=HANG_GUARD):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return False


def main():
    version = ".".join(map(str, ATSPI_VERSION)) if ATSPI_VERSION else "before 2.49.90"
    print("AT-SPI", version, "names a button's role", repr(BUTTON))
    app = find_application("weekcal")
    nodes = list(walk(app))
    by_name = {}
    for node in nodes:
        by_name.setdefault((node.get_role_name(), node.get_name()), node)

    expected = [
        (BUTTON, "이전 연도"), (BUTTON, "다음 연도"),
        (BUTTON, "이전 달"), (BUTTON, "다음 달"),
        (BUTTON, "이전 주"), (BUTTON, "다음 주"),
        (BUTTON, "표시"), ("text", "연도"), ("text", "월"), ("text", "주"),
        ("table", "주간 달력"),
    ]
    failures = [f"missing {role} {name!r}" for role, name in expected if (role, name) not in by_name]
    if failures:
        print("\n".join(describe(n) for n in nodes))
        sys.exit("\n".join(failures))

    button = by_name[(BUTTON, "다음 주")]
    print("button:", describe(button), "actions:",
          [Atspi.Action.get_action_name(button, i) for i in range(Atspi.Action.get_n_actions(button))])
    table = by_name[("table", "주간 달력")]

    def day_cell(col):
        return Atspi.Table.get_accessible_at(table, 1, col)

    print("cell before any display:", describe(day_cell(1)))
    Atspi.Action.do_action(button, 0)
    if not wait_for(lambda: day_cell(1).get_name() == "07"):
        sys.exit(f"after 다음 주 the first day cell is {describe(day_cell(1))}")
    first = day_cell(1)
    print("cell after 다음 주:", describe(first))
    checks = [
        (first.get_name(), "07"),
        (first.get_description(), "2008년 12월 7일 일요일, 대설, 음력 11월 10일"),
        (day_cell(7).get_description(), "2008년 12월 13일 토요일, 음력 11월 16일"),
        (Atspi.Table.get_accessible_at(table, 0, 1).get_name(), "일"),
    ]
    bad = [f"{got!r} != {want!r}" for got, want in checks if got != want]
    if bad:
        sys.exit("\n".join(bad))
    print("the accessibility bus tells the names and dates as expected")


main()
