// Files for the Qt tests: whole contents read and written without the program's own code.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::test {

// The bytes of the file at path, or none when it cannot be read.
QByteArray readAll(const QString &path);

// Replaces the file at path with bytes; false when that fails.
bool writeAll(const QString &path, const QByteArray &bytes);

// Things that may stand where a file should and are no regular file: a named pipe, a link to
// a device that never ends and one to a device that takes any write. Adds the column "kind"
// and a row for each to the table of a _data function.
void addNotAFileRows();

// Makes a thing of that kind at path; false when that fails.
bool makeNotAFile(const QString &kind, const QString &path);

// Whether the thing of that kind is at path still as it was made.
bool isNotAFileAsMade(const QString &kind, const QString &path);

// While it lives, no file this process writes grows past a given size: a write beyond it fails
// as it does on a full disk (the signal of such a write is ignored meanwhile).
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

} // namespace tarvo::test
