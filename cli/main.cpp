// tarvo-cli's start: the program on the process's standard input, output and error.
#include "cli/commandline.h"
#include "cli/values.h"
#include "data/platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Whether the standard stream of descriptor fd was open at the start. One that was closed is
// given the null device at once, before anything else is opened: else the first file the
// program opens would take its number, and the stream would read or write that file.
bool keepStandardStream(int fd)
{
#if defined(Q_OS_WIN)
    return _get_osfhandle(fd) != -1;
#else
    if (fcntl(fd, F_GETFD) != -1)
        return true;
    open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY); // the lowest free number: fd
    return false;
#endif
}

// While the sheet's platform starts, what Qt says is about a screen the sheet does not use (no
// display, no runtime folder of a desktop session): it is not shown. A platform that cannot
// start ends the program with one line and the status of a failure, instead of Qt's abort.
void platformStartMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(
            stderr,
            "%s: QT_QPA_PLATFORM: the platform %s cannot start here; unset QT_QPA_PLATFORM "
            "to paint offscreen\n",
            tarvo::cli::kCommandName,
            tarvo::cli::quoted(std::string_view(platform.constData(), std::size_t(platform.size())))
                    .c_str());
    std::fflush(stderr);
    std::_Exit(tarvo::cli::kFailure);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool hasInput = keepStandardStream(0);
    const bool hasOutput = keepStandardStream(1);
    keepStandardStream(2);
    tarvo::markRunning();
    tarvo::useStandardStreamsAsBytes();

    // Only the sheet paints: it takes a QGuiApplication, on the offscreen platform unless one
    // is chosen (an empty QT_QPA_PLATFORM chooses none), so that no display is needed.
    std::unique_ptr<QCoreApplication> app;
    if (tarvo::cli::wantsSheet(argc, argv)) {
        if (qgetenv("QT_QPA_PLATFORM").trimmed().isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QtMessageHandler shown = qInstallMessageHandler(platformStartMessage);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(shown);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // By descriptor, not by stdio's streams: a write that fails, to a closed pipe say, is told
    // at once, not taken into stdio's buffer.
    QFile in;
    QFile out;
    QFile err;
    if (hasInput)
        in.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (hasOutput)
        out.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(2, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return tarvo::cli::run(QCoreApplication::arguments(), in, out, err);
}
