// The date of a line of the user's holiday file: reading it, and its
// canonical text.

#include "korean/UserDate.h"

#include <algorithm>
#include <tuple>

#include "calendar/IsoDate.h"
#include "korean/Lunar.h"
#include "runtime/DateTime.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

constexpr std::string_view kEveryYear = "매년";
constexpr std::string_view kLunar = "음력";
constexpr std::string_view kLeap = "윤";

// The numbers of "[YYYY-][윤]MM-DD" as written.
struct DateNumbers {
    std::optional<std::int64_t> Year;
    bool Leap = false;
    std::int64_t Month = 0;
    std::int64_t Day = 0;
};

// `value` in at least `width` digits, with leading zeros.
std::string Padded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Takes `word` and the one or more spaces after it from the front of
// `field`.
bool TakeWord(std::string_view& field, std::string_view word) {
    if (!field.starts_with(word) || !field.substr(word.size()).starts_with(' ')) return false;
    field = TrimmedFront(field.substr(word.size()), " ");
    return true;
}

bool TakeDash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

// Reads "[YYYY-][윤]MM-DD", 윤 only when `leapAllowed`: the year in one or
// more digits, the month and the day in one or two.
std::optional<DateNumbers> ReadNumbers(std::string_view text, bool leapAllowed) {
    DateNumbers numbers;
    std::string_view rest = text;
    const auto dashes = std::count(text.begin(), text.end(), '-');
    if (dashes == 2) {
        const std::optional<DigitRun> year = TakeDigits(rest);
        if (!year || !TakeDash(rest)) return std::nullopt;
        numbers.Year = year->Value;
    } else if (dashes != 1) {
        return std::nullopt;
    }
    if (leapAllowed && rest.starts_with(kLeap)) {
        numbers.Leap = true;
        rest.remove_prefix(kLeap.size());
    }
    const std::optional<DigitRun> month = TakeDigits(rest, 2);
    if (!month || !TakeDash(rest)) return std::nullopt;
    const std::optional<DigitRun> day = TakeDigits(rest, 2);
    if (!day || !rest.empty()) return std::nullopt;
    numbers.Month = month->Value;
    numbers.Day = day->Value;
    return numbers;
}

UserDateReading Invalid(std::string_view what, std::string_view text, const std::string& reason) {
    return {std::nullopt, std::string(what) + " " + Quoted(text) + ": " + reason};
}

// Why month `month` and day `day` are no day of a solar year, leap years
// included; empty when they are one.
std::string MonthDayError(std::int64_t month, std::int64_t day) {
    if (month < 1 || month > 12) return "there is no month " + std::to_string(month);
    if (day < 1) return "there is no day 0";
    const auto monthNumber = static_cast<unsigned>(month);
    const unsigned length = DaysInMonth(2000, monthNumber);  // a leap year: 29 February
    if (day <= length) return {};
    const std::string name(EnglishMonthName(monthNumber));
    if (monthNumber == 2) return name + " has 29 days at most";
    return name + " has " + std::to_string(length) + " days";
}

UserDateReading ReadSolarYearly(std::string_view text) {
    const std::optional<DateNumbers> numbers = ReadNumbers(text, false);
    if (!numbers) return Invalid("invalid date", text, "write it as YYYY-MM-DD or MM-DD");
    if (numbers->Year) {
        const IsoDateReading date = ReadIsoDate(text);
        if (!date.Date) return {std::nullopt, date.Error};
        return {UserDate{UserDateRepeat::SolarYearly, date.Date->Year, date.Date->Month, false,
                         date.Date->Day},
                {}};
    }
    if (const std::string error = MonthDayError(numbers->Month, numbers->Day); !error.empty()) {
        return Invalid("invalid date", text, error);
    }
    return {
        UserDate{UserDateRepeat::SolarYearly, std::nullopt, static_cast<unsigned>(numbers->Month),
                 false, static_cast<unsigned>(numbers->Day)},
        {}};
}

// Lunar date `date` as its canonical text writes it: "1391-01-01".
std::string LunarText(const LunarDate& date) {
    return Padded(date.Year, 4) + "-" + (date.Leap ? std::string(kLeap) : std::string()) +
           Padded(date.Month, 2) + "-" + Padded(date.Day, 2);
}

// Whether `date` lies within the lunar calendar's tables; says which dates
// they hold in `range` when it does not.
bool InLunarTables(const LunarDate& date, std::string& range) {
    const LunarDate first = *LunarFromDayNumber(kFirstLunarDay);
    const LunarDate last = *LunarFromDayNumber(kLastLunarDay);
    const auto order = [](const LunarDate& d) {
        return std::make_tuple(d.Year, d.Month, d.Leap, d.Day);
    };
    if (order(first) <= order(date) && order(date) <= order(last)) return true;
    range = "weekcal's lunar calendar runs from " + LunarText(first) + " to " + LunarText(last);
    return false;
}

// Why `date`, within the tables, did not exist in its year; empty when it
// did.
std::string LunarDayError(const LunarDate& date) {
    const std::string year = "lunar year " + std::to_string(date.Year);
    if (date.Leap && LunarMonthLength(date.Year, date.Month, true) == 0) {
        for (unsigned month = 1; month <= 12; ++month) {
            if (LunarMonthLength(date.Year, month, true) != 0) {
                return year + " has its leap month after month " + std::to_string(month);
            }
        }
        return year + " has no leap month";
    }
    const unsigned length = LunarMonthLength(date.Year, date.Month, date.Leap);
    if (date.Day <= length) return {};
    return (date.Leap ? "leap month " : "month ") + std::to_string(date.Month) + " of " + year +
           " has " + std::to_string(length) + " days";
}

UserDateReading ReadLunarYearly(std::string_view text) {
    const std::optional<DateNumbers> numbers = ReadNumbers(text, true);
    if (!numbers) {
        return Invalid("invalid lunar date", text,
                       "write it as YYYY-MM-DD, YYYY-윤MM-DD, MM-DD or 윤MM-DD");
    }
    if (numbers->Month < 1 || numbers->Month > 12) {
        return Invalid("invalid lunar date", text,
                       "there is no " + std::string(numbers->Leap ? "leap month " : "month ") +
                           std::to_string(numbers->Month));
    }
    if (numbers->Day < 1) return Invalid("invalid lunar date", text, "there is no day 0");
    if (numbers->Day > 30) {
        return Invalid("invalid lunar date", text, "a lunar month has 30 days at most");
    }
    const UserDate date{UserDateRepeat::LunarYearly, numbers->Year,
                        static_cast<unsigned>(numbers->Month), numbers->Leap,
                        static_cast<unsigned>(numbers->Day)};
    // A first year before the tables (an ancestor's day kept for
    // centuries) cannot be checked; the day shows from where the tables
    // begin. One past their end could never show.
    if (date.Year && *date.Year >= LunarFromDayNumber(kFirstLunarDay)->Year) {
        const LunarDate lunar{*date.Year, date.Month, date.Leap, date.Day};
        if (std::string range; !InLunarTables(lunar, range)) {
            return {std::nullopt, "cannot show lunar date " + Quoted(text) + ": " + range};
        }
        const std::string error = LunarDayError(lunar);
        if (!error.empty()) return Invalid("invalid lunar date", text, error);
    }
    return {date, {}};
}

}  // namespace

UserDateReading ReadUserDate(std::string_view field) {
    std::string_view rest = field;
    if (TakeWord(rest, kEveryYear)) return ReadSolarYearly(rest);
    if (TakeWord(rest, kLunar)) return ReadLunarYearly(rest);
    const IsoDateReading date = ReadIsoDate(field);
    if (!date.Date) return {std::nullopt, date.Error};
    return {
        UserDate{UserDateRepeat::Once, date.Date->Year, date.Date->Month, false, date.Date->Day},
        {}};
}

std::string UserDateText(const UserDate& date) {
    std::string text;
    if (date.Repeat == UserDateRepeat::SolarYearly) text = std::string(kEveryYear) + " ";
    if (date.Repeat == UserDateRepeat::LunarYearly) text = std::string(kLunar) + " ";
    if (date.Year) text += Padded(*date.Year, 4) + "-";
    if (date.Leap) text += std::string(kLeap);
    return text + Padded(date.Month, 2) + "-" + Padded(date.Day, 2);
}

std::string UserDayOrigin(const UserDate& date, std::string_view name) {
    return UserDateText(date) + "\t" + std::string(name);
}

}  // namespace weekcal
