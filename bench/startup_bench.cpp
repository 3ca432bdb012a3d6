// Start-up to the shown result: the window program started as tarvo starts (app/start.h) in a
// process of its own, from the first line of main to the moment painted in its label, against
// a bare Qt window of eight boxes and a label started the same way; their starts take turns.
// Each start is a new process, so nothing is warm but what the system keeps (the files in its
// cache), as when a user starts the program. It fails unless the median start of the program
// takes at most kMostStartUp.
//
// The starts run headless (offscreen) unless QT_QPA_PLATFORM names a platform, each in a
// working folder of its own with the worked section in default.txt, as the program writes it,
// and settings of its own.
#include "goals.h"

#include "app/start.h"
#include "ui/formtarvo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostStartUpMs = 15;
constexpr int kRepetitions = 11;
constexpr int kStartsPerRepetition = 5;
constexpr const char *kChildOption = "--start-up-of";

// Notes the first paint of a widget.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

// Handles events until the widget has painted: the paint, and the window's flush after it,
// end inside one pass of the event loop.
void waitForPaint(QWidget *widget)
{
    const PaintWatch watch(widget);
    while (!watch.painted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The program's start, until its moment is painted.
int startTheProgram(Clock::time_point start, int argc, char **argv)
{
    // The program sees its own name only.
    argc = 1;
    tarvo::StartedProgram started = tarvo::startProgram(argc, argv);
    if (!started.window)
        return 1;
    waitForPaint(started.window->findChild<QLabel *>(QStringLiteral("Label9")));
    std::printf("%.4f\n", millisecondsSince(start));
    return 0;
}

// A bare window of eight boxes with their numbers and a label, until the label is painted.
int startBareWindow(Clock::time_point start, int argc, char **argv)
{
    argc = 1;
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(233, 175, 533, 381);
    const char *values[] = {"400", "600", "60", "226", "520", "942", "400", "25"};
    for (int i = 0; i < 8; ++i) {
        auto *box = new QLineEdit(QString::fromLatin1(values[i]), &window);
        box->setGeometry(80, 20 + 30 * i, 90, 22);
    }
    auto *result = new QLabel(QStringLiteral("152.12"), &window);
    result->setGeometry(300, 60, 160, 40);
    window.show();
    waitForPaint(result);
    std::printf("%.4f\n", millisecondsSince(start));
    return 0;
}

// A folder for the starts: default.txt with the worked section, and settings of their own.
QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        QFile file(folder.filePath(QStringLiteral("default.txt")));
        return folder.isValid() && file.open(QIODevice::WriteOnly)
                && file.write("400,600,60,226,520,942\r\n400,25\r\n") > 0
                && QDir(folder.path()).mkpath(QStringLiteral("config"))
                && QDir(folder.path()).mkpath(QStringLiteral("runtime"))
                && QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }();
    if (!made)
        std::fprintf(stderr, "startup_bench: cannot make the working folder\n");
    return folder;
}

// Starts this program as the child that starts what, in the working folder, and gives the ms
// it took in the child, or nothing when it failed.
std::optional<double> childStart(const char *what)
{
    QProcess child;
    child.setWorkingDirectory(workFolder().path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workFolder().filePath("config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), workFolder().filePath("runtime"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildOption), QString::fromLatin1(what)});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(ms) : std::nullopt;
}

void measureStarts(benchmark::State &state, const char *what)
{
    for (auto _ : state) {
        const std::optional<double> ms = childStart(what);
        if (!ms) {
            state.SkipWithError("the start failed");
            break;
        }
        state.SetIterationTime(*ms / 1000);
    }
}

void BM_StartUpToTheShownResult(benchmark::State &state)
{
    measureStarts(state, "program");
}

void BM_BareWindowStartUp(benchmark::State &state)
{
    measureStarts(state, "bare");
}

} // namespace

BENCHMARK(BM_StartUpToTheShownResult)
        ->UseManualTime()
        ->Iterations(kStartsPerRepetition)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowStartUp)
        ->UseManualTime()
        ->Iterations(kStartsPerRepetition)
        ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The child: timed from here.
    const Clock::time_point start = Clock::now();
    if (argc == 3 && std::strcmp(argv[1], kChildOption) == 0) {
        if (std::strcmp(argv[2], "program") == 0)
            return startTheProgram(start, argc, argv);
        return startBareWindow(start, argc, argv);
    }

    QCoreApplication application(argc, argv);
    tarvo::bench::MedianReporter reporter;
    if (!tarvo::bench::runAlternating(argc, argv, kRepetitions, reporter))
        return 1;

    using Time = tarvo::bench::MedianReporter::Clock;
    const auto program = reporter.seconds("BM_StartUpToTheShownResult", Time::Real);
    const auto bare = reporter.seconds("BM_BareWindowStartUp", Time::Real);
    if (!program || !bare)
        return 0; // filtered out
    return tarvo::bench::figureHolds("start-up to the shown result (median, in-process)",
                                     *program * 1000, kMostStartUpMs, *bare * 1000, "ms",
                                     "bare window")
            ? 0
            : 1;
}
