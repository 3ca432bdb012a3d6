// Files for the Qt tests: whole contents read and written without the program's own code.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Skips the rest of a Qt test where the system has not the POSIX trick it needs, naming it:
// Windows has no named pipes or devices in its file system, no file-size limit (setrlimit), no
// other user to become (setuid), no tmpfs, no fork and no signals. Code after it that calls
// POSIX itself stands in #if defined(Q_OS_UNIX).
#if defined(Q_OS_UNIX)
#define TARVO_SKIP_WITHOUT_POSIX(trick) static_cast<void>(0)
#else
#define TARVO_SKIP_WITHOUT_POSIX(trick) QSKIP("needs " trick ", which only POSIX systems have")
#endif

// Skips the rest of a Qt test that runs a program of the build machine (lupdate, poppler's
// tools) where the test was built for another system (TARVO_NO_HOST_TOOLS: the tests for
// Windows, run under wine), naming the program.
#if defined(TARVO_NO_HOST_TOOLS)
#define TARVO_SKIP_WITHOUT_HOST_TOOLS(tool) \
    QSKIP("runs " tool " of the build machine, which a test built for Windows cannot start")
#else
#define TARVO_SKIP_WITHOUT_HOST_TOOLS(tool) static_cast<void>(0)
#endif

namespace tarvo::test {

// The bytes of the file at path, or none when it cannot be read.
QByteArray readAll(const QString &path);

// Replaces the file at path with bytes; false when that fails.
bool writeAll(const QString &path, const QByteArray &bytes);

// Things that may stand where a file should and are no regular file: a named pipe, a link to
// a device that never ends and one to a device that takes any write. Adds the column "kind"
// and a row for each to the table of a _data function. POSIX only: elsewhere nothing is made.
void addNotAFileRows();

// Makes a thing of that kind at path; false when that fails.
bool makeNotAFile(const QString &kind, const QString &path);

// Whether the thing of that kind is at path still as it was made.
bool isNotAFileAsMade(const QString &kind, const QString &path);

// While it lives, no file this process writes grows past a given size: a write beyond it fails
// as it does on a full disk (the signal of such a write is ignored meanwhile). POSIX only:
// elsewhere it is never set.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    unsigned long long m_saved = 0;
    bool m_set = false;
};

// A test case's own folders: an empty working folder it runs in, and an empty settings folder
// that XDG_CONFIG_HOME names (the program keeps tarvo/tarvo.conf there), so that no case sees
// another's default.txt or settings.
class CaseFolders
{
public:
    // Makes both folders and enters the working one; false when that fails.
    bool enter();
    // Goes back to the folder the case started in and removes both.
    void leave();
    // The settings folder, as XDG_CONFIG_HOME names it.
    QString settingsPath() const { return m_settings ? m_settings->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<QTemporaryDir> m_settings;
    QString m_previous;
};

} // namespace tarvo::test
