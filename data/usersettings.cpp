#include "data/usersettings.h"

#include "data/platform.h"
#include "data/showntext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace tarvo {

namespace {

const char *const kSettingsFolder = "tarvo";
const char *const kSettingsFile = "tarvo.conf";
const char *const kDesignCodeKey = "designCode";
// The sizes of the detailing, mm, each under its key.
constexpr std::array<std::pair<const char *, double BarDetailing::*>, 3> kDetailingSizes{{
        {"barCover", &BarDetailing::cover},
        {"stirrupDiameter", &BarDetailing::stirrup},
        {"aggregateSize", &BarDetailing::aggregate},
}};

// Why the file at path is not to be read or written; empty where it may be, or is not there.
QString faultOf(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("there is no folder for the settings");
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return notRegularFile(path);
    if (info.size() > kSettingsMostBytes) {
        return QStringLiteral("%1 is larger than %2")
                .arg(shownPath(path), QLocale::c().formattedDataSize(kSettingsMostBytes, 0));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(shownPath(path), file.errorString());
    return {};
}

// The size of the settings file at path once values are kept in it: they are written, with
// what the file holds, to a copy of it in a folder of its own. Nothing where that fails.
std::optional<qint64> sizeWith(const QString &path, const SettingValues &values)
{
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QLatin1String(kSettingsFile));
    if (!scratch.isValid() || (QFileInfo::exists(path) && !QFile::copy(path, copy)))
        return std::nullopt;
    QSettings settings(copy, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return QFileInfo(copy).size();
}

// Why QSettings could not write the file at path: it tells no reason of its own, so the reason
// is the one a new file there meets.
QString whyNotWritten(const QString &path)
{
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(shownPath(path), probe.errorString());
    probe.cancelWriting();
    return QStringLiteral("cannot write %1").arg(shownPath(path));
}

} // namespace

QString userSettingsPath()
{
    const QString folder = configurationFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("%1/%2").arg(QLatin1String(kSettingsFolder),
                                                             QLatin1String(kSettingsFile)));
}

QString userSettingsFault()
{
    const QString path = userSettingsPath();
    // With no folder for it there is no file either.
    return path.isEmpty() ? QString() : faultOf(path);
}

QVariantList userSettingValues(const QStringList &keys)
{
    QVariantList values;
    const QString path = userSettingsPath();
    if (path.isEmpty() || !faultOf(path).isEmpty() || !QFileInfo::exists(path)) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            values.append(QVariant());
        return values;
    }
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &key : keys)
        values.append(settings.value(key));
    return values;
}

QVariant userSettingValue(const QString &key)
{
    return userSettingValues({key}).constFirst();
}

WriteOutcome keepUserSettingValues(const SettingValues &values)
{
    WriteOutcome outcome;
    const QString path = userSettingsPath();
    outcome.error = faultOf(path);
    if (!outcome.error.isEmpty())
        return outcome;
    // A file that would not be read again is not written: a value of a hand-written file, whose
    // control characters are written escaped, up to four bytes for one, may make it so.
    if (const std::optional<qint64> size = sizeWith(path, values);
        size && *size > kSettingsMostBytes) {
        outcome.error = QStringLiteral("%1 would be larger than %2")
                                .arg(shownPath(path),
                                     QLocale::c().formattedDataSize(kSettingsMostBytes, 0));
        return outcome;
    }
    QSettings settings(path, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        outcome.error = whyNotWritten(path);
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

std::optional<DesignCode> rememberedDesignCode()
{
    const QByteArray key = userSettingValue(QLatin1String(kDesignCodeKey)).toString().toUtf8();
    return parseDesignCode(std::string_view(key.constData(), std::size_t(key.size())));
}

WriteOutcome rememberDesignCode(DesignCode code)
{
    return keepUserSettingValues(
            {{QLatin1String(kDesignCodeKey), QString::fromLatin1(designCodeInfo(code).key)}});
}

BarDetailing rememberedBarDetailing()
{
    QStringList keys;
    for (const auto &[key, size] : kDetailingSizes)
        keys.append(QLatin1String(key));
    const QVariantList values = userSettingValues(keys);
    BarDetailing detailing;
    for (std::size_t i = 0; i < kDetailingSizes.size(); ++i) {
        bool ok = false;
        const double mm = values.at(qsizetype(i)).toDouble(&ok);
        if (ok && isDetailingSize(mm))
            detailing.*kDetailingSizes[i].second = mm;
    }
    return detailing;
}

WriteOutcome rememberBarDetailing(const BarDetailing &detailing)
{
    SettingValues values;
    for (const auto &[key, size] : kDetailingSizes)
        values.append({QLatin1String(key), detailing.*size});
    return keepUserSettingValues(values);
}

} // namespace tarvo
