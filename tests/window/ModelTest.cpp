// Model-based test of the real window: random sequences of clicks on the
// seven buttons, each click checked against a model of the program kept
// here, with its own wrap rules, captions and calendar (std::chrono):
// the three Tag values and edit texts, the seven cells of the week row,
// and the error box, shown exactly when the text of the 1st does not read
// as a date, with the row then unchanged.
//
// Every sequence is drawn from its own seed and sets its whole start state,
// so a failure names the one seed that reproduces it:
//   WEEKCAL_MODEL_SEED=<seed> model_tests
// A sequence that starts from the form's own start-up values gets a new
// window; the others reuse the window and set the edits' Tag and Text and
// an empty week row (creating the window costs more than 100 clicks).

#include <QtTest>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Sequences and their length. Each seed's start state is of one of
// kStartKinds kinds (see StartOf), so every kind gets the same share.
constexpr int kSequences = 1200;
constexpr int kClicksPerSequence = 100;
constexpr int kStartKinds = 12;

enum Button { YearPre, YearNext, MonthPre, MonthNext, WeekPre, WeekNext, Display };
constexpr std::array<const char*, 7> kButtonNames{"Btn_YearPre",   "Btn_YearNext", "Btn_MonthPre",
                                                  "Btn_MonthNext", "Btn_WeekPre",  "Btn_WeekNext",
                                                  "Button1"};
// One letter per button for the log of a failing sequence.
constexpr std::array<char, 7> kButtonLetters{'y', 'Y', 'm', 'M', 'w', 'W', 'D'};

using Row = std::array<std::string, 7>;

// The program as the model sees it.
struct Model {
    std::int32_t Year = 2008;
    std::int32_t Month = 12;
    std::int32_t Week = 1;
    std::int32_t ClockYear = 2026;
    Row Days{};  // empty until the first display

    static std::string Caption(const char* format, std::int32_t value) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
    std::string YearCaption() const { return Caption("%4d년", Year); }
    std::string MonthCaption() const { return Caption("%2d월", Month); }
    std::string WeekCaption() const { return Caption("%d주", Week); }

    // The year the text "Y-M-01" names, or nothing: the minus sign of a
    // negative year is no digit, five digits leave one over, and one or two
    // digits (years 0 to 99) name the year of the clock's hundred years,
    // clock - 50 to clock + 49, that ends in them.
    std::optional<int> ShownYear() const {
        if (Year < 0 || Year >= 10000) return std::nullopt;
        std::int64_t year = Year;
        if (Year < 100) {
            const std::int64_t lowest = std::int64_t{ClockYear} - 50;
            year = lowest + ((Year - lowest) % 100 + 100) % 100;
        }
        if (year < 1 || year > 9999) return std::nullopt;
        return static_cast<int>(year);
    }

    // Sunday to Saturday around the 1st + 7 * (week - 1).
    static Row WeekDays(int year, std::int32_t month, std::int32_t week) {
        using namespace std::chrono;
        const sys_days reference =
            sys_days{std::chrono::year{year} / static_cast<int>(month) / 1} + days{7 * (week - 1)};
        const sys_days sunday = reference - days{weekday{reference}.c_encoding()};
        Row row;
        for (int k = 0; k < 7; ++k) {
            row[static_cast<std::size_t>(k)] =
                Caption("%02d", static_cast<int>(unsigned{year_month_day{sunday + days{k}}.day()}));
        }
        return row;
    }

    // A click: the step of its counter, then the display. Returns the error
    // box's text when the display fails.
    std::optional<std::string> Click(Button button) {
        switch (button) {
            case YearPre:  // 32-bit two's complement: the lowest year steps to the highest
                Year = static_cast<std::int32_t>(static_cast<std::uint32_t>(Year) - 1u);
                break;
            case YearNext:
                Year = static_cast<std::int32_t>(static_cast<std::uint32_t>(Year) + 1u);
                break;
            case MonthPre:
                Month = Month == 1 ? 12 : Month - 1;
                break;
            case MonthNext:
                Month = Month % 12 + 1;
                break;
            case WeekPre:
                Week = (Week + 3) % 5 + 1;
                break;
            case WeekNext:
                Week = Week == 5 ? 1 : Week + 1;
                break;
            case Display:
                break;
        }
        const std::optional<int> year = ShownYear();
        if (!year) {
            std::string message = "'";
            message.append(std::to_string(Year)).append("-").append(std::to_string(Month));
            return message.append("-01' is not a valid date.");
        }
        Days = WeekDays(*year, Month, Week);
        return std::nullopt;
    }
};

struct Start {
    std::optional<std::int32_t> Year;  // none: the form's own start-up values
    std::int32_t Month;
    std::int32_t Week;
    std::int32_t ClockYear;
};

// The start of sequence `seed`: one of kStartKinds kinds in turn, among
// them the form's start-up state and the limits of the year.
Start StartOf(int seed, std::mt19937_64& random) {
    const auto between = [&random](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(
            std::uniform_int_distribution<std::int64_t>(low, high)(random));
    };
    constexpr std::array<std::int32_t, 8> kClocks{2026, 2026, 2026, 1951,
                                                  2050, 30,   9990, kInt32Min};
    Start start{std::nullopt, between(1, 12), between(1, 5),
                kClocks[static_cast<std::size_t>(between(0, kClocks.size() - 1))]};
    switch (seed % kStartKinds) {
        case 0:
            break;
        case 1:
            start.Year = kInt32Min;
            break;
        case 2:
            start.Year = kInt32Max;
            break;
        case 3:
            start.Year = 99;
            break;
        case 4:
            start.Year = 100;
            break;
        case 5:
            start.Year = 9999;
            break;
        case 6:
            start.Year = 10000;
            break;
        case 7:
            start.Year = between(-20, 20);
            break;
        case 8:
            start.Year = between(-150, 250);
            break;
        case 9:
            start.Year = between(9850, 10150);
            break;
        case 10:
            start.Year = between(1, 9999);
            break;
        default:
            start.Year = between(kInt32Min, kInt32Max);
            break;
    }
    return start;
}

template <class Control>
Control* Find(const char* name) {
    Control* control = Form1->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control named %s", name);
    return control;
}

// The controls of Form1, found by name.
struct Controls {
    TEdit* Year = Find<TEdit>("Edt_Year");
    TEdit* Month = Find<TEdit>("Edt_Month");
    TEdit* Week = Find<TEdit>("Edt_Week");
    TStringGrid* Grid = Find<TStringGrid>("StringGrid1");
    std::array<TButton*, 7> Buttons{Find<TButton>(kButtonNames[0]), Find<TButton>(kButtonNames[1]),
                                    Find<TButton>(kButtonNames[2]), Find<TButton>(kButtonNames[3]),
                                    Find<TButton>(kButtonNames[4]), Find<TButton>(kButtonNames[5]),
                                    Find<TButton>(kButtonNames[6])};
};

struct ErrorBox {
    QString Caption;
    QString Text;
};

}  // namespace

class ModelTest : public QObject {
    Q_OBJECT

  private:
    std::vector<ErrorBox> errorBoxes_;
    Model model_;
    std::optional<Controls> controls_;
    std::int64_t clicks_ = 0;
    std::int64_t errors_ = 0;
    std::int64_t rows_ = 0;

    // What differs between the window and the model, or nothing.
    QString Difference() const {
        QString difference;
        const auto compare = [&difference](const char* what, const QString& shown,
                                           const QString& expected) {
            if (shown != expected) {
                difference += QStringLiteral("%1: shows \"%2\", model \"%3\"; ")
                                  .arg(QLatin1String(what), shown, expected);
            }
        };
        const auto number = [](std::int32_t value) { return QString::number(value); };
        const Controls& c = *controls_;
        compare("Edt_Year Tag", number(c.Year->Tag()), number(model_.Year));
        compare("Edt_Month Tag", number(c.Month->Tag()), number(model_.Month));
        compare("Edt_Week Tag", number(c.Week->Tag()), number(model_.Week));
        compare("Edt_Year", c.Year->text(), QString::fromStdString(model_.YearCaption()));
        compare("Edt_Month", c.Month->text(), QString::fromStdString(model_.MonthCaption()));
        compare("Edt_Week", c.Week->text(), QString::fromStdString(model_.WeekCaption()));
        const TStringGrid* grid = c.Grid;
        for (int col = 1; col <= 7; ++col) {
            compare(QStringLiteral("cell %1").arg(col).toLatin1().constData(), grid->Cell(col, 1),
                    QString::fromStdString(model_.Days[static_cast<std::size_t>(col - 1)]));
        }
        return difference;
    }

    // Runs sequence `seed`; returns what went wrong, or an empty text.
    QString RunSequence(int seed) {
        std::mt19937_64 random(static_cast<std::uint64_t>(seed));
        const Start start = StartOf(seed, random);
        model_ = Model{};
        model_.ClockYear = start.ClockYear;
        Application->SetClock([clockYear = start.ClockYear] { return CivilDate{clockYear, 1, 1}; });
        errorBoxes_.clear();
        if (!start.Year || !Form1) NewWindow();

        // A start other than the form's own: the edits' Tag and Text set as
        // the counters' own steps would leave them, and the row empty as at
        // start-up.
        if (start.Year) {
            model_.Year = *start.Year;
            model_.Month = start.Month;
            model_.Week = start.Week;
            const auto set = [](TEdit* edit, std::int32_t value, const std::string& caption) {
                edit->SetTag(value);
                edit->setText(QString::fromStdString(caption));
            };
            set(controls_->Year, model_.Year, model_.YearCaption());
            set(controls_->Month, model_.Month, model_.MonthCaption());
            set(controls_->Week, model_.Week, model_.WeekCaption());
            for (int col = 1; col <= 7; ++col) controls_->Grid->SetCell(col, 1, QString());
        }

        QString failure;
        std::string pressed;
        const auto context = [&] {
            return QStringLiteral(
                       "seed %1 (start year %2, month %3, week %4, clock %5), clicks %6: ")
                .arg(seed)
                .arg(start.Year ? QString::number(*start.Year) : QStringLiteral("form's"))
                .arg(start.Month)
                .arg(start.Week)
                .arg(start.ClockYear)
                .arg(QString::fromStdString(pressed));
        };
        failure = Difference();
        if (!failure.isEmpty()) failure.prepend(context() + QStringLiteral("before any click: "));

        std::uniform_int_distribution<int> anyButton(0, 6);
        for (int step = 0; step < kClicksPerSequence && failure.isEmpty(); ++step) {
            const auto button = static_cast<Button>(anyButton(random));
            pressed += kButtonLetters[static_cast<std::size_t>(button)];
            const std::size_t boxesBefore = errorBoxes_.size();
            const std::optional<std::string> error = model_.Click(button);
            QTest::mouseClick(controls_->Buttons[static_cast<std::size_t>(button)], Qt::LeftButton);
            ++clicks_;

            failure = Difference();
            const std::size_t boxes = errorBoxes_.size() - boxesBefore;
            if (error) {
                ++errors_;
                if (boxes != 1) {
                    failure += QStringLiteral("%1 error boxes, model one: \"%2\"; ")
                                   .arg(boxes)
                                   .arg(QString::fromStdString(*error));
                } else if (errorBoxes_.back().Text != QString::fromStdString(*error) ||
                           errorBoxes_.back().Caption != QStringLiteral("model_tests")) {
                    failure += QStringLiteral("error box \"%1\" / \"%2\", model \"%3\"; ")
                                   .arg(errorBoxes_.back().Caption, errorBoxes_.back().Text,
                                        QString::fromStdString(*error));
                }
            } else {
                ++rows_;
                if (boxes != 0) {
                    failure += QStringLiteral("error box \"%1\", model none; ")
                                   .arg(errorBoxes_.back().Text);
                }
            }
            if (!failure.isEmpty()) failure.prepend(context());
        }
        return failure;
    }

    void NewWindow() {
        controls_.reset();
        delete Form1;
        Application->CreateForm(Form1);
        Form1->show();
        controls_.emplace();
    }

  private slots:
    void initTestCase() {
        Application->SetErrorPresenter([this](const QString& caption, const QString& text) {
            errorBoxes_.push_back({caption, text});
        });
    }

    // The error box's caption is the title, the program file's name: here
    // the test's own.
    void cleanupTestCase() {
        controls_.reset();
        delete Form1;
        Form1 = nullptr;
    }

    void titleIsTheTestProgramsName() {
        QCOMPARE(Application->Title(), QStringLiteral("model_tests"));
    }

    void randomClickSequencesFollowTheModel() {
        std::vector<int> seeds;
        if (qEnvironmentVariableIsSet("WEEKCAL_MODEL_SEED")) {
            seeds.push_back(qEnvironmentVariableIntValue("WEEKCAL_MODEL_SEED"));
        } else {
            for (int seed = 1; seed <= kSequences; ++seed) seeds.push_back(seed);
        }
        QElapsedTimer timer;
        timer.start();
        for (const int seed : seeds) {
            const QString failure = RunSequence(seed);
            if (!failure.isEmpty()) QFAIL(qPrintable(failure));
        }
        qInfo("%zu sequences, %lld clicks checked (%lld rows shown, %lld error boxes) in %.2f s",
              seeds.size(), static_cast<long long>(clicks_), static_cast<long long>(rows_),
              static_cast<long long>(errors_), static_cast<double>(timer.elapsed()) / 1000.0);
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ModelTest.moc"
