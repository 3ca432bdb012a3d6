// What differs between the systems the programs run on, kept in this one place: the folder
// `tarvo --home` works in, and how the standard streams carry text.
#pragma once

#include <QString>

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

} // namespace tarvo
