#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora from the rows of the test tables.

fuzz/corpus/fuzz_date_reader/<row>: the texts, settings and clock years of
tests/runtime/DateReaderTest.cpp. fuzz/corpus/fuzz_week_row/<row>: the
selections of tests/calendar/WeekRowTest.cpp. fuzz/corpus/fuzz_command_line/
<row>: the argument lists of tests/cli/CommandLineTest.cpp. fuzz/corpus/
fuzz_user_holidays/<row>: the file contents of tests/korean/UserHolidaysTest.cpp
and, as Line<row>, of the yearly lines of tests/korean/UserDaysTest.cpp.
fuzz/corpus/fuzz_ics_reader/<name>: the calendar files of ICS_SEEDS below,
each after the two bytes of its year.
Each file is laid out as the
target's FuzzedDataProvider reads it (see the comment at the top of each
target). Run it again after adding rows to those tables.

fuzz/regressions/<target>/ holds inputs that once found a fault; this
script leaves it alone, and the fuzz runs replay it beside the seeds.
"""
import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


def c_string(literal: str) -> bytes:
    """The bytes of a C++ string literal's contents (UTF-8 source)."""
    out = bytearray()
    raw = literal.encode("utf-8")
    i = 0
    while i < len(raw):
        if raw[i] == ord("\\"):
            nxt = chr(raw[i + 1])
            i += 2
            if nxt == "x":  # hexadecimal escape
                digits = ""
                while i < len(raw) and chr(raw[i]) in "0123456789abcdefABCDEF":
                    digits += chr(raw[i])
                    i += 1
                out.append(int(digits, 16) & 0xFF)
            elif nxt == "u":  # universal character name, four hexadecimal digits
                out += chr(int(raw[i:i + 4].decode("ascii"), 16)).encode("utf-8")
                i += 4
            elif nxt.isdigit():  # octal escape, up to three digits
                digits = nxt
                while len(digits) < 3 and i < len(raw) and chr(raw[i]) in "01234567":
                    digits += chr(raw[i])
                    i += 1
                out.append(int(digits, 8))
            else:
                out += {"t": b"\t", "n": b"\n", "r": b"\r", "\\": b"\\", '"': b'"', "'": b"'"}[nxt]
        else:
            out.append(raw[i])
            i += 1
    return bytes(out)


def int32(value: int) -> bytes:
    """Four bytes that ConsumeIntegral<std::uint32_t> reads as `value`."""
    return struct.pack("<I", value & 0xFFFFFFFF)


def date_reader_seed(pattern: bytes, separator: bytes, text: bytes, clock: int) -> bytes:
    # The pattern ends at a backslash followed by another character; a
    # backslash of its own is doubled.
    escaped = pattern.replace(b"\\", b"\\\\") + b"\\|"
    return escaped + text + separator + int32(clock)


def week_row_seed(year: int, month: int, week: int, clock: int) -> bytes:
    return bytes([week - 1, month - 1]) + int32(clock) + int32(year)


def write(target: str, seeds: dict) -> None:
    directory = CORPUS / target
    directory.mkdir(parents=True, exist_ok=True)
    for old in directory.iterdir():
        old.unlink()
    for name, data in sorted(seeds.items()):
        (directory / name).write_bytes(data)
    print(f"{target}: {len(seeds)} seeds")


STRING = r'"(?:[^"\\]|\\.)*"'


def date_reader_seeds() -> dict:
    source = (ROOT / "tests/runtime/DateReaderTest.cpp").read_text(encoding="utf-8")
    settings = {
        name: (c_string(pattern[1:-1]), c_string(separator))
        for name, pattern, separator in re.findall(
            rf"constexpr Settings (\w+)\{{({STRING}), '(\\?.)'\}};", source)
    }
    clock = int(re.search(r"constexpr std::int32_t kClock = (\d+);", source).group(1))
    row = re.compile(
        rf'\{{"(\w+)", (?:std::string_view\(({STRING}), \d+\)|({STRING})), '
        rf"(?:(k\w+)|\{{({STRING}), '(\\?.)'\}}), (kClock|\d+)[,}}]")
    seeds = {}
    for name, viewed, plain, setting, pattern, separator, clock_year in row.findall(source):
        text = c_string((viewed or plain)[1:-1])
        if setting:
            pattern_bytes, separator_byte = settings[setting]
        else:
            pattern_bytes, separator_byte = c_string(pattern[1:-1]), c_string(separator)
        year = clock if clock_year == "kClock" else int(clock_year)
        seeds[name] = date_reader_seed(pattern_bytes, separator_byte, text, year)
    return seeds


def week_row_seeds() -> dict:
    source = (ROOT / "tests/calendar/WeekRowTest.cpp").read_text(encoding="utf-8")
    clock = int(re.search(r"constexpr std::int32_t kClock = (\d+);", source).group(1))
    constants = {"kMin": INT32_MIN, "kMax": INT32_MAX}
    seeds = {}
    # Rows that name a year and a month, with or without a week.
    for name, year, month, week in re.findall(
            r'\{"(\w+)", (-?\d+|kMin|kMax), (\d+)(?:, (\d)(?=, \{))?', source):
        y = constants.get(year) or int(year)
        weeks = [int(week)] if week else [1, 5]
        for w in weeks:
            seeds[f"{name}Week{w}" if not week else name] = week_row_seed(y, int(month), w, clock)
    # Years 0 to 99 under the clocks of the exhaustive tests.
    for y, other_clock in [(0, 2025), (99, 2025), (74, 2025), (75, 2025), (0, 1960), (49, 1960)]:
        seeds[f"Year{y}Clock{other_clock}"] = week_row_seed(y, 2, 5, other_clock)
    return seeds


def command_line_seeds() -> dict:
    source = (ROOT / "tests/cli/CommandLineTest.cpp").read_text(encoding="utf-8")
    seeds = {}
    # Rows that start with their name and their arguments after the
    # program's name: {"Name", {"--date", "2026-08-30"}, ...
    for name, arguments in re.findall(
            rf'\{{"(\w+)",\s*\{{((?:\s*{STRING}\s*,?)*)\}}', source):
        values = [c_string(value[1:-1]) for value in re.findall(STRING, arguments)]
        seeds[name] = b"\0".join(values)
    return seeds


def table_contents(path: str, table_start: str, prefix: str) -> dict:
    """The contents of a table's rows that start with their name and their
    content, one or more adjacent string literals:
    {"Name", "2026-06-03\t..." "..."sv, ...; each named `prefix` + Name."""
    source = (ROOT / path).read_text(encoding="utf-8")
    table = source[source.index(table_start):]
    table = table[:table.index("\n};")]
    seeds = {}
    for name, literals in re.findall(rf'\{{"(\w+)",\s*((?:{STRING}\s*)+)', table):
        seeds[prefix + name] = b"".join(
            c_string(value[1:-1]) for value in re.findall(STRING, literals))
    return seeds


def user_holidays_seeds() -> dict:
    seeds = table_contents("tests/korean/UserHolidaysTest.cpp",
                           "const ContentRow kContentRows[] = {", "")
    # The yearly and lunar lines, and the marks: tests/korean/UserDaysTest.cpp.
    seeds.update(table_contents("tests/korean/UserDaysTest.cpp",
                                "const LineRow kLineRows[] = {", "Line"))
    # The rows whose content the test builds: names of 100 and 101 characters.
    hundred = "가".encode("utf-8") * 100
    seeds["HundredCharacters"] = b"2026-12-24\t" + hundred + b"\n"
    seeds["NameTooLong"] = b"2026-12-24\t" + hundred + "가".encode("utf-8") + b"\n"
    return seeds


ICS_ZONE = ("BEGIN:VTIMEZONE\nTZID:Asia/Seoul\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
            "TZOFFSETFROM:+0900\nTZOFFSETTO:+0900\nTZNAME:KST\nEND:STANDARD\nEND:VTIMEZONE\n")

# Calendar files of one kind of event each, as tests/ical/IcsReaderTest.cpp
# reads them, with the year each is expanded for.
ICS_SEEDS = {
    "AllDayOverThreeDays": (2026, "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20260302\n"
                            "DTEND;VALUE=DATE:20260305\nCATEGORIES:Work,휴일\nSUMMARY:여행\nEND:VEVENT\n"),
    "TimedByTzid": (2026, "BEGIN:VEVENT\nUID:b\nDTSTART;TZID=Asia/Seoul:20260310T093000\n"
                    "DTEND;TZID=Asia/Seoul:20260310T103000\nSUMMARY:회의\nEND:VEVENT\n"),
    "TimedInUtcAndFloating": (2027, "BEGIN:VEVENT\nUID:c\nDTSTART:20261231T153000Z\nSUMMARY:a\n"
                              "END:VEVENT\nBEGIN:VEVENT\nUID:d\nDTSTART:20270310T093000\n"
                              "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;INTERVAL=2\nSUMMARY:b\nEND:VEVENT\n"),
    "YearlyExdateOverride": (2026, "BEGIN:VEVENT\nUID:y\nDTSTART;VALUE=DATE:20200314\n"
                             "RRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20250314\nSUMMARY:결혼기념일\n"
                             "END:VEVENT\nBEGIN:VEVENT\nUID:y\nRECURRENCE-ID;VALUE=DATE:20260314\n"
                             "DTSTART;VALUE=DATE:20260315\nSUMMARY:하루 늦게\nEND:VEVENT\n"),
    "MonthlyCountRdateCancelled": (2026, "BEGIN:VEVENT\nUID:m\nDTSTART:20260105T190000\n"
                                   "RRULE:FREQ=MONTHLY;COUNT=3\nRDATE:20260320T190000\nSUMMARY:모임\n"
                                   "END:VEVENT\nBEGIN:VEVENT\nUID:m\nRECURRENCE-ID:20260205T190000\n"
                                   "DTSTART:20260205T190000\nSTATUS:CANCELLED\nEND:VEVENT\n"),
    "DangiLeapMonth": (2021, "BEGIN:VEVENT\nUID:l\nDTSTART;VALUE=DATE:20200601\n"
                       "RRULE:RSCALE=DANGI;FREQ=YEARLY;BYMONTH=4L;BYMONTHDAY=10;SKIP=FORWARD\n"
                       "SUMMARY:생신\nEND:VEVENT\n"),
    "Dangi2017": (2017, "BEGIN:VEVENT\nUID:d\nDTSTART;VALUE=DATE:20170226\n"
                  "RRULE:RSCALE=DANGI;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=1\nSUMMARY:음력 생일\nEND:VEVENT\n"),
    "EndlessDailyIn9999": (9999, "BEGIN:VEVENT\nUID:e\nDTSTART;VALUE=DATE:19000101\n"
                           "RRULE:FREQ=DAILY\nSUMMARY:매일\nEND:VEVENT\n"),
    "ChineseAndBrokenDtstart": (2026, "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\n"
                                "RRULE:RSCALE=CHINESE;FREQ=YEARLY\nSUMMARY:a\nEND:VEVENT\n"
                                "BEGIN:VEVENT\nUID:z\nDTSTART:2026050\nSUMMARY:b\\nc\nEND:VEVENT\n"),
}


def ics_reader_seeds() -> dict:
    seeds = {}
    for name, (year, events) in ICS_SEEDS.items():
        text = ("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\n" + ICS_ZONE + events +
                "END:VCALENDAR\n").replace("\n", "\r\n")
        seeds[name] = struct.pack("<H", (year - 100) % 9900) + text.encode("utf-8")
    seeds["WrittenByWeekcal"] = struct.pack("<H", 1926) + (
        "BEGIN:VCALENDAR\r\nPRODID:-//weekcal//weekcal 1.0//KO\r\nEND:VCALENDAR\r\n").encode()
    return seeds


if __name__ == "__main__":
    write("fuzz_date_reader", date_reader_seeds())
    write("fuzz_week_row", week_row_seeds())
    write("fuzz_command_line", command_line_seeds())
    write("fuzz_user_holidays", user_holidays_seeds())
    write("fuzz_ics_reader", ics_reader_seeds())
