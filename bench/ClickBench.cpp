// Click to repaint, in-process: the time from a mouse click on the week's
// ">>" button until the grid has painted the new row. The window is created
// as the program's main() creates it and shown. Each measured click includes
// the button's own press and release paints, the handler, the week counter,
// the week row, the seven cell writes and the grid's paint, which is either
// forced for the whole grid with repaint() or done for the changed regions
// as the event loop does it. Each is measured with 음력·절기 표시 off (/0)
// and on (/1), where every day cell draws a second line under its number.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/Unit1.h"
#include "widgets/TApplication.h"

namespace weekcal {
namespace {

// Error boxes shown while benchmarking; under the default settings none is.
int errorBoxes = 0;

template <class Control>
Control* Find(const char* name) {
    Control* control = Form1->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control named %s", name);
    return control;
}

// Clicks go round the week counter, 1 to 5 and back to 1, so every click
// writes a different row. Checks after the timed loop that each click
// stepped the week once, that the row holds seven day texts and that no
// error box was shown.
bool ClicksLanded(std::int32_t weekBefore, benchmark::IterationCount clicks) {
    if (errorBoxes != 0) return false;
    // December 2008 and January 2009 are in the lunar table: every day has
    // a line under its number.
    if (Find<TStringGrid>("StringGrid1")->CellNote(1, 1).isEmpty()) return false;
    const std::int32_t expected =
        static_cast<std::int32_t>((weekBefore - 1 + static_cast<std::int64_t>(clicks)) % 5) + 1;
    if (Find<TEdit>("Edt_Week")->Tag() != expected) return false;
    for (int col = 1; col <= 7; ++col) {
        if (Find<TStringGrid>("StringGrid1")->Cell(col, 1).size() != 2) return false;
    }
    return true;
}

double Percentile(std::vector<double>& samples, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                     samples.end());
    return samples[index];
}

// Turns 음력·절기 표시 on or off as the benchmark's argument says, without
// the menu's writing of the user's settings file.
void ShowAlmanacLine(const benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    Form1->Act_AlmanacLine->setChecked(shown);
    Find<TStringGrid>("StringGrid1")->SetNotesShown(shown);
    QCoreApplication::processEvents();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    benchmark::IterationCount Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) ++count_;
        return false;
    }

  private:
    QWidget* widget_;
    benchmark::IterationCount count_ = 0;
};

// The median, the 90th percentile and the slowest of the timed clicks, in
// microseconds.
void ReportPercentiles(benchmark::State& state, std::vector<double>& samples) {
    state.counters["p50_us"] = Percentile(samples, 0.5);
    state.counters["p90_us"] = Percentile(samples, 0.9);
    state.counters["max_us"] = Percentile(samples, 1.0);
}

// Times clicks on the week's ">>", each followed by `finishPaint`, which
// brings the grid's paint of the new row about. Each click is timed on its
// own; the counters give the median, the 90th percentile and the slowest
// click of the run in microseconds. A run in which a click did not step the
// week, fill the row and paint the grid is reported as an error.
template <class FinishPaint>
void MeasureClicks(benchmark::State& state, FinishPaint finishPaint) {
    ShowAlmanacLine(state);
    auto* button = Find<TButton>("Btn_WeekNext");
    QWidget* viewport = Find<TStringGrid>("StringGrid1")->viewport();
    PaintCounter paints(viewport);
    const std::int32_t weekBefore = Find<TEdit>("Edt_Week")->Tag();
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        finishPaint(viewport);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        if (samples.size() < samples.capacity()) samples.push_back(elapsed.count() * 1e6);
    }
    if (!ClicksLanded(weekBefore, state.iterations()) || paints.Count() < state.iterations()) {
        state.SkipWithError("a click did not step the week, fill the row and paint it");
        return;
    }
    ReportPercentiles(state, samples);
}

// Click, then the grid's whole viewport painted at once with repaint().
void BM_ClickToRepaint(benchmark::State& state) {
    MeasureClicks(state, [](QWidget* viewport) { viewport->repaint(); });
}
BENCHMARK(BM_ClickToRepaint)
    ->ArgName("almanac")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Click to painted as the running program paints: the click marks the
// changed cells and the edit dirty and posts an update request; handling
// that request, as the event loop does next, paints just those regions.
void BM_ClickToPainted(benchmark::State& state) {
    MeasureClicks(state, [](QWidget*) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    });
}
BENCHMARK(BM_ClickToPainted)
    ->ArgName("almanac")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The grid's paint alone, with nothing changed.
void BM_GridRepaint(benchmark::State& state) {
    ShowAlmanacLine(state);
    QWidget* viewport = Find<TStringGrid>("StringGrid1")->viewport();
    for (auto _ : state) viewport->repaint();
}
BENCHMARK(BM_GridRepaint)
    ->ArgName("almanac")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace weekcal

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    weekcal::TApplication application(argc, argv);
    // A modal error box would stop the benchmark: it is counted instead, and
    // a run that meets one is reported as skipped.
    application.SetErrorPresenter([](const QString&, const QString& text) {
        ++weekcal::errorBoxes;
        qWarning("error box: %s", qPrintable(text));
    });
    weekcal::Application->Initialize();
    weekcal::Application->CreateForm(weekcal::Form1);
    weekcal::Form1->show();
    if (!QTest::qWaitForWindowExposed(weekcal::Form1)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
