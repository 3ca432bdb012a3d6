#include "data/inputfile.h"

#include "report/inputtext.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <utility>

namespace tarvo {

namespace {

// How many times more a file is read at most, until two reads agree.
constexpr int kRereads = 3;

} // namespace

ReadOutcome readInputFile(const QString &path, SectionData &section)
{
    ReadOutcome outcome;
    const QFileInfo info(path);
    if (!info.exists()) {
        outcome.missing = true;
        outcome.error = QStringLiteral("%1 does not exist").arg(path);
        return outcome;
    }
    // A pipe would block the open, and a device may never end.
    if (!info.isFile()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return outcome;
    }
    if (file.isSequential()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }

    // One byte more than the limit tells whether the file goes on past it. In one read, not
    // by the size the file told a moment before: a file written in place may grow in between
    // (and some, under /proc, say 0). A save in place under way at the very moment of a read
    // may show it its new text over part of the old one, so the file is read until two reads
    // agree, a few times at most.
    QByteArray bytes = file.read(kReadLimit + 1);
    for (int again = 0; again < kRereads && file.error() == QFileDevice::NoError; ++again) {
        if (!file.seek(0))
            break;
        QByteArray next = file.read(kReadLimit + 1);
        if (next == bytes)
            break;
        bytes = std::move(next);
    }
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return outcome;
    }
    const bool cutShort = bytes.size() > kReadLimit;
    const qsizetype kept = cutShort ? kReadLimit : bytes.size();
    ReadOutcome read = readInputText(std::string_view(bytes.constData(), std::size_t(kept)),
                                     section, path, cutShort);
    read.text = {bytes, cutShort, file.size(), QFileInfo(file).lastModified()};
    return read;
}

ReadOutcome readInputText(std::string_view text, SectionData &section, const QString &name,
                          bool cutShort)
{
    const InputTextRead read = readInputsFromText(text, section, cutShort);
    ReadOutcome outcome;
    outcome.readable = true;
    outcome.ok = read.ok;
    outcome.empty = read.empty;
    outcome.valuesRead = read.valuesRead;
    outcome.whole = read.whole;
    if (read.empty) {
        outcome.error = QStringLiteral("%1 is empty").arg(name);
    } else if (!read.ok) {
        outcome.error = cutShort ? QStringLiteral("%1 gives %2 of %3 values in its first %4")
                                           .arg(name)
                                           .arg(outcome.valuesRead)
                                           .arg(kInputCount)
                                           .arg(QLocale::c().formattedDataSize(kReadLimit, 0))
                                 : QStringLiteral("%1 ends after %2 of %3 values")
                                           .arg(name)
                                           .arg(outcome.valuesRead)
                                           .arg(kInputCount);
    }
    return outcome;
}

WriteOutcome writeInputFile(const QString &path, const SectionData &section)
{
    const QByteArray text = QByteArray::fromStdString(inputFileText(section));
    // A file that holds the text already is left as it is: the values are on the disk, and
    // rewriting them would only wait for the disk (the start writes the values it has just
    // read).
    if (const QFileInfo info(path); info.isFile() && info.size() == text.size()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
            && file.read(text.size() + 1) == text)
            return {.ok = true, .error = {}};
    }
    // A file the user may write, in a folder that takes no new file, is written in place.
    return saveWholeFile(path, text, InPlace::WhereNoNewFile);
}

KeepOutcome keepReadText(const QString &path, const ReadText &read)
{
    KeepOutcome outcome;
    const QString backup = path + QLatin1String(kBackupSuffix);
    // The file as it is now, read as readInputFile read it.
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential()) {
        outcome.changed = true;
        return outcome;
    }
    const QByteArray now = file.read(kReadLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return outcome;
    }
    if (now != read.bytes
        || (read.cutShort && (file.size() != read.size || info.lastModified() != read.modified))) {
        outcome.changed = true;
        return outcome;
    }
    WriteOutcome written;
    if (!read.cutShort) {
        written = saveWholeFile(backup, read.bytes, InPlace::Never, AtLink::Replace);
    } else if (file.seek(0)) {
        written = copyWholeFile(file, backup, AtLink::Replace);
    } else {
        written.error = file.errorString();
    }
    outcome.ok = written.ok;
    outcome.error = written.error;
    return outcome;
}

ReadOutcome bacaData(SectionData &section)
{
    return readInputFile(QString::fromLatin1(kInputFileName), section);
}

WriteOutcome saveData(const SectionData &section)
{
    return writeInputFile(QString::fromLatin1(kInputFileName), section);
}

KeepOutcome keepReadData(const ReadText &read)
{
    return keepReadText(QString::fromLatin1(kInputFileName), read);
}

} // namespace tarvo
