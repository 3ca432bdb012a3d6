#include "data/platform.h"

#include <QDir>
#include <QStandardPaths>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#endif

namespace tarvo {

#if defined(Q_OS_WIN)

namespace {

// The console's output code page before the program set UTF-8, 0 while it is unchanged.
UINT savedConsoleOutputCodePage = 0;

void restoreConsoleOutputCodePage()
{
    SetConsoleOutputCP(savedConsoleOutputCodePage);
}

} // namespace

QString userWorkingFolder()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                   .filePath(QStringLiteral("Tarvo"));
    QDir().mkpath(folder);
    return folder;
}

QString configurationFolder()
{
    const QString named = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void useStandardStreamsAsBytes()
{
    bool console = false;
    for (const int fd : {0, 1, 2}) {
        _setmode(fd, _O_BINARY);
        DWORD mode = 0;
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        console = console || (fd != 0 && GetConsoleMode(handle, &mode));
    }
    if (console && savedConsoleOutputCodePage == 0 && GetConsoleOutputCP() != CP_UTF8) {
        savedConsoleOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleOutputCodePage);
    }
}

#else

QString userWorkingFolder()
{
    return QDir::homePath();
}

QString configurationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void useStandardStreamsAsBytes() { }

#endif

} // namespace tarvo
