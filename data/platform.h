// What differs between the systems the programs run on, kept in this one place: the folder
// `tarvo --home` works in, how the standard streams carry text, and how a file is renamed over
// another, made durable and told to be the user's own.
#pragma once

#include <QString>

class QFileDevice;
class QFileInfo;

namespace tarvo {

// The user's own folder for default.txt, which `tarvo --home` (its menu entry or Start-menu
// shortcut) works in: the home folder; on Windows, whose home folder holds no documents,
// Documents\Tarvo, made when it is missing.
QString userWorkingFolder();

// The folder of configuration files, which holds the user's settings (usersettings.h): Qt's
// (XDG_CONFIG_HOME, else ~/.config, on Linux; %LOCALAPPDATA% on Windows). On Windows too an
// absolute XDG_CONFIG_HOME names it, so that a test, or a copy of the program on a stick, can
// keep its settings in a folder of its own.
QString configurationFolder();

// Makes the standard streams carry the program's bytes as they are, for output that is the same
// on every system: on Windows in binary mode (no CR put before each LF, no end at a Ctrl+Z) and,
// where one is a console, with the console showing UTF-8 until the program ends. Elsewhere they
// already are.
void useStandardStreamsAsBytes();

// Renames the file at from to to, replacing a file (or a link: the link itself) at to in one
// step, as the system renames: a reader of to finds the old file or the new one, never none.
// False with the system's reason in error when it fails.
bool renameOver(const QString &from, const QString &to, QString &error);

// Asks the system to put what was written to the open file on its disk before it goes on, so
// that a file renamed over another after it holds its bytes after a crash too. A system that
// cannot is not asked.
void syncToDisk(QFileDevice &file);

// Whether the file is the user's own: owned by the user the program runs as. On Windows, where
// Qt tells no owner of a file, every file is.
bool isOwnedByUser(const QFileInfo &info);

} // namespace tarvo
