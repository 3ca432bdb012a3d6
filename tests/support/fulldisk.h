// A full disk for the Qt tests: a small tmpfs of its own, mounted over a temporary folder and
// filled up. Mounting takes root (CI runs as root) and Linux; where it cannot be done, isFull()
// says so and the test skips what needs it.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tarvo::test {

class FullDisk
{
public:
    // A disk with freeBytes left (rounded to its pages), 0 for none at all.
    explicit FullDisk(qint64 freeBytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Whether the disk could be made and filled.
    bool isFull() const { return m_full; }
    // A path in a folder of the disk that holds nothing else.
    QString filePath(const QString &name) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_full = false;
};

} // namespace tarvo::test
