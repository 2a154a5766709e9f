// The date text reader: a date under the regional settings, or EConvertError.

#include "DateReader.h"

#include <cstddef>
#include <optional>
#include <string>

#include "Exceptions.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

DateOrder OrderOf(std::string_view shortDateFormat) {
    for (const char c : shortDateFormat) {
        switch (c) {
            case 'd':
            case 'D':
                return DateOrder::DayMonthYear;
            case 'm':
            case 'M':
                return DateOrder::MonthDayYear;
            case 'y':
            case 'Y':
            case 'e':
            case 'E':
                return DateOrder::YearMonthDay;
            default:
                break;
        }
    }
    return DateOrder::MonthDayYear;
}

// Walks a date text from left to right; every step first skips blanks.
class DateScanner {
  public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    // Takes `c` if it comes next.
    bool TakeChar(char c) {
        SkipBlanks();
        if (pos_ == text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // Takes digits while the value read so far is below 1000; empty when no
    // digit comes next.
    std::optional<DigitRun> TakeNumber() {
        SkipBlanks();
        std::string_view rest = text_.substr(pos_);
        const std::optional<DigitRun> digits = TakeDigits(rest, std::string_view::npos, 1000);
        if (digits) pos_ += digits->Length;
        return digits;
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

  private:
    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

[[noreturn]] void RaiseNotADate(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid date");
}

}  // namespace

TDateTime StrToDate(std::string_view text, const TFormatSettings& settings,
                    std::int32_t clockYear) {
    const char separator = settings.DateSeparator;
    DateScanner scanner(text);
    const std::optional<DigitRun> first = scanner.TakeNumber();
    if (!first || !scanner.TakeChar(separator)) RaiseNotADate(text);
    const std::optional<DigitRun> second = scanner.TakeNumber();
    if (!second) RaiseNotADate(text);
    std::optional<DigitRun> third;
    if (scanner.TakeChar(separator)) {
        third = scanner.TakeNumber();
        if (third) scanner.TakeChar(separator);
    }
    if (!scanner.AtEnd()) RaiseNotADate(text);

    std::int64_t year = clockYear;
    std::int64_t month = 0;
    std::int64_t day = 0;
    std::optional<DigitRun> writtenYear;
    switch (OrderOf(settings.ShortDateFormat)) {
        case DateOrder::DayMonthYear:
            day = first->Value;
            month = second->Value;
            writtenYear = third;
            break;
        case DateOrder::MonthDayYear:
            month = first->Value;
            day = second->Value;
            writtenYear = third;
            break;
        case DateOrder::YearMonthDay:
            if (third) {
                writtenYear = first;
                month = second->Value;
                day = third->Value;
            } else {
                month = first->Value;
                day = second->Value;
            }
            break;
    }
    if (writtenYear) {
        year = writtenYear->Length <= 2 ? ExpandTwoDigitYear(writtenYear->Value, clockYear)
                                        : writtenYear->Value;
    }

    if (year < 1 || year > 9999 || month < 1 || month > 12) RaiseNotADate(text);
    const auto monthOfYear = static_cast<unsigned>(month);
    if (day < 1 || day > DaysInMonth(year, monthOfYear)) RaiseNotADate(text);
    return static_cast<TDateTime>(
        DayNumberFromCivil(year, monthOfYear, static_cast<unsigned>(day)));
}

}  // namespace weekcal
