/*
 * Reads and writes whole files through QFile; a write succeeds only when every byte was taken and
 * flushed.
 */
#include "files.h"

#include <QFile>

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
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace tarvo::test
