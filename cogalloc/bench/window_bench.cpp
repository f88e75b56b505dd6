// What the window adds to a long run: the lines per second that reach the report box with
// the window open (offscreen) against the batch mode's on the same run, and the memory the
// window takes for the text it shows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <deque>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <unistd.h>

#include "cogalloc/batch.h"
#include "cogalloc/ui/form1.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"

namespace {

struct Run {
    std::vector<std::string> batch;              // the batch mode's options
    std::vector<std::pair<int, QString>> boxes;  // box clicks and their replies before the run
    QStringList replies;                         // the run's prompts
};

// Four stages, ratio 200, band 30 %, two teeth of deviation, 0.1 % error: about 120,000
// lines, 13.6 MB, all of which the report box holds.
const Run kLarge = {{"--stages", "4", "--ratio", "200", "--stage", "2,100", "--stage", "2.5,180", "--stage", "3,280",
                     "--stage", "4,400", "--band", "0.3", "--tooth-dev", "2", "--error", "0.001"},
                    {{1, "30"}, {3, "2"}, {4, "0.1"}},
                    {"4", "200", "2", "100", "2.5", "180", "3", "280", "4", "400"}};
// Four stages of module 1 and centre distance 350, ratio 200: 7.2 million lines, 870 MB;
// the window stops where its report box is full.
const Run kHuge = {
    {"--stages", "4", "--ratio", "200", "--stage", "1,350", "--stage", "1,350", "--stage", "1,350", "--stage", "1,350"},
    {},
    {"4", "200", "1", "350", "1", "350", "1", "350", "1", "350"}};

// Answers the window's prompts from a list and every message with OK.
class Answers : public tk::Toolkit {
public:
    std::deque<QString> replies;
    tk::Reply message(QWidget*, const tk::Message&) override { return tk::Reply::Ok; }
    std::optional<QString> prompt(QWidget*, const QString&, const QString&, const QString&) override
    {
        if (replies.empty())
            return std::nullopt;
        QString reply = replies.front();
        replies.pop_front();
        return reply;
    }
    std::optional<QString> saveFileName(QWidget*, const tk::FileDialog&) override { return std::nullopt; }
    std::optional<QString> openFileName(QWidget*, const tk::FileDialog&) override { return std::nullopt; }
    int runModal(QDialog*) override { return 0; }
    QAction* popupMenu(QMenu*, const QPoint&) override { return nullptr; }
};

void application()
{
    static int argc = 1;
    static char name[] = "cogalloc_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        tk::initApplication(*created, QStringLiteral("Cogalloc"));
        return created;
    }();
    (void)app;
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Counts the lines written and throws the text away.
class LineCounter : public std::streambuf {
public:
    long long lines = 0;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        for (std::streamsize i = 0; i < size; ++i)
            lines += text[i] == '\n';
        return size;
    }
    int overflow(int c) override
    {
        lines += c == '\n';
        return c;
    }
};

void batch(benchmark::State& state, const Run& run)
{
    long long lines = 0;
    for (auto _ : state) {
        LineCounter counter;
        std::ostream out(&counter);
        std::ostringstream err;
        cogalloc::runBatch(run.batch, out, err);
        lines = counter.lines;
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void window(benchmark::State& state, const Run& run)
{
    application();
    Answers answers;
    tk::Toolkit* previous = tk::install(&answers);
    long long lines = 0;
    double textMegabytes = 0, growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = residentMegabytes();
        auto form = std::make_unique<cogalloc::Form1>();
        form->show();
        QApplication::processEvents();
        for (const auto& [box, reply] : run.boxes) {
            answers.replies.push_back(reply);
            form->Text_Click(box);
        }
        answers.replies.insert(answers.replies.end(), run.replies.begin(), run.replies.end());
        state.ResumeTiming();

        form->Command1_Click();
        while (form->running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

        state.PauseTiming();
        const QTextDocument* report = form->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->document();
        lines = report->blockCount() - 1;
        textMegabytes = report->characterCount() * 2 / 1e6;  // UTF-16
        growth = residentMegabytes() - before;
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    tk::install(previous);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["text_MB"] = textMegabytes;
    state.counters["rss_growth_MB"] = growth;
}

void BM_Batch_LargeRun(benchmark::State& state) { batch(state, kLarge); }
void BM_Window_LargeRun(benchmark::State& state) { window(state, kLarge); }
void BM_Batch_HugeRun(benchmark::State& state) { batch(state, kHuge); }
void BM_Window_HugeRunToTheFullBox(benchmark::State& state) { window(state, kHuge); }

}  // namespace

BENCHMARK(BM_Batch_LargeRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Window_LargeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Batch_HugeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Window_HugeRunToTheFullBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
