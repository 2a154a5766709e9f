"""Walks weekcal by keyboard under the Orca screen reader and checks what
Orca speaks after each key. Run by check_orca.sh inside a private D-Bus
session on a virtual X display.
Usage: orca_walk.py PROGRAM PROGRAM_AT_YEAR WORK_DIR

Each step sends one key and waits until the program shows what the key
does in its accessibility tree (accessible_tree.py: the focus moved, a
caption or a field's text changed, a box checked, a dialog opened or
closed), then until everything the step expects has been spoken after that
key; only then is the next key sent. While a screen reader listens, the
program hands each key to its widget only once the screen reader has
answered for it, and on a loaded machine that answer can come late, so a
key sent on a timer could overtake the last one. No step counts on two keys
cancelling out: each sets what it changes to a state the tree then shows.
A step fails when Orca speaks something the step forbids, or when the state
or what is expected has not come after the hang guard (far above the
second or so a healthy step takes). Utterances that may come or not (key
echo, the order of incidental events) are not asserted on.

The same items are checked with every Orca: names and roles on Tab, step
results, day-name headers, the focused cell and its row on entering the
table, the window, whole edit values, the results of 이번 주 and the
날짜로 이동 dialog, and the error box. Where releases of
Orca word them differently, the installed Orca's major version chooses the
wording expected (WORDINGS); a release not listed there fails the test."""

import datetime
import os
import re
import subprocess
import sys
import time
from dataclasses import dataclass

from orca import orca_platform  # the installed Orca's version, nothing else

import accessible_tree as tree
from accessible_tree import BUTTON, Role

HANG_GUARD = 60.0  # seconds; only to stop a hung run
# One utterance in Orca's debug log: the text in quotes, then the voice as
# Orca prints it (Orca 43: a flat dictionary or "voice=..."; Orca 48 puts
# the time before the line and a nested dictionary after the text).
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?(?: voice=\S*)?\s*$")


class Session:
    def __init__(self, work):
        self.work = work
        self.children = []
        self.logs = []  # the debug log of each Orca started, the last one running
        self.orca = None

    def spawn(self, name, args):
        out = open(os.path.join(self.work, name + ".out"), "w")
        child = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL)
        self.children.append((name, child))
        return child

    def stop(self, child):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(timeout=HANG_GUARD)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()

    def stop_all(self):
        for _, child in reversed(self.children):
            self.stop(child)

    def dump(self):
        for name, _ in self.children:
            path = os.path.join(self.work, name + ".out")
            with open(path, errors="replace") as out:
                tail = out.read()[-3000:]
            print(f"--- {name} output (end) ---\n{tail}")

    def start_orca(self):
        """Starts a new Orca with a log of its own and waits until it speaks.
        Each program is walked under an Orca of its own: Orca 48 takes an
        object at the address of one that died in the last minute for dead
        too, and would keep quiet on the second program's controls."""
        if self.orca:
            self.stop(self.orca)
        number = len(self.logs) + 1
        self.logs.append(os.path.join(self.work, f"orca-{number}.log"))
        here = os.path.dirname(os.path.abspath(__file__))
        self.orca = self.spawn(f"orca-{number}", [sys.executable,
                                                  os.path.join(here, "run_orca.py"),
                                                  self.logs[-1]])
        wait_until("Orca's first utterance", lambda: self.utterances())

    @staticmethod
    def read_utterances(path):
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in map(SPEECH.search, log) if m]

    def utterances(self):
        """What the running Orca has spoken so far."""
        return self.read_utterances(self.logs[-1])

    def all_utterances(self):
        """What every Orca of the run has spoken."""
        return [said for path in self.logs for said in self.read_utterances(path)]


@dataclass(frozen=True)
class Wording:
    """What one release of Orca says where its releases differ."""
    button: str  # the role word after a button's name
    # What stands before a result spoken by AnnounceResult: Orca 43 speaks
    # the notification it is shown as, Orca 48 the announcement's text alone.
    result_prefix: str
    # Whether the focus on a day cell speaks the table's name and size
    # first. Orca 48.1 drops this context from a table cell's speech.
    table_context: bool
    # Whether the row read on entering the table speaks the full date of
    # every day (Orca 48), or only of the focused one (Orca 43).
    row_dates: bool
    # What is spoken of the go-to-date dialog's field when the dialog opens
    # by its key. Orca 43 speaks the field's label and role and its whole
    # value, selected. Orca 48 handles the key only once the dialog is
    # active, and when the field has taken the focus by then it adopts it
    # without a word and drops the focus event as a repeat: then only the
    # selected value is spoken; else its label, name, role and value. The
    # value comes every time. "{date}" stands for the field's date.
    dialog_field: tuple

    def dialog(self, date, title="날짜로 이동"):
        """What the dialog `title`, the go-to-date dialog or 내 날 추가,
        speaks when it opens on `date`: both start on their date field."""
        return [f"{title} dialog", *(said.format(date=date) for said in self.dialog_field)]


WORDINGS = {
    43: Wording(button="push button", result_prefix="notification ", table_context=True,
                row_dates=False, dialog_field=("날짜(D): text", "{date} selected")),
    48: Wording(button="button", result_prefix="", table_context=False, row_dates=True,
                dialog_field=("{date}",)),
}


def installed_wording():
    major = int(orca_platform.version.split(".")[0])
    if major not in WORDINGS:
        sys.exit(f"Orca {orca_platform.version}: what this release says is not known to the "
                 "test; read its transcript and add it to WORDINGS")
    return WORDINGS[major]


class Utterance(str):
    """An expected utterance that must be spoken as it stands: alone, not
    inside a longer one (a final full stop and spaces aside)."""


@dataclass(frozen=True)
class StartingWith:
    """An expected utterance that starts with `start` and holds `inside`."""
    start: str
    inside: str

    def __str__(self):
        return f"{self.start}...{self.inside}..."


@dataclass(frozen=True)
class Holding:
    """An expected utterance that holds `inside` but not `unless`: a box's
    new state "checked", which "not checked" is not."""
    inside: str
    unless: str

    def __str__(self):
        return f"{self.inside} (not {self.unless})"


def heard(phrase, said):
    if isinstance(phrase, Holding):
        return phrase.inside in said and phrase.unless not in said
    if isinstance(phrase, Utterance):
        return said.strip().rstrip(".") == phrase.rstrip(".")
    if isinstance(phrase, StartingWith):
        return said.strip().startswith(phrase.start) and phrase.inside in said
    return phrase in said


def wait_until(what, predicate):
    """Polls `predicate` until it holds; the hang guard only stops a run
    that would otherwise never end."""
    deadline = time.monotonic() + HANG_GUARD
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError(f"hang guard: still waiting for {what}")
        time.sleep(0.05)


KOREAN_DAYS = "월화수목금토일"  # date.weekday(): Monday is 0


def full_date(day):
    return f"{day.year}년 {day.month}월 {day.day}일 {KOREAN_DAYS[day.weekday()]}요일"


def week_days(year, month, week):
    """Week `week` of the month by the standard library's calendar: the
    Sunday-to-Saturday week around the 1st plus 7 * (week - 1) days."""
    reference = datetime.date(year, month, 1) + datetime.timedelta(days=7 * (week - 1))
    sunday = reference - datetime.timedelta(days=(reference.weekday() + 1) % 7)
    return [sunday + datetime.timedelta(days=k) for k in range(7)]


def week_span(year, month, week):
    days = week_days(year, month, week)
    first, last = days[0], days[-1]
    tail = f"{last.day}일 {KOREAN_DAYS[last.weekday()]}요일"
    if last.year != first.year:
        tail = f"{last.year}년 {last.month}월 " + tail
    elif last.month != first.month:
        tail = f"{last.month}월 " + tail
    return f"{full_date(first)}부터 {tail}까지"


class Walk:
    """Sends keys or clicks and checks what Orca speaks after each."""

    def __init__(self, session):
        self.session = session
        self.transcript = []  # (action, utterances after it), for the report
        # Whether the steps now taken type over selected text. Orca 48 tells
        # that a selection went ("Text unselected") when typing replaced it,
        # at a moment of its own: with the key, or one or two steps later.
        self.replacing = False
        self.replacing_steps = set()  # indices into transcript

    def step(self, action, send, expected, until, absent=()):
        """Runs `send`, which sends the step's keys or click; waits until the
        program shows `until` (a tree.State), then until Orca has spoken
        every phrase of `expected` since `send` began. `until` is None only
        for a step that changes nothing the tree shows, such as a result
        spoken where everything stays: the result, which the program speaks
        once it has handled the key, is then the step's proof."""
        before = len(self.session.utterances())
        send()
        if until:
            wait_until(f"{until} after {action}", until)

        def spoken():
            return self.session.utterances()[before:]

        def has_all():
            return all(any(heard(phrase, said) for said in spoken()) for phrase in expected)

        try:
            wait_until(f"{list(map(str, expected))} after {action}", has_all)
        finally:
            if self.replacing:
                self.replacing_steps.add(len(self.transcript))
            self.transcript.append((action, spoken()))
        bad = [said for said in spoken() for phrase in absent if phrase in said]
        if bad:
            raise AssertionError(f"after {action} Orca said {bad}")

    def key(self, key, expected, until, absent=()):
        self.step(key, lambda: xdotool("key", key), expected, until, absent)

    def type(self, text, expected=()):
        """Types `text` key by key, as a user does, into the focused field,
        whose text each key replaces while it is selected: each key is sent
        once the field reads what was typed before it."""

        def send():
            for end in range(1, len(text) + 1):
                xdotool("type", "--", text[end - 1])
                typed = tree.focused_text(text[:end])
                wait_until(f"{typed} after typing {text[end - 1]!r}", typed)

        self.step(f"type {text}", send, expected, tree.focused_text(text))

    def click(self, what, x, y, expected, until):
        """Clicks at (x, y) inside the window titled Form1."""
        self.step(f"click {what}",
                  lambda: xdotool("search", "--sync", "--name", "^Form1$", "mousemove", "--window",
                                  "%1", str(x), str(y), "click", "1"), expected, until)

    def report(self):
        for action, spoken in self.transcript:
            print(f"> {action:14} {'  '.join(spoken)}")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def popup_menu_showing():
    # While no dialog is open, the menu is weekcal's only window on screen
    # beside Form1. Qt leaves popup menus out of the accessibility tree, so
    # the menu is looked for among the display's windows.
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^weekcal$"],
                           capture_output=True, text=True).stdout.split()
    return any(subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True).stdout.strip() != "Form1" for window in shown)


MENU_SHOWING = tree.State("weekcal's menu showing", popup_menu_showing)
MENU_CLOSED = tree.State("weekcal's menu closed", lambda: not popup_menu_showing())


def ended(program):
    """The program's process has ended."""
    return tree.State("the program ended", lambda: program.poll() is not None)


# The window's controls in the order Tab reaches them from the table, and
# how Orca names each as the focus reaches it: a button by its role, an
# edit as read-only text, before its whole value.
CONTROLS = [(Role.TEXT, "연도"), (BUTTON, "이전 연도"), (BUTTON, "다음 연도"), (BUTTON, "이전 달"),
            (Role.TEXT, "월"), (BUTTON, "다음 달"), (BUTTON, "이전 주"), (Role.TEXT, "주"),
            (BUTTON, "다음 주"), (BUTTON, "표시")]


def spoken_control(wording, role, name):
    return f"{name} read only text" if role == Role.TEXT else f"{name} {wording.button}"


def tab_to(walk, wording, key, name, expected=None):
    """Moves the focus by Tab or Shift+Tab onto the window's control
    `name`, and checks that Orca names it (or speaks `expected`)."""
    role = dict((name, role) for role, name in CONTROLS)[name]
    walk.key(key, [spoken_control(wording, role, name)] if expected is None else expected,
             until=tree.focus_on(role, name))


def start_program(session, args, expected, until):
    """Starts the program and waits until it shows `until` and Orca has
    spoken `expected`. Returns the program's process and what Orca spoke."""
    before = len(session.utterances())
    program = session.spawn(f"weekcal-{len(session.children)}", args)
    wait_until(f"{until} at start-up", until)
    wait_until(f"{expected} at start-up",
               lambda: all(any(heard(p, said) for said in session.utterances()[before:])
                           for p in expected))
    return program, session.utterances()[before:]


def walk_program(session, walk, wording, program):
    """The walk over the program as it starts: 2008년 12월 1주."""
    table = ["주간 달력", "table with 2 rows 8 columns"] if wording.table_context else []

    def result(text):
        return Utterance(wording.result_prefix + text)

    # Start-up: the window and the table's focused cell, whose row is still
    # empty, so the cell has no text and speaks its row's name alone.
    window, spoken = start_program(session, [program], ["Form1 frame", *table, "날짜"],
                                   tree.table_focus_on(""))
    walk.transcript.append(("(start)", spoken))
    # Each edit speaks its name, role and whole value once.
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text", "2008년 selected"])
    for _, name in CONTROLS[1:9]:
        tab_to(walk, wording, "Tab", name)
    # A step speaks the new caption and the new week, the focus staying.
    walk.key("space", [result("2주, " + week_span(2008, 12, 2))], until=tree.text_in("주", "2주"))
    walk.key("Return", [result("3주, " + week_span(2008, 12, 3))], until=tree.text_in("주", "3주"))
    tab_to(walk, wording, "shift+Tab", "주", ["주 read only text", "3주 selected"])
    tab_to(walk, wording, "shift+Tab", "이전 주")
    walk.key("space", [result("2주, " + week_span(2008, 12, 2))], until=tree.text_in("주", "2주"))
    tab_to(walk, wording, "Tab", "주", ["주 read only text", "2주 selected"])
    tab_to(walk, wording, "Tab", "다음 주")
    tab_to(walk, wording, "Tab", "표시")
    # Dispaly shows the same week again and says so, without a caption:
    # nothing changes in the tree, and the result spoken is the proof.
    walk.key("space", [result(week_span(2008, 12, 2))], until=None)
    # The table takes the focus: the focused cell with its text and full
    # date, and the row it is in with the week's days, each with its new
    # text (Orca 43 first says the table's name; Orca 48 says every day's
    # full date).
    days = week_days(2008, 12, 2)
    row = [Utterance(f"{day.day:02d}") for day in days]
    if wording.row_dates:
        row += [full_date(day) for day in days]

    def cell(day):
        return tree.table_focus_on(f"{day.day:02d}")

    walk.key("Tab", [*table[:1], *row, full_date(days[0])], until=cell(days[0]))
    # Moving along the row speaks the day's name as the column header.
    walk.key("Right", ["월 column header", f"{days[1].day:02d}", full_date(days[1])],
             until=cell(days[1]))
    walk.key("Right", ["화 column header", f"{days[2].day:02d}", full_date(days[2])],
             until=cell(days[2]))
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text", "2008년 selected"])
    walk.key("shift+Tab", [*table[:1], *row, full_date(days[2])], until=cell(days[2]))
    # The table's menu, opened by its key twice: each time Down speaks its
    # first item, and Escape closes it. Orca speaks nothing of the menu
    # itself before an item has the focus. Each key waits for what the last
    # one did: the menu's window shown, the focus gone from the table to
    # the menu's first item (Qt leaves popup menus out of the tree), the
    # menu's window gone and the focus back on the table.
    for _ in range(2):
        walk.key("shift+F10", [], until=MENU_SHOWING)
        walk.key("Down", ["이번 주"], until=tree.focus_off(Role.TABLE, tree.TABLE))
        walk.key("Escape", [], until=tree.all_of(MENU_CLOSED, cell(days[2])))
    # A click on ">>" of the month: the month wraps to January of the same
    # year, and the result is spoken as for a key.
    walk.click("다음 달", 205, 58, [result("1월, " + week_span(2008, 1, 2))],
               until=tree.text_in("월", "1월"))
    tab_to(walk, wording, "shift+Tab", "월", ["월 read only text", "1월 selected"])
    walk.key("alt+F4", [], until=ended(window))


def walk_date(session, walk, wording, program):
    """Started with --date, the window opens on the week that shows the
    date, with the date's cell focused: once the table has the focus, the
    cell speaks its text and full date."""
    date = datetime.date(2026, 12, 16)  # a Wednesday, in week 3 of its month
    table = ["주간 달력"] if wording.table_context else []
    cell = tree.table_focus_on(f"{date.day:02d}")
    window, spoken = start_program(
        session, [program, "--date", date.isoformat()],
        ["Form1 frame", *table, Utterance(f"{date.day:02d}"), full_date(date)], cell)
    walk.transcript.append((f"(start --date {date.isoformat()})", spoken))
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text", "2026년 selected"])
    walk.key("shift+Tab", [*table, Utterance(f"{date.day:02d}"), full_date(date)], until=cell)
    walk.key("alt+F4", [], until=ended(window))


def start_on_date(session, walk, wording, program, start):
    """Starts the program with its clock on 16 December 2026 (faketime) and
    --date `start`: the window opens with the date's cell focused. Returns
    the program's process."""
    table = ["주간 달력"] if wording.table_context else []
    window, spoken = start_program(
        session, ["faketime", "2026-12-16 12:00:00", program, "--date", start.isoformat()],
        ["Form1 frame", *table, Utterance(f"{start.day:02d}"), full_date(start)],
        tree.table_focus_on(f"{start.day:02d}"))
    walk.transcript.append((f"(start --date {start.isoformat()}, clock on 2026-12-16)", spoken))
    return window


def shown_week(year, month, week):
    """The window's captions read the year, the month and the week."""
    return tree.all_of(tree.text_in("연도", f"{year}년"), tree.text_in("월", f"{month}월"),
                       tree.text_in("주", f"{week}주"))


def dialog_on_field(title):
    """The dialog `title` open, its date field focused."""
    return tree.all_of(tree.dialog(title), tree.focus_on(Role.TEXT, "날짜"))


def walk_commands(session, walk, wording, program):
    """With the program's clock on 16 December 2026 (faketime), started on
    30 August: 이번 주 (Ctrl+T) speaks its result as a step does, and
    날짜로 이동 (Ctrl+G) opens a dialog that speaks its title, its field and
    the field's value, the current cell's day; Escape closes it. A date
    typed there that does not exist has Enter speak why; one that does
    opens its week, whose holidays the result names and whose holiday cell
    speaks its name and lunar date."""
    table = ["주간 달력"] if wording.table_context else []
    window = start_on_date(session, walk, wording, program, datetime.date(2026, 8, 30))
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text", "2026년 selected"])
    walk.key("ctrl+t", [Utterance(wording.result_prefix + "2026년 12월 3주, " +
                                  week_span(2026, 12, 3))], until=shown_week(2026, 12, 3))
    go_to = "날짜로 이동"
    closed_on_year = tree.all_of(tree.dialog(go_to, shown=False), tree.focus_on(Role.TEXT, "연도"))
    walk.key("ctrl+g", wording.dialog("2026-12-16"), until=dialog_on_field(go_to))
    walk.key("Escape", ["연도 read only text"], until=closed_on_year)
    # A date that does not exist is refused, and Enter speaks why, the
    # dialog staying as it is; the same date typed right opens its week.
    # Each date is typed over the field's selected text.
    walk.replacing = True
    walk.key("ctrl+g", wording.dialog("2026-12-16"), until=dialog_on_field(go_to))
    walk.type("2031-02-30")
    walk.key("Return", [Utterance(wording.result_prefix + "2031년 2월은 28일까지 있습니다.")],
             until=None)
    walk.key("ctrl+a", [], until=tree.focused_text_selected())
    walk.type("2031-2-28")
    walk.key("Return", [Utterance(wording.result_prefix + "2031년 2월 5주, " +
                                  week_span(2031, 2, 5) + ", 3월 1일 3ㆍ1절")],
             until=tree.all_of(closed_on_year, shown_week(2031, 2, 5)))
    # The week of 추석: the result names its holidays, and a holiday's cell
    # speaks its name and its lunar date.
    walk.key("ctrl+g", wording.dialog("2031-02-28"), until=dialog_on_field(go_to))
    walk.type("2026-09-25")
    walk.key("Return", [Utterance(wording.result_prefix + "2026년 9월 4주, " +
                                  week_span(2026, 9, 4) +
                                  ", 9월 24일 추석 전날, 25일 추석, 26일 추석 다음 날")],
             until=tree.all_of(closed_on_year, shown_week(2026, 9, 4)))
    walk.replacing = False
    # 군인가족의 날, the fourth Friday of September, is an anniversary: the
    # cell names it after the holiday, the spoken week leaves it out.
    walk.key("shift+Tab", [*table, Utterance("25"),
                           "2026년 9월 25일 금요일, 추석, 군인가족의 날, 음력 8월 15일"],
             until=tree.table_focus_on("25"))
    walk.key("alt+F4", [], until=ended(window))


def file_ends_with(path, line):
    """The file at `path` ends with the line `line`."""

    def holds():
        with open(path, encoding="utf-8") as text:
            return text.read().endswith(line + "\n")

    return tree.State(f"{os.path.basename(path)} ending with {line!r}", holds)


def chosen(role, name):
    """The choice or box `name` checked by its mnemonic, which gives it the
    focus too."""
    return tree.all_of(tree.focus_on(role, name), tree.checked(role, name))


def walk_add_day(session, walk, wording, program):
    """내 날 추가 (Ctrl+N), with the clock on 16 December 2026 and the window
    on 추석's week: the dialog speaks its title, how many lines of the
    user's file are not read, and its date field, the current cell's day;
    each control speaks its name as the focus reaches it by its key. A yearly
    lunar day off on 음력 8월 13일 (1950) is added beside the file's
    어머니 생신, the result is spoken, and stepping to their week
    (2026-09-23) speaks both among the week's days, the day off first."""
    # The user's file, with a line weekcal cannot read, which the dialog
    # tells of, and 어머니 생신 by the lunar calendar. The day the dialog
    # adds is named in Latin letters: xdotool types a Hangul syllable by
    # remapping a spare key, and under load a syllable can be lost.
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "weekcal")
    os.makedirs(folder, exist_ok=True)
    user_file = os.path.join(folder, "holidays.tsv")
    with open(user_file, "w", encoding="utf-8") as days:
        days.write("# 내 날\n2026-02-30\t없는 날\n음력 1950-08-13\t어머니 생신\n")
    start = datetime.date(2026, 9, 25)
    window = start_on_date(session, walk, wording, program, start)
    add_day = "내 날 추가"
    walk.key("ctrl+n", [*wording.dialog(start.isoformat(), add_day),
                        "파일에서 읽지 못하는 줄이 1개 있습니다."], until=dialog_on_field(add_day))
    # 음력 writes the field's date as the lunar date.
    walk.key("alt+l", ["음력"],
             until=tree.all_of(chosen(Role.RADIO_BUTTON, "음력"), tree.text_in("날짜", "2026-08-15")))
    walk.key("alt+d", ["2026-08-15"], until=tree.focus_on(Role.TEXT, "날짜"))
    walk.replacing = True
    walk.type("1950-08-13")
    # 매년 clears 쉬는 날.
    walk.key("alt+y", ["매년"], until=tree.all_of(chosen(Role.RADIO_BUTTON, "매년"),
                                                 tree.checked(Role.CHECK_BOX, "쉬는 날", False)))
    # Its key checks 쉬는 날 again: the yearly day is a day off. The key
    # moves the focus and turns the box at once, and Orca tells the focus
    # and the new state in either order (the box "not checked" before
    # "checked", or "checked" with its name), so only the name and a
    # "checked" that is no "not checked" are waited for.
    walk.key("alt+h", ["쉬는 날", Holding("checked", unless="not checked")],
             until=chosen(Role.CHECK_BOX, "쉬는 날"))
    walk.key("alt+n", ["이름"], until=tree.focus_on(Role.TEXT, "이름"))
    walk.type("mom")
    # The line written is a yearly lunar day off, and the window has the
    # focus back on the cell it had.
    walk.key("Return", [Utterance(wording.result_prefix + "내 날을 더했습니다: mom")],
             until=tree.all_of(tree.dialog(add_day, shown=False), tree.table_focus_on("25"),
                               file_ends_with(user_file, "음력 1950-08-13\tmom\t휴일")))
    # Its week, by the counters: one step on and one back. Each Tab waits
    # for Orca to name the control too, so that Orca is not left behind.
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text"])
    for _, name in CONTROLS[1:9]:
        tab_to(walk, wording, "Tab", name)
    walk.key("space", [StartingWith(wording.result_prefix + "5주, ", "")],
             until=tree.text_in("주", "5주"))
    tab_to(walk, wording, "shift+Tab", "주")
    tab_to(walk, wording, "shift+Tab", "이전 주")
    walk.key("space", [StartingWith(wording.result_prefix + "4주, " + week_span(2026, 9, 4),
                                    "9월 23일 mom, 어머니 생신, 24일")],
             until=tree.text_in("주", "4주"))
    walk.replacing = False
    walk.key("alt+F4", [], until=ended(window))


def walk_error(session, walk, wording, program_at_year):
    """A step into a year without a date ends in the error box, which is
    what is spoken; no result is announced."""
    table = ["주간 달력"] if wording.table_context else []
    _, spoken = start_program(session, [program_at_year, "0"], ["Form1 frame", *table, "날짜"],
                              tree.table_focus_on(""))
    walk.transcript.append(("(start at 0년)", spoken))
    tab_to(walk, wording, "Tab", "연도", ["연도 read only text", "0년 selected"])
    tab_to(walk, wording, "Tab", "이전 연도")
    walk.key("space", ["alert weekcal", "'-1-12-01' is not a valid date.",
                       f"OK {wording.button}"],
             until=tree.alert(), absent=["notification", "토요일까지"])


def check_transcript(utterances, walk):
    """What must never be spoken in the whole run; a selection's end, in
    no step but those that type over a selection."""
    problems = []
    for index, (action, spoken) in enumerate(walk.transcript):
        if index in walk.replacing_steps:
            continue
        problems += [f"selection noise after {action}: {said!r}"
                     for said in spoken if "unselected" in said]
    for said in utterances:
        if re.search(r"\d+ (column|row) header", said):
            problems.append(f"header spoken as a number: {said!r}")
        if re.fullmatch(r"(2008|12|[1-5]) selected\.?", said):
            problems.append(f"value cut short: {said!r}")
    if problems:
        raise AssertionError("\n".join(problems))


def main():
    program, program_at_year, work = sys.argv[1:4]
    session = Session(work)
    try:
        ready = os.path.join(work, "openbox-ready")
        session.spawn("openbox", ["openbox", "--startup", f"touch {ready}"])
        wait_until("openbox", lambda: os.path.exists(ready))
        session.spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        sock = os.environ["SPEECHD_ADDRESS"].split(":", 1)[1]
        session.spawn("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                  "--config-dir", os.path.join(work, "speechd"),
                                  "--communication-method", "unix_socket",
                                  "--socket-path", sock])
        wait_until("the speech server's socket", lambda: os.path.exists(sock))
        wording = installed_wording()
        print(f"Orca {orca_platform.version}")
        walk = Walk(session)
        try:
            session.start_orca()
            walk_program(session, walk, wording, program)
            session.start_orca()
            walk_date(session, walk, wording, program)
            session.start_orca()
            walk_commands(session, walk, wording, program)
            session.start_orca()
            walk_add_day(session, walk, wording, program)
            session.start_orca()
            walk_error(session, walk, wording, program_at_year)
        finally:
            walk.report()
        check_transcript(session.all_utterances(), walk)
        print("Orca spoke every expected result")
    except AssertionError as error:
        session.dump()
        print("FAIL:", error)
        return 1
    finally:
        session.stop_all()
    return 0


sys.exit(main())
