#include "usersettings.h"

#include "platform.h"

namespace tarvo {

namespace {

const char *const kSettingsOrganization = "tarvo";
const char *const kSettingsApplication = "tarvo";
const char *const kDesignCodeKey = "designCode";

} // namespace

QSettings userSettings()
{
    return QSettings(userSettingsFormat(), QSettings::UserScope,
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

} // namespace tarvo
