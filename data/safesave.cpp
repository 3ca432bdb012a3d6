#include "data/safesave.h"

#include "data/platform.h"
#include "data/showntext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <csignal>

namespace tarvo {

namespace {

// The requests to end the program that wait while a temporary file exists.
constexpr std::array kHeldSignals{
        SIGINT,
        SIGTERM,
#ifdef SIGHUP
        SIGHUP,
#endif
};

// The request that came while they were held, or 0.
volatile std::sig_atomic_t heldSignal = 0;

void holdSignal(int signal)
{
    heldSignal = signal;
}

// While it lives, the requests to end the program that would end it at once (those at their
// default action) wait; at its end the first that came ends it. Requests that are ignored, or
// that the program handles itself, are left as they are.
class HeldTermination
{
public:
    HeldTermination()
    {
        heldSignal = 0;
        for (std::size_t i = 0; i < kHeldSignals.size(); ++i) {
            const auto previous = std::signal(kHeldSignals[i], holdSignal);
            m_held[i] = previous == SIG_DFL;
            if (!m_held[i] && previous != SIG_ERR)
                std::signal(kHeldSignals[i], previous);
        }
    }
    ~HeldTermination()
    {
        for (std::size_t i = 0; i < kHeldSignals.size(); ++i) {
            if (m_held[i])
                std::signal(kHeldSignals[i], SIG_DFL);
        }
        if (const int signal = heldSignal; signal != 0)
            std::raise(signal);
    }
    HeldTermination(const HeldTermination &) = delete;
    HeldTermination &operator=(const HeldTermination &) = delete;

private:
    std::array<bool, kHeldSignals.size()> m_held{};
};

// The parts of a temporary file's name around the name of its file and around its mark.
constexpr QLatin1String kTemporaryStart(".");
constexpr QLatin1String kTemporaryMiddle(".tarvo-");
constexpr QLatin1String kTemporaryEnd(".tmp");
// How many letters or digits the mark of a temporary file's name has.
constexpr qsizetype kTemporaryMarkLength = 6;
constexpr QLatin1String
        kMarkCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
// How many names a new temporary file tries before it gives up: another save's file may hold one.
constexpr int kTemporaryNameTries = 16;

// The name of the temporary file of a save of the file named target, with mark in it.
QString temporaryName(const QString &target, QStringView mark)
{
    return kTemporaryStart + target + kTemporaryMiddle + mark.toString() + kTemporaryEnd;
}

// The file a save of path writes: the one a chain of links at path ends in, even where it is
// missing; path itself where it is no link, or the chain goes round.
QString savedFileOf(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink(); ++depth) {
        if (depth == 128)
            return path;
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

// A file written under a name of temporaryPathFor beside the file it is to replace, and renamed
// over it once whole (commit); removed where it is not.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &target) : m_target(target) { }
    ~ReplacingFile() { cancel(); }
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Makes the temporary file, with the permissions of the file it replaces, or those of a new
    // file. False where it cannot be made: error() says why.
    bool open()
    {
        const QFileInfo old(m_target);
        const bool replaces = old.isFile() && !old.isSymLink();
        // Only the user may read it until it has the old file's permissions.
        const QFile::Permissions permissions = replaces
                ? QFile::ReadOwner | QFile::WriteOwner
                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                        | QFile::ReadOther | QFile::WriteOther;
        for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
            m_file.setFileName(temporaryPathFor(m_target));
            // Unbuffered, so that every write reaches the file at once and a failed one says why.
            if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                            permissions)) {
                if (replaces)
                    m_file.setPermissions(old.permissions());
                return true;
            }
            m_error = m_file.errorString();
            if (!QFileInfo::exists(m_file.fileName()))
                return false;
        }
        return false;
    }

    QFile &file() { return m_file; }
    QString error() const { return m_error; }

    // Puts the file whole on its disk and renames it over the file it replaces.
    bool commit()
    {
        syncToDisk(m_file);
        m_file.close();
        if (m_file.error() != QFileDevice::NoError) {
            m_error = m_file.errorString();
            cancel();
            return false;
        }
        if (!renameOver(m_file.fileName(), m_target, m_error)) {
            cancel();
            return false;
        }
        m_file.setFileName(QString());
        return true;
    }

    // Removes the temporary file, when there is one.
    void cancel()
    {
        if (m_file.fileName().isEmpty())
            return;
        m_file.close();
        QFile::remove(m_file.fileName());
        m_file.setFileName(QString());
    }

private:
    QString m_target;
    QFile m_file;
    QString m_error;
};

// The file a save of path with atLink writes, or why it writes none: anything there that is no
// regular file (a link is followed unless atLink replaces it) is left as it is.
QString fileToSave(const QString &path, AtLink atLink, QString &error)
{
    const QFileInfo info(path);
    if (atLink == AtLink::Replace && info.isSymLink())
        return path;
    if (info.exists() && !info.isFile()) {
        error = notRegularFile(path);
        return {};
    }
    return atLink == AtLink::SaveTarget ? savedFileOf(path) : path;
}

// Writes bytes over the file at path without truncating it first (see saveWholeFile).
WriteOutcome writeInPlace(const QString &path, const QByteArray &bytes)
{
    WriteOutcome outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        outcome.error = file.errorString();
        return outcome;
    }
    const qint64 oldSize = file.size();
    const qint64 newSize = bytes.size();
    // Made as long as the new text first, by zero bytes after the old one: a value the old text
    // ends in reads as it did with them after it, and the new text then goes into blocks the
    // file holds already, which no full disk refuses.
    if (newSize > oldSize) {
        if (!file.seek(oldSize) || !writeWhole(file, QByteArray(newSize - oldSize, '\0'))) {
            outcome.error = file.errorString();
            file.resize(oldSize);
            return outcome;
        }
    }
    if (!file.seek(0) || !writeWhole(file, bytes)) {
        outcome.error = file.errorString();
        return outcome;
    }
    if (newSize < oldSize && !file.resize(newSize)) {
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace

QString notRegularFile(const QString &path)
{
    return QCoreApplication::translate("SafeSave", "%1 is not a regular file").arg(shownPath(path));
}

WriteOutcome copyWholeFile(QFile &from, const QString &to, AtLink atLink)
{
    WriteOutcome outcome;
    const QString target = fileToSave(to, atLink, outcome.error);
    if (target.isEmpty())
        return outcome;
    const HeldTermination held;
    ReplacingFile out(target);
    if (!out.open()) {
        outcome.error = out.error();
        return outcome;
    }
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray chunk = from.read(kChunk);
        if (from.error() != QFileDevice::NoError) {
            outcome.error = from.errorString();
            return outcome;
        }
        if (chunk.isEmpty())
            break;
        if (!writeWhole(out.file(), chunk)) {
            outcome.error = out.file().errorString();
            return outcome;
        }
    }
    if (!out.commit()) {
        outcome.error = out.error();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

QString temporaryPathFor(const QString &path)
{
    QString mark(kTemporaryMarkLength, Qt::Uninitialized);
    for (QChar &c : mark)
        c = QLatin1Char(
                kMarkCharacters[QRandomGenerator::global()->bounded(int(kMarkCharacters.size()))]);
    const QFileInfo file(path);
    return file.dir().filePath(temporaryName(file.fileName(), mark));
}

bool isTemporaryOf(const QString &name, const QString &target)
{
    const qsizetype markAt = kTemporaryStart.size() + target.size() + kTemporaryMiddle.size();
    if (name.size() != markAt + kTemporaryMarkLength + kTemporaryEnd.size())
        return false;
    const QStringView mark = QStringView(name).sliced(markAt, kTemporaryMarkLength);
    return std::all_of(mark.begin(), mark.end(),
                       [](QChar c) { return c.unicode() < 0x80 && kMarkCharacters.contains(c); })
            && name == temporaryName(target, mark);
}

int removeStaleTemporaries(const QString &path, const QDateTime &now)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    const QDateTime before = now.addDuration(-kStaleTemporaryAge);
    int removed = 0;
    const QFileInfoList entries = target.absoluteDir().entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (isTemporaryOf(entry.fileName(), name) && entry.isFile() && !entry.isSymLink()
            && isOwnedByUser(entry) && entry.lastModified() < before
            && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool writeWhole(QIODevice &device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

WriteOutcome saveWholeFile(const QString &path, const QByteArray &bytes, InPlace inPlace,
                           AtLink atLink)
{
    WriteOutcome outcome;
    // An empty name names no file; said as the C library says it, for Qt on Windows only warns
    // of it and tells "No error".
    if (path.isEmpty()) {
        outcome.error = QStringLiteral("No such file or directory");
        return outcome;
    }
    const QString target = fileToSave(path, atLink, outcome.error);
    if (target.isEmpty())
        return outcome;
    const HeldTermination held;
    ReplacingFile file(target);
    if (!file.open()) {
        // No temporary file could be made beside a file that may be written.
        const QFileInfo old(target);
        if (inPlace == InPlace::WhereNoNewFile && old.isFile() && old.isWritable())
            return writeInPlace(target, bytes);
        outcome.error = file.error();
        return outcome;
    }
    if (!writeWhole(file.file(), bytes)) {
        outcome.error = file.file().errorString();
        return outcome;
    }
    if (!file.commit()) {
        outcome.error = file.error();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace tarvo
