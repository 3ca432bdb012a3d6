#include "safesave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvo {

namespace {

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
    return QCoreApplication::translate("SafeSave", "%1 is not a regular file").arg(path);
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
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }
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
