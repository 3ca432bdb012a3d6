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
    return readInputText(std::string_view(bytes.constData(), std::size_t(kept)), section, path,
                         cutShort);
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
    // A file the user may write, in a folder that takes no new file, is written in place.
    return saveWholeFile(path, QByteArray::fromStdString(inputFileText(section)),
                         InPlace::WhereNoNewFile);
}

WriteOutcome backUpInputFile(const QString &path)
{
    return copyWholeFile(path, path + QLatin1String(kBackupSuffix));
}

ReadOutcome bacaData(SectionData &section)
{
    return readInputFile(QString::fromLatin1(kInputFileName), section);
}

WriteOutcome saveData(const SectionData &section)
{
    return writeInputFile(QString::fromLatin1(kInputFileName), section);
}

WriteOutcome backUpData()
{
    return backUpInputFile(QString::fromLatin1(kInputFileName));
}

} // namespace tarvo
