/*
 * Answers the program's system-dependent questions through one set of functions, built in a
 * Windows or a POSIX version; the path test and the lookup of installed documents are common to
 * both. On Windows three pieces of state link calls: the saved console code page, which an exit
 * handler puts back; the flag that lets forgetWindowPlatform() undo only what
 * chooseWindowPlatform() did; and the numbering of system menu commands, which
 * setSystemMenuEntries() writes and chosenSystemMenuEntry() reverses. Elsewhere several of these
 * functions do nothing, so callers need no conditions of their own.
 */
#include "data/platform.h"

#include "data/version.h"

#include <QCoreApplication>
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

namespace {

// Whether path is folder or lies inside it, both absolute.
bool isInside(const QString &path, const QString &folder, Qt::CaseSensitivity sensitivity)
{
    // Both paths are brought to forward slashes without "." or ".." parts, since they are then
    // compared as plain text; symbolic links are not resolved.
    const QString inner = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString outer = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (inner.compare(outer, sensitivity) == 0)
        return true;
    // The closing slash keeps a sibling out: "/opt/tarvo2" starts with "/opt/tarvo" but not with
    // "/opt/tarvo/". A root such as "/" or "C:/" has its slash already.
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer, sensitivity);
}

// The installed document of that name, found from the program's folder as the installation lays
// them out (CMake), or empty where there is none.
QString installedDocument(const QString &name)
{
    const QFileInfo file(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(TARVO_MANUAL_FROM_PROGRAM "/") + name));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

} // namespace

QString installedManual(bool indonesian)
{
    return installedDocument(indonesian ? QStringLiteral(TARVO_MANUAL_ID)
                                        : QStringLiteral(TARVO_MANUAL_EN));
}

QString installedLicence()
{
    return installedDocument(QStringLiteral("LICENSE"));
}

#if defined(Q_OS_WIN)

namespace {

// The console's output code page before the program set UTF-8, 0 while it is unchanged.
UINT savedConsoleOutputCodePage = 0;

// Runs from atexit, registered only once a code page has been saved, so it does not set 0.
void restoreConsoleOutputCodePage()
{
    SetConsoleOutputCP(savedConsoleOutputCodePage);
}

// The window's platform and font engine, and whether chooseWindowPlatform put it in place.
constexpr const char *kWindowPlatform = "windows:fontengine=freetype";
bool windowPlatformChosen = false;

// The commands of the program's entries in a system menu: Windows keeps the four low bits of
// WM_SYSCOMMAND's for itself, and its own commands start at 0xF000.
constexpr UINT kFirstSystemMenuCommand = 0x1000;
constexpr UINT kSystemMenuCommandStep = 16;

// Command 1 becomes 0x1010 and command 2 0x1020, leaving the low four bits clear. The largest
// command that stays below the system's own is 3583, which gives 0xEFF0.
UINT systemMenuCommand(int command)
{
    return kFirstSystemMenuCommand + UINT(command) * kSystemMenuCommandStep;
}

void appendSystemMenuEntries(HMENU menu, const QList<SystemMenuEntry> &entries)
{
    for (const SystemMenuEntry &entry : entries) {
        const std::wstring text = entry.text.toStdWString();
        UINT flags = MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED)
                | (entry.enabled ? MF_ENABLED : MF_GRAYED);
        UINT_PTR item = systemMenuCommand(entry.command);
        // With MF_POPUP the item is the submenu's handle instead of a command, so an entry with a
        // submenu is never reported as chosen. Once appended, the submenu belongs to its parent
        // menu and is destroyed with it.
        if (!entry.submenu.isEmpty()) {
            HMENU submenu = CreatePopupMenu();
            appendSystemMenuEntries(submenu, entry.submenu);
            flags |= MF_POPUP;
            item = reinterpret_cast<UINT_PTR>(submenu);
        }
        AppendMenuW(menu, flags, item, text.c_str());
    }
}

} // namespace

QString userWorkingFolder()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                   .filePath(QStringLiteral("Tarvo"));
    QDir().mkpath(folder);
    return folder;
}

bool worksInUserFolder(bool home, const QString &current, const QString &programFolder)
{
    return home || isInside(current, programFolder, Qt::CaseInsensitive);
}

QString configurationFolder()
{
    const QString named = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is passed over, as it would name a different folder with each working
    // folder.
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool renameOver(const QString &from, const QString &to, QString &error)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy,
    // which would not be a single step.
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = qt_error_string(int(GetLastError()));
    return false;
}

void syncToDisk(QFileDevice &file)
{
    // The handle is -1 while the file is not open, and then there is nothing to commit.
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
        // Standard input does not count, because only the output code page is changed below.
        console = console || (fd != 0 && GetConsoleMode(handle, &mode));
    }
    // A saved page means an earlier call made the change already; the test keeps the exit handler
    // from being registered twice.
    if (console && savedConsoleOutputCodePage == 0 && GetConsoleOutputCP() != CP_UTF8) {
        savedConsoleOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleOutputCodePage);
    }
}

void chooseWindowPlatform(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Both forms count, the value in the next argument ("-platform offscreen") or after an equals
    // sign.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" || argument.startsWith("-platform=")
            || argument.startsWith("--platform="))
            return;
    }
    // Qt reads this variable while the QApplication is constructed, so setting it later has no
    // effect.
    qputenv("QT_QPA_PLATFORM", kWindowPlatform);
    windowPlatformChosen = true;
}

void forgetWindowPlatform()
{
    // A value that was changed since is someone else's choice and stays in the environment.
    if (windowPlatformChosen && qgetenv("QT_QPA_PLATFORM") == kWindowPlatform)
        qunsetenv("QT_QPA_PLATFORM");
    windowPlatformChosen = false;
}

bool standardErrorIsShown()
{
    DWORD mode = 0;
    // The call fails for a file or a pipe, so a redirected standard error counts as not shown.
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void markRunning()
{
    // Held until the process ends, when Windows closes it.
    CreateMutexW(nullptr, FALSE, QString::fromLatin1(kApplicationId).toStdWString().c_str());
}

void setSystemMenuEntries(quintptr window, const QList<SystemMenuEntry> &entries)
{
    const auto hwnd = reinterpret_cast<HWND>(window);
    // The system's own menu afresh, then the program's entries after it.
    GetSystemMenu(hwnd, TRUE);
    // The call with TRUE only resets the menu and returns no handle; this one fetches the window's
    // own copy, which may be changed.
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    // With no entries the menu is left as the system made it, without a trailing separator.
    if (!menu || entries.isEmpty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    appendSystemMenuEntries(menu, entries);
}

int chosenSystemMenuEntry(const QByteArray &eventType, const void *message)
{
    if (eventType != "windows_generic_MSG" || !message)
        return 0;
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_SYSCOMMAND)
        return 0;
    // Windows may set the low four bits, so they are cleared before comparing: 0x1013 becomes
    // 0x1010, which gives command 1.
    const UINT command = UINT(msg->wParam) & 0xFFF0u;
    // The lower bound is command 1, since 0x1000 would give 0, the answer for no entry.
    if (command < systemMenuCommand(1) || command >= 0xF000u)
        return 0;
    return int((command - kFirstSystemMenuCommand) / kSystemMenuCommandStep);
}

#else

QString userWorkingFolder()
{
    return QDir::homePath();
}

bool worksInUserFolder(bool home, const QString &current, const QString &programFolder)
{
    return home || isInside(current, programFolder, Qt::CaseSensitive);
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
    // The effective user is compared, as it is the one that owns the files the process creates.
    return info.ownerId() == geteuid();
}

void chooseWindowPlatform(int, char **) { }

void forgetWindowPlatform() { }

bool standardErrorIsShown()
{
    return isatty(STDERR_FILENO) != 0;
}

void markRunning() { }

void setSystemMenuEntries(quintptr, const QList<SystemMenuEntry> &) { }

int chosenSystemMenuEntry(const QByteArray &, const void *)
{
    return 0;
}

#endif

} // namespace tarvo
