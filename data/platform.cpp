#include "data/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#else
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

bool renameOver(const QString &from, const QString &to, QString &error)
{
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = qt_error_string(int(GetLastError()));
    return false;
}

void syncToDisk(QFileDevice &file)
{
    if (file.handle() >= 0)
        _commit(file.handle());
}

bool isOwnedByUser(const QFileInfo &)
{
    return true;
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

bool renameOver(const QString &from, const QString &to, QString &error)
{
    // The C library's rename replaces what is at to, as POSIX says.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = qt_error_string(errno);
    return false;
}

void syncToDisk(QFileDevice &file)
{
    if (file.handle() >= 0)
        fsync(file.handle());
}

bool isOwnedByUser(const QFileInfo &info)
{
    return info.ownerId() == geteuid();
}

#endif

} // namespace tarvo
