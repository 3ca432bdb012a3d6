#include "safesave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tarvo {

QString notRegularFile(const QString &path)
{
    return QStringLiteral("%1 is not a regular file").arg(path);
}

WriteOutcome saveWholeFile(const QString &path, const QByteArray &bytes, InPlace inPlace)
{
    WriteOutcome outcome;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == InPlace::WhereNoNewFile);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = file.errorString();
        return outcome;
    }
    // The write only fills a buffer; a full disk shows when it is flushed.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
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
