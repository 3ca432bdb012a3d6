// Files for the Qt tests: whole contents read and written without the program's own code.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::test {

// The bytes of the file at path, or none when it cannot be read.
QByteArray readAll(const QString &path);

// Replaces the file at path with bytes; false when that fails.
bool writeAll(const QString &path, const QByteArray &bytes);

} // namespace tarvo::test
