#include "usersettings.h"

#include <array>
#include <utility>

namespace tarvo {

namespace {

const char *const kSettingsOrganization = "tarvo";
const char *const kSettingsApplication = "tarvo";
const char *const kDesignCodeKey = "designCode";
// The sizes of the detailing, mm, each under its key.
constexpr std::array<std::pair<const char *, double BarDetailing::*>, 3> kDetailingSizes{{
        {"barCover", &BarDetailing::cover},
        {"stirrupDiameter", &BarDetailing::stirrup},
        {"aggregateSize", &BarDetailing::aggregate},
}};

} // namespace

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QLatin1String(kSettingsOrganization), QLatin1String(kSettingsApplication));
}

std::optional<DesignCode> rememberedDesignCode()
{
    const QByteArray key = userSettings().value(QLatin1String(kDesignCodeKey)).toString().toUtf8();
    return parseDesignCode(std::string_view(key.constData(), std::size_t(key.size())));
}

void rememberDesignCode(DesignCode code)
{
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kDesignCodeKey), QString::fromLatin1(designCodeInfo(code).key));
}

BarDetailing rememberedBarDetailing()
{
    const QSettings settings = userSettings();
    BarDetailing detailing;
    for (const auto &[key, size] : kDetailingSizes) {
        bool ok = false;
        const double mm = settings.value(QLatin1String(key)).toDouble(&ok);
        if (ok && isDetailingSize(mm))
            detailing.*size = mm;
    }
    return detailing;
}

void rememberBarDetailing(const BarDetailing &detailing)
{
    QSettings settings = userSettings();
    for (const auto &[key, size] : kDetailingSizes)
        settings.setValue(QLatin1String(key), detailing.*size);
}

} // namespace tarvo
