// The user's settings of both programs, in one file whichever program reads it: the language
// chosen last (language.h), the code a design is checked to, how its bars are detailed and the
// sheet's title block.
//
// The file is tarvo/tarvo.conf in the platform's folder for configuration files
// (QStandardPaths::GenericConfigLocation: $XDG_CONFIG_HOME, else ~/.config, on Linux), in the
// INI format, each control character of a value below 0x20 written escaped. It is read only when it
// is a regular file of at most kSettingsMostBytes that may be read: anything else in its place (a
// pipe, whose opening would wait for a writer for ever, a device, a folder, a file of a hundred
// megabytes, one the user may not read) leaves every setting at its default, and nothing is
// written there; nor is a write kept that would make the file larger than kSettingsMostBytes.
#pragma once

#include "report/designwords.h"
#include "data/safesave.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace tarvo {

// The most a settings file that is read may hold, bytes. Ours holds a few hundred.
inline constexpr qint64 kSettingsMostBytes = 1 << 20;

// Where the settings file is, or empty where the platform has no folder for it.
QString userSettingsPath();

// Why the settings file is not read, as a person reads it ("<path> is not a regular file",
// "cannot read <path>: Permission denied"); empty where it is read, or where there is none yet.
QString userSettingsFault();

// The values of keys in the user's settings, in their order: an invalid QVariant for a key that
// is not set, and for every key where the file is not read.
QVariantList userSettingValues(const QStringList &keys);
QVariant userSettingValue(const QString &key);

// Settings to keep, each a key and its value.
using SettingValues = QList<std::pair<QString, QVariant>>;

// Keeps each value under its key for the next runs, in one write of the file. Nothing is
// written where the file is not read (userSettingsFault), cannot be written, or would be larger
// than kSettingsMostBytes with them ("<path> would be larger than 1 MiB"); the outcome then
// says why.
WriteOutcome keepUserSettingValues(const SettingValues &values);

// The code the user chose last for the design check, or nothing when none was chosen (or the
// setting holds no code's key).
std::optional<DesignCode> rememberedDesignCode();

// Keeps code as the user's choice for the next runs.
WriteOutcome rememberDesignCode(DesignCode code);

// The detailing of the bars the user set last; a size not set, or not a size (isDetailingSize),
// is its default.
BarDetailing rememberedBarDetailing();

// Keeps detailing for the next runs, with the code.
WriteOutcome rememberBarDetailing(const BarDetailing &detailing);

} // namespace tarvo
