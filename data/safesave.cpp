#include "data/safesave.h"

#include "data/showntext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <csignal>

namespace tarvo {

namespace {

// How many letters or digits QSaveFile puts, after a dot, after the name of its temporary file.
constexpr qsizetype kTemporaryMarkLength = 6;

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

// Whether name is that of a temporary file of a save of the file named target.
bool isTemporaryOf(const QString &name, const QString &target)
{
    if (name.size() != target.size() + 1 + kTemporaryMarkLength || !name.startsWith(target)
        || name.at(target.size()) != u'.')
        return false;
    const QStringView mark = QStringView(name).sliced(target.size() + 1);
    return std::all_of(mark.begin(), mark.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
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

WriteOutcome copyWholeFile(const QString &from, const QString &to)
{
    WriteOutcome outcome;
    const QFileInfo info(from);
    if (!info.isFile()) {
        outcome.error = notRegularFile(from);
        return outcome;
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        outcome.error = in.errorString();
        return outcome;
    }
    if (QFileInfo(to).exists() && !QFileInfo(to).isFile()) {
        outcome.error = notRegularFile(to);
        return outcome;
    }
    const HeldTermination held;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        outcome.error = out.errorString();
        return outcome;
    }
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError) {
            outcome.error = in.errorString();
            out.cancelWriting();
            return outcome;
        }
        if (chunk.isEmpty())
            break;
        if (!writeWhole(out, chunk)) {
            outcome.error = out.errorString();
            out.cancelWriting();
            return outcome;
        }
    }
    if (!out.commit()) {
        outcome.error = out.errorString();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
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
        if (isTemporaryOf(entry.fileName(), name) && entry.lastModified() < before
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

WriteOutcome saveWholeFile(const QString &path, const QByteArray &bytes, InPlace inPlace)
{
    WriteOutcome outcome;
    // An empty name names no file; said as the C library says it, for Qt on Windows only warns
    // of it and tells "No error".
    if (path.isEmpty()) {
        outcome.error = QStringLiteral("No such file or directory");
        return outcome;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }
    const HeldTermination held;
    // Unbuffered, so that every write reaches the file at once and a failed one says why.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No temporary file could be made beside a file that may be written.
        if (inPlace == InPlace::WhereNoNewFile && info.exists() && info.isWritable())
            return writeInPlace(path, bytes);
        outcome.error = file.errorString();
        return outcome;
    }
    if (!writeWhole(file, bytes)) {
        outcome.error = file.errorString();
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit()) {
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace tarvo
