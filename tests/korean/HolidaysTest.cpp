#include "korean/Holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/Elections.h"
#include "korean/HolidayCalendar.h"

namespace weekcal {
namespace {

// A holiday as a published list writes it: "YYYY-MM-DD" and the name.
struct Listed {
    std::string Date;
    std::string Name;

    friend bool operator==(const Listed&, const Listed&) = default;
};

void PrintTo(const Listed& listed, std::ostream* os) {
    *os << listed.Date << ' ' << listed.Name;
}

// "YYYY-MM-DD" of a day number, counted by std::chrono.
std::string OracleText(DayNumber day) {
    const std::chrono::year_month_day date{kOracleDateZero + std::chrono::days{day}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// A date that a row of a table names, "YYYY-MM-DD", as a day number.
DayNumber OracleDayOf(std::string_view text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    EXPECT_EQ(std::sscanf(std::string(text).c_str(), "%d-%u-%u", &year, &month, &day), 3) << text;
    return OracleDayNumber(year, month, day);
}

// The days off among a calendar's days, without its anniversaries.
std::vector<Holiday> DaysOff(std::vector<Holiday> days) {
    std::erase_if(days, [](const Holiday& day) { return !IsDayOff(day.Kind); });
    return days;
}

std::vector<Listed> Listing(const std::vector<Holiday>& holidays) {
    std::vector<Listed> listed;
    for (const Holiday& holiday : holidays) {
        listed.push_back({OracleText(holiday.Day), holiday.Name});
    }
    return listed;
}

// ISO weekday, 1 Monday to 7 Sunday, counted by std::chrono.
unsigned OracleWeekday(DayNumber day) {
    return std::chrono::weekday{kOracleDateZero + std::chrono::days{day}}.iso_encoding();
}

// "1월 2일" for a day of 2 January, as a holiday named by its date reads.
std::string DateName(DayNumber day) {
    const std::string text = OracleText(day);
    return std::to_string(std::stoi(text.substr(5, 2))) + "월 " +
           std::to_string(std::stoi(text.substr(8, 2))) + "일";
}

struct YearRow {
    const char* Name;
    std::int64_t Year;
    std::vector<Listed> Holidays;
};

void PrintTo(const YearRow& row, std::ostream* os) {
    *os << row.Name;
}

// Whole years, holiday by holiday. 2018 to 2027 are the official calendars
// (월력요항) as published; 1988, 1990, 2000 and 2017 are written out by hand
// from the rules of their time and the days declared in them.
const YearRow kYearRows[] = {
    {"Published2018",
     2018,
     {{"2018-01-01", "1월 1일"},
      {"2018-02-15", "설날 전날"},
      {"2018-02-16", "설날"},
      {"2018-02-17", "설날 다음 날"},
      {"2018-03-01", "3ㆍ1절"},
      {"2018-05-05", "어린이날"},
      {"2018-05-07", "대체공휴일(어린이날)"},
      {"2018-05-22", "부처님 오신 날"},
      {"2018-06-06", "현충일"},
      {"2018-06-13", "전국동시지방선거"},
      {"2018-08-15", "광복절"},
      {"2018-09-23", "추석 전날"},
      {"2018-09-24", "추석"},
      {"2018-09-25", "추석 다음 날"},
      {"2018-09-26", "대체공휴일(추석)"},
      {"2018-10-03", "개천절"},
      {"2018-10-09", "한글날"},
      {"2018-12-25", "기독탄신일"}}},
    {"Published2019",
     2019,
     {{"2019-01-01", "1월 1일"},
      {"2019-02-04", "설날 전날"},
      {"2019-02-05", "설날"},
      {"2019-02-06", "설날 다음 날"},
      {"2019-03-01", "3ㆍ1절"},
      {"2019-05-05", "어린이날"},
      {"2019-05-06", "대체공휴일(어린이날)"},
      {"2019-05-12", "부처님 오신 날"},
      {"2019-06-06", "현충일"},
      {"2019-08-15", "광복절"},
      {"2019-09-12", "추석 전날"},
      {"2019-09-13", "추석"},
      {"2019-09-14", "추석 다음 날"},
      {"2019-10-03", "개천절"},
      {"2019-10-09", "한글날"},
      {"2019-12-25", "기독탄신일"}}},
    {"Published2020",
     2020,
     {{"2020-01-01", "1월 1일"},
      {"2020-01-24", "설날 전날"},
      {"2020-01-25", "설날"},
      {"2020-01-26", "설날 다음 날"},
      {"2020-01-27", "대체공휴일(설날)"},
      {"2020-03-01", "3ㆍ1절"},
      {"2020-04-15", "제21대 국회의원선거"},
      {"2020-04-30", "부처님 오신 날"},
      {"2020-05-05", "어린이날"},
      {"2020-06-06", "현충일"},
      {"2020-08-15", "광복절"},
      {"2020-08-17", "임시공휴일"},
      {"2020-09-30", "추석 전날"},
      {"2020-10-01", "추석"},
      {"2020-10-02", "추석 다음 날"},
      {"2020-10-03", "개천절"},
      {"2020-10-09", "한글날"},
      {"2020-12-25", "기독탄신일"}}},
    {"Published2021",
     2021,
     {{"2021-01-01", "1월 1일"},
      {"2021-02-11", "설날 전날"},
      {"2021-02-12", "설날"},
      {"2021-02-13", "설날 다음 날"},
      {"2021-03-01", "3ㆍ1절"},
      {"2021-05-05", "어린이날"},
      {"2021-05-19", "부처님 오신 날"},
      {"2021-06-06", "현충일"},
      {"2021-08-15", "광복절"},
      {"2021-08-16", "대체공휴일(광복절)"},
      {"2021-09-20", "추석 전날"},
      {"2021-09-21", "추석"},
      {"2021-09-22", "추석 다음 날"},
      {"2021-10-03", "개천절"},
      {"2021-10-04", "대체공휴일(개천절)"},
      {"2021-10-09", "한글날"},
      {"2021-10-11", "대체공휴일(한글날)"},
      {"2021-12-25", "기독탄신일"}}},
    {"Published2022",
     2022,
     {{"2022-01-01", "1월 1일"},
      {"2022-01-31", "설날 전날"},
      {"2022-02-01", "설날"},
      {"2022-02-02", "설날 다음 날"},
      {"2022-03-01", "3ㆍ1절"},
      {"2022-03-09", "대통령선거"},
      {"2022-05-05", "어린이날"},
      {"2022-05-08", "부처님 오신 날"},
      {"2022-06-01", "전국동시지방선거"},
      {"2022-06-06", "현충일"},
      {"2022-08-15", "광복절"},
      {"2022-09-09", "추석 전날"},
      {"2022-09-10", "추석"},
      {"2022-09-11", "추석 다음 날"},
      {"2022-09-12", "대체공휴일(추석)"},
      {"2022-10-03", "개천절"},
      {"2022-10-09", "한글날"},
      {"2022-10-10", "대체공휴일(한글날)"},
      {"2022-12-25", "기독탄신일"}}},
    {"Published2023",
     2023,
     {{"2023-01-01", "1월 1일"},
      {"2023-01-21", "설날 전날"},
      {"2023-01-22", "설날"},
      {"2023-01-23", "설날 다음 날"},
      {"2023-01-24", "대체공휴일(설날)"},
      {"2023-03-01", "3ㆍ1절"},
      {"2023-05-05", "어린이날"},
      {"2023-05-27", "부처님 오신 날"},
      {"2023-05-29", "대체공휴일(부처님 오신 날)"},
      {"2023-06-06", "현충일"},
      {"2023-08-15", "광복절"},
      {"2023-09-28", "추석 전날"},
      {"2023-09-29", "추석"},
      {"2023-09-30", "추석 다음 날"},
      {"2023-10-02", "임시공휴일"},
      {"2023-10-03", "개천절"},
      {"2023-10-09", "한글날"},
      {"2023-12-25", "기독탄신일"}}},
    {"Published2024",
     2024,
     {{"2024-01-01", "1월 1일"},
      {"2024-02-09", "설날 전날"},
      {"2024-02-10", "설날"},
      {"2024-02-11", "설날 다음 날"},
      {"2024-02-12", "대체공휴일(설날)"},
      {"2024-03-01", "3ㆍ1절"},
      {"2024-04-10", "제22대국회의원선거"},
      {"2024-05-05", "어린이날"},
      {"2024-05-06", "대체공휴일(어린이날)"},
      {"2024-05-15", "부처님 오신 날"},
      {"2024-06-06", "현충일"},
      {"2024-08-15", "광복절"},
      {"2024-09-16", "추석 전날"},
      {"2024-09-17", "추석"},
      {"2024-09-18", "추석 다음 날"},
      {"2024-10-01", "임시공휴일"},
      {"2024-10-03", "개천절"},
      {"2024-10-09", "한글날"},
      {"2024-12-25", "기독탄신일"}}},
    {"Published2025",
     2025,
     {{"2025-01-01", "1월 1일"},
      {"2025-01-27", "임시공휴일"},
      {"2025-01-28", "설날 전날"},
      {"2025-01-29", "설날"},
      {"2025-01-30", "설날 다음 날"},
      {"2025-03-01", "3ㆍ1절"},
      {"2025-03-03", "대체공휴일(3ㆍ1절)"},
      {"2025-05-05", "어린이날"},
      {"2025-05-05", "부처님 오신 날"},
      {"2025-05-06", "대체공휴일(부처님 오신 날)"},
      {"2025-06-03", "임시공휴일(대통령선거)"},
      {"2025-06-06", "현충일"},
      {"2025-08-15", "광복절"},
      {"2025-10-03", "개천절"},
      {"2025-10-05", "추석 전날"},
      {"2025-10-06", "추석"},
      {"2025-10-07", "추석 다음 날"},
      {"2025-10-08", "대체공휴일(추석)"},
      {"2025-10-09", "한글날"},
      {"2025-12-25", "기독탄신일"}}},
    {"Published2026",
     2026,
     {{"2026-01-01", "1월 1일"},
      {"2026-02-16", "설날 전날"},
      {"2026-02-17", "설날"},
      {"2026-02-18", "설날 다음 날"},
      {"2026-03-01", "3ㆍ1절"},
      {"2026-03-02", "대체공휴일(3ㆍ1절)"},
      {"2026-05-01", "노동절"},
      {"2026-05-05", "어린이날"},
      {"2026-05-24", "부처님 오신 날"},
      {"2026-05-25", "대체공휴일(부처님 오신 날)"},
      {"2026-06-03", "전국동시지방선거"},
      {"2026-06-06", "현충일"},
      {"2026-07-17", "제헌절"},
      {"2026-08-15", "광복절"},
      {"2026-08-17", "대체공휴일(광복절)"},
      {"2026-09-24", "추석 전날"},
      {"2026-09-25", "추석"},
      {"2026-09-26", "추석 다음 날"},
      {"2026-10-03", "개천절"},
      {"2026-10-05", "대체공휴일(개천절)"},
      {"2026-10-09", "한글날"},
      {"2026-12-25", "기독탄신일"}}},
    {"Published2027",
     2027,
     {{"2027-01-01", "1월 1일"},
      {"2027-02-06", "설날 전날"},
      {"2027-02-07", "설날"},
      {"2027-02-08", "설날 다음 날"},
      {"2027-02-09", "대체공휴일(설날)"},
      {"2027-03-01", "3ㆍ1절"},
      {"2027-05-01", "노동절"},
      {"2027-05-03", "대체공휴일(노동절)"},
      {"2027-05-05", "어린이날"},
      {"2027-05-13", "부처님 오신 날"},
      {"2027-06-06", "현충일"},
      {"2027-07-17", "제헌절"},
      {"2027-07-19", "대체공휴일(제헌절)"},
      {"2027-08-15", "광복절"},
      {"2027-08-16", "대체공휴일(광복절)"},
      {"2027-09-14", "추석 전날"},
      {"2027-09-15", "추석"},
      {"2027-09-16", "추석 다음 날"},
      {"2027-10-03", "개천절"},
      {"2027-10-04", "대체공휴일(개천절)"},
      {"2027-10-09", "한글날"},
      {"2027-10-11", "대체공휴일(한글날)"},
      {"2027-12-25", "기독탄신일"},
      {"2027-12-27", "대체공휴일(기독탄신일)"}}},
    {"Rules1988", 1988, {{"1988-01-01", "1월 1일"},       {"1988-01-02", "1월 2일"},
                         {"1988-01-03", "1월 3일"},       {"1988-02-18", "민속의 날"},
                         {"1988-02-25", "대통령 취임식"}, {"1988-03-01", "3ㆍ1절"},
                         {"1988-04-05", "식목일"},        {"1988-04-26", "제13대 국회의원선거"},
                         {"1988-05-05", "어린이날"},      {"1988-05-23", "석가탄신일"},
                         {"1988-06-06", "현충일"},        {"1988-07-17", "제헌절"},
                         {"1988-08-15", "광복절"},        {"1988-09-17", "서울 올림픽 개막"},
                         {"1988-09-25", "추석"},          {"1988-09-26", "추석 다음 날"},
                         {"1988-10-01", "국군의 날"},     {"1988-10-03", "개천절"},
                         {"1988-10-09", "한글날"},        {"1988-12-25", "기독탄신일"}}},
    {"Rules1990",
     1990,
     {{"1990-01-01", "1월 1일"},
      {"1990-01-02", "1월 2일"},
      {"1990-01-26", "설날 전날"},
      {"1990-01-27", "설날"},
      {"1990-01-28", "설날 다음 날"},
      {"1990-03-01", "3ㆍ1절"},
      {"1990-04-05", "식목일"},
      {"1990-05-02", "석가탄신일"},
      {"1990-05-05", "어린이날"},
      {"1990-06-06", "현충일"},
      {"1990-07-17", "제헌절"},
      {"1990-08-15", "광복절"},
      {"1990-10-01", "국군의 날"},
      {"1990-10-02", "추석 전날"},
      {"1990-10-03", "개천절"},
      {"1990-10-03", "추석"},
      {"1990-10-04", "추석 다음 날"},
      {"1990-10-09", "한글날"},
      {"1990-12-25", "기독탄신일"}}},
    {"Rules2000",
     2000,
     {{"2000-01-01", "1월 1일"},
      {"2000-02-04", "설날 전날"},
      {"2000-02-05", "설날"},
      {"2000-02-06", "설날 다음 날"},
      {"2000-03-01", "3ㆍ1절"},
      {"2000-04-05", "식목일"},
      {"2000-04-13", "제16대 국회의원선거"},
      {"2000-05-05", "어린이날"},
      {"2000-05-11", "석가탄신일"},
      {"2000-06-06", "현충일"},
      {"2000-07-17", "제헌절"},
      {"2000-08-15", "광복절"},
      {"2000-09-11", "추석 전날"},
      {"2000-09-12", "추석"},
      {"2000-09-13", "추석 다음 날"},
      {"2000-10-03", "개천절"},
      {"2000-12-25", "기독탄신일"}}},
    {"Rules2017",
     2017,
     {{"2017-01-01", "1월 1일"},
      {"2017-01-27", "설날 전날"},
      {"2017-01-28", "설날"},
      {"2017-01-29", "설날 다음 날"},
      {"2017-01-30", "대체공휴일(설날)"},
      {"2017-03-01", "3ㆍ1절"},
      {"2017-05-03", "석가탄신일"},
      {"2017-05-05", "어린이날"},
      {"2017-05-09", "임시공휴일(대통령선거)"},
      {"2017-06-06", "현충일"},
      {"2017-08-15", "광복절"},
      {"2017-10-02", "임시공휴일"},
      {"2017-10-03", "개천절"},
      {"2017-10-03", "추석 전날"},
      {"2017-10-04", "추석"},
      {"2017-10-05", "추석 다음 날"},
      {"2017-10-06", "대체공휴일(추석)"},
      {"2017-10-09", "한글날"},
      {"2017-12-25", "기독탄신일"}}},
};

class WholeYearTest : public testing::TestWithParam<YearRow> {};

TEST_P(WholeYearTest, ListsEveryHolidayWithItsName) {
    const YearRow& row = GetParam();
    EXPECT_EQ(Listing(PublicHolidays(row.Year)), row.Holidays);
}

INSTANTIATE_TEST_SUITE_P(Holidays, WholeYearTest, testing::ValuesIn(kYearRows), RowName<YearRow>);

struct DayRow {
    const char* Name;
    const char* Date;
    std::vector<std::string> Names;  // empty: not a holiday
};

void PrintTo(const DayRow& row, std::ostream* os) {
    *os << row.Name;
}

// Single days that show each stage of the rules, before and after it.
const DayRow kDayRows[] = {
    // Substitute days: 설날, 추석 and 어린이날 from 2014.
    {"FirstSubstituteDay2014", "2014-09-10", {"대체공휴일(추석)"}},
    {"ChuseokSunday2015", "2015-09-29", {"대체공휴일(추석)"}},
    {"SeollalSunday2016", "2016-02-10", {"대체공휴일(설날)"}},
    {"NoSubstituteForASaturdayOfChuseok2019", "2019-09-16", {}},
    {"ChildrensDaySaturday2018", "2018-05-07", {"대체공휴일(어린이날)"}},
    {"NoSubstituteBefore2014", "2013-09-23", {}},
    // 국경일 from August 2021.
    {"FirstNationalDaySubstitute2021", "2021-08-16", {"대체공휴일(광복절)"}},
    {"NoSubstituteForMarch1Of2020", "2020-03-02", {}},
    {"HangulDay2021", "2021-10-11", {"대체공휴일(한글날)"}},
    // 부처님 오신 날 and 기독탄신일 from May 2023.
    {"NoChristmasSubstitute2021", "2021-12-27", {}},
    {"NoBuddhaSubstitute2022", "2022-05-09", {}},
    {"FirstBuddhaSubstitute2023", "2023-05-29", {"대체공휴일(부처님 오신 날)"}},
    {"ChristmasSaturday2027", "2027-12-27", {"대체공휴일(기독탄신일)"}},
    // Two holidays on one date.
    {"BuddhaOnChildrensDay2025", "2025-05-05", {"어린이날", "부처님 오신 날"}},
    {"OneSubstituteForTwoOnADate2025", "2025-05-06", {"대체공휴일(부처님 오신 날)"}},
    {"NoSecondSubstitute2025", "2025-05-07", {}},
    {"ChuseokOnFoundationDay2028", "2028-10-03", {"개천절", "추석"}},
    {"ChuseokSubstitute2028", "2028-10-05", {"대체공휴일(추석)"}},
    {"NoSubstituteFor2006", "2006-05-08", {}},
    // 노동절 and 제헌절 from 2026.
    {"WorkersDay2026", "2026-05-01", {"노동절"}},
    {"NoWorkersDay2025", "2025-05-01", {}},
    {"ConstitutionDay2026", "2026-07-17", {"제헌절"}},
    {"ConstitutionDaySubstitute2027", "2027-07-19", {"대체공휴일(제헌절)"}},
    {"WorkersDaySubstitute2027", "2027-05-03", {"대체공휴일(노동절)"}},
    {"SeollalSubstitute2027", "2027-02-09", {"대체공휴일(설날)"}},
    // Elections.
    {"LocalElection2026", "2026-06-03", {"전국동시지방선거"}},
    {"AssemblyElection2028", "2028-04-12", {"제23대 국회의원선거"}},
    {"PresidentialElection2030", "2030-03-27", {"대통령선거"}},
    {"LocalElectionMovedForMemorialDay2030", "2030-06-12", {"전국동시지방선거"}},
    {"NotTheUnmovedLocalElection2030", "2030-06-05", {}},
    {"PresidentialElection2012", "2012-12-19", {"제18대 대통령선거"}},
    {"AssemblyElection2008", "2008-04-09", {"제18대 국회의원선거"}},
    {"LocalElection2006", "2006-05-31", {"전국동시지방선거"}},
    // History.
    {"NoHolidayBefore1949", "1948-08-15", {}},
    {"FirstYear1949", "1949-01-01", {"1월 1일"}},
    {"January3Of1989", "1989-01-03", {"1월 3일"}},
    {"NoJanuary3In1990", "1990-01-03", {}},
    {"January2Of1998", "1998-01-02", {"1월 2일"}},
    {"NoJanuary2In1999", "1999-01-02", {}},
    {"NoMemorialDayIn1955", "1955-06-06", {}},
    {"MemorialDay1956", "1956-06-06", {"현충일"}},
    {"ChildrensDay1975", "1975-05-05", {"어린이날"}},
    {"NoChildrensDayIn1974", "1974-05-05", {}},
    {"BuddhasBirthday1975", "1975-05-18", {"석가탄신일"}},
    {"StillSeokgaIn2017", "2017-05-03", {"석가탄신일"}},
    {"RenamedIn2018", "2018-05-22", {"부처님 오신 날"}},
    {"UnitedNationsDay1950", "1950-10-24", {"국제연합일"}},
    {"UnitedNationsDay1975", "1975-10-24", {"국제연합일"}},
    {"NoUnitedNationsDayIn1976", "1976-10-24", {}},
    {"NoArmedForcesDayIn1975", "1975-10-01", {}},
    {"ArmedForcesDay1976", "1976-10-01", {"국군의 날"}},
    {"NoArmedForcesDayIn1991", "1991-10-01", {}},
    {"HangulDay1949", "1949-10-09", {"한글날"}},
    {"NoHangulDayIn1991", "1991-10-09", {}},
    {"NoHangulDayIn2012", "2012-10-09", {}},
    {"HangulDay2013", "2013-10-09", {"한글날"}},
    {"FolkDay1985", "1985-02-20", {"민속의 날"}},
    {"NoSeollalBefore1985", "1984-02-02", {}},
    {"SeollalEve1989", "1989-02-05", {"설날 전날"}},
    {"ChuseokOneDay1985", "1985-09-28", {}},
    {"ChuseokNextDay1986", "1986-09-19", {"추석 다음 날"}},
    {"NoChuseokEveIn1988", "1988-09-24", {}},
    {"ChuseokEve1989", "1989-09-13", {"추석 전날"}},
    {"TreePlantingDay2005", "2005-04-05", {"식목일"}},
    {"NoTreePlantingDayIn2006", "2006-04-05", {}},
    {"NoTreePlantingDayIn1960", "1960-04-05", {}},
    {"ConstitutionDay2007", "2007-07-17", {"제헌절"}},
    {"NoConstitutionDayIn2008", "2008-07-17", {}},
    {"SubstituteOf1959", "1959-04-06", {"대체공휴일(식목일)"}},
    {"SubstituteOf1989", "1989-10-02", {"대체공휴일(국군의 날)"}},
    {"TemporaryHoliday2015", "2015-08-14", {"임시공휴일"}},
    {"TemporaryHoliday2016", "2016-05-06", {"임시공휴일"}},
    {"TemporaryHoliday2020", "2020-08-17", {"임시공휴일"}},
    // The published lunar tables end with 2050, the computed ones with 2200;
    // the solar days go on.
    {"Chuseok2050", "2050-09-30", {"추석"}},
    {"LunarNewYearIn2051", "2051-02-11", {"설날"}},
    {"NoLunarNewYearIn2201", "2201-02-01", {}},
    {"Christmas9999", "9999-12-25", {"기독탄신일"}},
};

class HolidayDayTest : public testing::TestWithParam<DayRow> {};

TEST_P(HolidayDayTest, NamesTheDay) {
    const DayRow& row = GetParam();
    EXPECT_EQ(HolidayCalendar().NamesOf(OracleDayOf(row.Date)), row.Names);
}

INSTANTIATE_TEST_SUITE_P(Holidays, HolidayDayTest, testing::ValuesIn(kDayRows), RowName<DayRow>);

// Every year the program shows: no fault, nothing before 1949, every day in
// its year and in order, and each substitute day from 2014 on a weekday
// that holds no other holiday.
TEST(PublicHolidaysTest, EveryYearIsSoundAndInOrder) {
    for (std::int64_t year = 100; year <= 9999; ++year) {
        const std::vector<Holiday> holidays = PublicHolidays(year);
        if (year < kFirstHolidayYear) {
            ASSERT_TRUE(holidays.empty()) << year;
            continue;
        }
        ASSERT_FALSE(holidays.empty()) << year;
        for (std::size_t i = 0; i < holidays.size(); ++i) {
            const Holiday& holiday = holidays[i];
            ASSERT_EQ(OracleText(holiday.Day).substr(0, 4), std::to_string(year)) << holiday.Name;
            ASSERT_FALSE(holiday.Name.empty()) << year;
            if (i > 0) {
                ASSERT_LE(holidays[i - 1].Day, holiday.Day) << year;
            }
            // The kinds agree with the names the official calendar gives.
            ASSERT_TRUE(IsPublicHoliday(holiday.Kind)) << holiday.Name;
            ASSERT_EQ(holiday.Kind == DayKind::Substitute, holiday.Name.starts_with("대체공휴일("))
                << OracleText(holiday.Day) << holiday.Name;
            ASSERT_EQ(holiday.NamedByItsDate, holiday.Name == DateName(holiday.Day))
                << OracleText(holiday.Day) << holiday.Name;
            if (holiday.Kind == DayKind::Substitute && year >= 2014) {
                ASSERT_LE(OracleWeekday(holiday.Day), 5u) << OracleText(holiday.Day);
                const auto onDay =
                    std::count_if(holidays.begin(), holidays.end(),
                                  [&](const Holiday& h) { return h.Day == holiday.Day; });
                ASSERT_EQ(onDay, 1) << OracleText(holiday.Day);
            }
        }
    }
}

// The years after 9999 have none, and the years far out of range fault
// nowhere.
TEST(PublicHolidaysTest, YearsOutsideTheRangeHaveNone) {
    for (const std::int64_t year :
         {std::int64_t{-1} << 62, std::int64_t{0}, std::int64_t{99}, std::int64_t{1948},
          std::int64_t{10000}, std::int64_t{1} << 62}) {
        EXPECT_TRUE(PublicHolidays(year).empty()) << year;
        EXPECT_TRUE(HolidayCalendar().OfYear(year).empty()) << year;
    }
}

// Article 34 applied to each term whose election is past gives the day that
// was held, from the 2006 local elections on (before the amendment of 2004
// the days followed other rules and are kept as they were).
TEST(ElectionRuleTest, ReproducesEveryHeldElectionOfTheKeptTerms) {
    int held = 0;
    for (const ElectionTerm& term : KeptElectionTerms()) {
        if (term.Held) {
            ++held;
            EXPECT_EQ(OracleText(ElectionDayByRule(term.Kind, term.TermEnd)),
                      OracleText(*term.Held))
                << term.Name << " of the term ending " << OracleText(term.TermEnd);
        }
    }
    EXPECT_GT(held, 0);
}

struct ElectionRow {
    const char* Name;
    ElectionKind Kind;
    const char* TermEnd;
    const char* Day;
};

void PrintTo(const ElectionRow& row, std::ostream* os) {
    *os << row.Name;
}

const ElectionRow kElectionRows[] = {
    {"Local2018MovedForMemorialDay", ElectionKind::Local, "2018-06-30", "2018-06-13"},
    {"Local2022", ElectionKind::Local, "2022-06-30", "2022-06-01"},
    {"Local2026", ElectionKind::Local, "2026-06-30", "2026-06-03"},
    {"Local2030MovedForMemorialDay", ElectionKind::Local, "2030-06-30", "2030-06-12"},
    {"Assembly2020", ElectionKind::Assembly, "2020-05-29", "2020-04-15"},
    {"Assembly2024", ElectionKind::Assembly, "2024-05-29", "2024-04-10"},
    {"Assembly2028", ElectionKind::Assembly, "2028-05-29", "2028-04-12"},
    {"President2022MovedForMarch1", ElectionKind::President, "2022-05-09", "2022-03-09"},
    {"President2030", ElectionKind::President, "2030-06-03", "2030-03-27"},
    {"President2012", ElectionKind::President, "2013-02-24", "2012-12-19"},
};

class ElectionDayTest : public testing::TestWithParam<ElectionRow> {};

TEST_P(ElectionDayTest, FollowsArticle34) {
    const ElectionRow& row = GetParam();
    EXPECT_EQ(OracleText(ElectionDayByRule(row.Kind, OracleDayOf(row.TermEnd))), row.Day);
}

INSTANTIATE_TEST_SUITE_P(Holidays, ElectionDayTest, testing::ValuesIn(kElectionRows),
                         RowName<ElectionRow>);

std::vector<Listed> ElectionsOf(std::int64_t year) {
    std::vector<Listed> elections;
    for (const Listed& listed : Listing(PublicHolidays(year))) {
        if (listed.Name.ends_with("선거")) {
            elections.push_back(listed);
        }
    }
    return elections;
}

// The computed elections reach the kept terms and two successors each, and
// no further: the president to 2040, the Assembly to 2036, local to 2034.
TEST(ElectionRuleTest, ComputesThreeCyclesOfEachKind) {
    EXPECT_EQ(ElectionsOf(2030), (std::vector<Listed>{{"2030-03-27", "대통령선거"},
                                                      {"2030-06-12", "전국동시지방선거"}}));
    EXPECT_EQ(ElectionsOf(2032), (std::vector<Listed>{{"2032-04-14", "제24대 국회의원선거"}}));
    EXPECT_EQ(ElectionsOf(2034), (std::vector<Listed>{{"2034-05-31", "전국동시지방선거"}}));
    EXPECT_EQ(ElectionsOf(2036), (std::vector<Listed>{{"2036-04-09", "제25대 국회의원선거"}}));
    EXPECT_EQ(ElectionsOf(2040), (std::vector<Listed>{{"2040-03-28", "대통령선거"}}));
    EXPECT_TRUE(ElectionsOf(2038).empty());
    EXPECT_TRUE(ElectionsOf(2045).empty());
}

// The user's days show after the public ones, in their given order, and
// move no substitute day: 어린이날 2026 is a Tuesday, and a user's day on it
// gives no 대체공휴일.
TEST(HolidayCalendarTest, ShowsTheUsersDaysAfterThePublicOnes) {
    const DayNumber childrensDay = OracleDayNumber(2026, 5, 5);
    const DayNumber saturday = OracleDayNumber(2026, 5, 9);
    const HolidayCalendar calendar({{saturday, "결혼기념일"},
                                    {childrensDay, "가족 여행"},
                                    {childrensDay, "생일"},
                                    {OracleDayNumber(2025, 12, 31), "송년회"}});
    EXPECT_EQ(calendar.NamesOf(childrensDay),
              (std::vector<std::string>{"어린이날", "가족 여행", "생일"}));
    EXPECT_EQ(calendar.NamesOf(saturday), (std::vector<std::string>{"결혼기념일"}));
    EXPECT_TRUE(calendar.NamesOf(OracleDayNumber(2026, 5, 6)).empty());
    EXPECT_EQ(calendar.NamesOf(OracleDayNumber(1900, 1, 1)), std::vector<std::string>{});

    std::vector<Listed> expected = Listing(PublicHolidays(2026));
    const auto after = std::find_if(expected.begin(), expected.end(),
                                    [](const Listed& l) { return l.Date > "2026-05-05"; });
    const auto inserted =
        expected.insert(after, {{"2026-05-05", "가족 여행"}, {"2026-05-05", "생일"}});
    expected.insert(std::find_if(inserted, expected.end(),
                                 [](const Listed& l) { return l.Date > "2026-05-09"; }),
                    {"2026-05-09", "결혼기념일"});
    EXPECT_EQ(Listing(DaysOff(calendar.OfYear(2026))), expected);
    EXPECT_EQ(Listing(DaysOff(calendar.OfYear(2025))).back(), (Listed{"2025-12-31", "송년회"}));
}

// A user's day in a year without public holidays still shows.
TEST(HolidayCalendarTest, ShowsTheUsersDaysInAnyYear) {
    const HolidayCalendar calendar({{OracleDayNumber(1900, 3, 1), "개교기념일"}});
    EXPECT_EQ(calendar.NamesOf(OracleDayNumber(1900, 3, 1)),
              (std::vector<std::string>{"개교기념일"}));
    EXPECT_EQ(Listing(calendar.OfYear(1900)), (std::vector<Listed>{{"1900-03-01", "개교기념일"}}));
}

// The kept years: whatever order years are asked for in, each answer is
// the year's own days, and an answer still holds after one other year.
struct KeptYearsCase {
    const char* Name;
    std::vector<std::int64_t> Years;
};

class KeptYearsTest : public ::testing::TestWithParam<KeptYearsCase> {};

TEST_P(KeptYearsTest, AnswerEachYearAsOfYearDoes) {
    const HolidayCalendar calendar({{OracleDayNumber(2026, 12, 24), "회사 휴무"}});
    const std::vector<Holiday>* previous = nullptr;
    std::int64_t previousYear = 0;
    for (const std::int64_t year : GetParam().Years) {
        const std::vector<Holiday>& days = calendar.KeptOfYear(year);
        EXPECT_EQ(days, calendar.OfYear(year)) << year;
        if (previous) {
            EXPECT_EQ(*previous, calendar.OfYear(previousYear)) << previousYear;
        }
        previous = &days;
        previousYear = year;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeptYearsTest,
                         ::testing::ValuesIn(std::vector<KeptYearsCase>{
                             {"OneYearAgain", {2026, 2026, 2026}},
                             {"WeeksAcrossNewYear", {2026, 2027, 2026, 2027}},
                             {"ThreeYearsInTurn", {2024, 2025, 2026, 2024, 2026, 2025}},
                             {"YearsWithoutHolidays", {1900, 2026, 1900, 10000}},
                         }),
                         [](const ::testing::TestParamInfo<KeptYearsCase>& row) {
                             return row.param.Name;
                         });

}  // namespace
}  // namespace weekcal
