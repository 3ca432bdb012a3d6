#include "fulldisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#endif

namespace tarvo::test {

namespace {

// The size of the disk, bytes.
constexpr qint64 kDiskBytes = 256 * 1024;

} // namespace

FullDisk::FullDisk([[maybe_unused]] qint64 freeBytes)
{
#if defined(Q_OS_LINUX)
    if (!m_dir.isValid())
        return;
    const QByteArray where = m_dir.path().toLocal8Bit();
    const QByteArray options = "size=" + QByteArray::number(kDiskBytes) + ",mode=0777";
    if (mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0)
        return;
    m_mounted = true;
    if (!QDir(m_dir.path()).mkdir(QStringLiteral("files")))
        return;
    // Filled to the last block beside the folder of the test's files, then the free bytes
    // given back.
    QFile filler(m_dir.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
    m_full = freeBytes <= 0 || filler.resize(filler.size() - freeBytes);
#endif
}

FullDisk::~FullDisk()
{
#if defined(Q_OS_LINUX)
    if (m_mounted)
        umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
#endif
}

QString FullDisk::filePath(const QString &name) const
{
    return m_dir.filePath(QStringLiteral("files/") + name);
}

} // namespace tarvo::test
