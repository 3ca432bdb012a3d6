/*
 * Reads and writes whole files for the tests, gives a case its own folders, and sets up targets
 * and limits that make saving hard. enter() and leave() work as a pair around a case, changing the
 * working folder and environment of the whole process. FileSizeLimit is process-wide too, from its
 * constructor to its destructor. Outside Unix the special files and the limit are stubs that
 * report failure.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

namespace tarvo::test {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Flushed here so that an error held back by the buffer still turns the result false.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

bool CaseFolders::enter()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QTemporaryDir>();
    if (!m_work->isValid() || !m_settings->isValid())
        return false;
    m_previous = QDir::currentPath();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
    return QDir::setCurrent(m_work->path());
}

void CaseFolders::leave()
{
    // Empty when enter() failed before noting the folder, so there is nothing to go back to.
    if (!m_previous.isEmpty())
        QDir::setCurrent(m_previous);
    m_work.reset();
    m_settings.reset();
}

void addNotAFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << QStringLiteral("fifo");
    QTest::newRow("link to an endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("link to a device that takes any write") << QStringLiteral("/dev/null");
}

#if defined(Q_OS_UNIX)

bool makeNotAFile(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("fifo"))
        return mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
    return QFile::link(kind, path);
}

bool isNotAFileAsMade(const QString &kind, const QString &path)
{
    struct stat st
    {
    };
    // lstat looks at the link itself, where stat would follow it to the device.
    if (lstat(path.toLocal8Bit().constData(), &st) != 0)
        return false;
    if (kind == QLatin1String("fifo"))
        return S_ISFIFO(st.st_mode);
    return S_ISLNK(st.st_mode) && QFileInfo(path).symLinkTarget() == kind;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_saved = limit.rlim_cur;
    // Ignored before the limit drops: by default this signal ends the process instead of letting
    // the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the destructor may raise it again without privileges.
    limit.rlim_cur = rlim_t(bytes);
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_saved);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

#else

bool makeNotAFile(const QString &, const QString &)
{
    return false;
}

bool isNotAFileAsMade(const QString &, const QString &)
{
    return false;
}

FileSizeLimit::FileSizeLimit(qint64) { }

FileSizeLimit::~FileSizeLimit() { }

#endif

} // namespace tarvo::test
