// Saving a whole file safely: the old file is replaced only once the new one is complete, so a
// failed write (a full disk, a removed folder) never leaves a truncated or empty file.
//
// The new text goes to a temporary file beside the old one, which is renamed over it once whole
// and on its disk. Every temporary file of the program is named by temporaryPathFor, in a form
// that no one gives a file of their own, and only a file of exactly that form is ever taken for
// one (isTemporaryOf): a file the user keeps beside the program, whatever its name, is never
// removed. While one exists, a request to end the program (SIGINT, SIGTERM, SIGHUP) waits until
// the save is done, and then ends it as it would have. A save killed outright leaves the file,
// which removeStaleTemporaries takes away later.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <chrono>

class QFile;
class QIODevice;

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

// What a save does with a symbolic link at its path.
enum class AtLink {
    SaveTarget, // saves the file the link points to (made where it is missing); the link stays
    Replace,    // replaces the link itself: nothing is written where it points
};

// Why what is at path is neither read nor replaced: it is no regular file. The path is shown as
// showntext.h says.
QString notRegularFile(const QString &path);

// Writes bytes as the file at path. Anything at path that is not a regular file (a link is
// followed, unless atLink replaces it) is left as it is, and the save fails.
//
// In place, where the folder takes no new file (so no temporary file can be made beside the
// old one) but the file itself may be written, the file is never truncated first. New bytes
// longer than the old are given their room first, as zero bytes after the old ones; then the
// new bytes go over the old from the start, in one write, and only then is an old tail beyond
// the new end cut. So at every moment the file holds the old bytes whole (with zero bytes after
// them), or the new bytes whole (with the rest of the old ones after them until that is cut),
// never less: a text that marks its own end is read whole at every moment. A failure to give
// the room leaves the old file as it was.
WriteOutcome saveWholeFile(const QString &path, const QByteArray &bytes,
                           InPlace inPlace = InPlace::Never, AtLink atLink = AtLink::SaveTarget);

// Copies what is left to read of from, to its end, to the file at to, whole: to is replaced
// only once the copy is complete, as by saveWholeFile.
WriteOutcome copyWholeFile(QFile &from, const QString &to, AtLink atLink = AtLink::SaveTarget);

// A new name for a temporary file of a save of path, beside it: its name after a dot, then
// ".tarvo-", six letters or digits, and ".tmp", as ".default.txt.tarvo-AbCdEf.tmp" for
// default.txt. The dot hides it where the platform hides dot files.
QString temporaryPathFor(const QString &path);

// Whether name is one that temporaryPathFor gives a temporary file of the file named target,
// exactly: "default.txt.AbCdEf" or "default.txt.backup" is not.
bool isTemporaryOf(const QString &name, const QString &target);

// How long ago the temporary file of a save must have been written last to be taken for one
// that a save cut off left behind: a save takes a moment, so one under way, by this program or
// another in the same folder, is far younger.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

// Removes the temporary files that saves of path left behind: the files beside it whose names
// isTemporaryOf it, that are regular files (no link), the user's own, and last written more
// than kStaleTemporaryAge before now. Nothing else is ever removed. Gives how many it removed.
int removeStaleTemporaries(const QString &path,
                           const QDateTime &now = QDateTime::currentDateTimeUtc());

// Writes all of bytes to device, in as many writes as it takes: a write may stop short without
// a reason (a disk that fills up takes part of it), and the next one then says why it cannot
// go on. False at the first write that fails; the device's errorString() gives its reason.
bool writeWhole(QIODevice &device, QByteArrayView bytes);

} // namespace tarvo
