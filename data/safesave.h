// Saving a whole file safely: the old file is replaced only once the new one is complete, so a
// failed write (a full disk, a removed folder) never leaves a truncated or empty file.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

struct WriteOutcome
{
    bool ok = false;
    QString error; // the system's reason, empty when ok
};

enum class InPlace {
    Never,          // fail where no new file can be made beside the old one
    WhereNoNewFile, // write the old file in place where its folder takes no new file
};

// Why what is at path is neither read nor replaced: it is no regular file.
QString notRegularFile(const QString &path);

// Writes bytes as the file at path. Anything at path that is not a regular file (a link is
// followed) is left as it is, and the save fails.
WriteOutcome saveWholeFile(const QString &path, const QByteArray &bytes,
                           InPlace inPlace = InPlace::Never);

} // namespace tarvo
