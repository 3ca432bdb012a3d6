#include "data/language.h"

#include "data/version.h"

#include "data/showntext.h"
#include "data/usersettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace tarvo {

namespace {

const char *const kLanguageKey = "language";

// Where the build puts the program's catalogues (translations/CMakeLists.txt), tarvo_<code>.qm.
const char *const kCataloguePrefix = ":/i18n/tarvo_";
// Qt's own catalogue of the standard dialogs' texts, qtbase_<code>.qm.
const char *const kQtCatalogue = "qtbase_";
// The program's catalogue of those of Qt's texts it shows, for a language Qt has none for
// (translations/qtbase_<code>.ts).
const char *const kOwnQtCataloguePrefix = ":/i18n/qtbase_";

// The catalogues in place, owned by the application object so that they end with it.
struct Installed
{
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    QPointer<QTranslator> ownQt;
    Language language = Language::English;
};

Installed &installed()
{
    static Installed catalogues;
    return catalogues;
}

void remove(QPointer<QTranslator> &translator)
{
    // Null when the catalogue was not loaded or its translator is already gone; deleting it makes
    // the pointer null again, so a second call does nothing.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Installs the catalogue name (in folder, if given) as translator, when there is one.
void install(QPointer<QTranslator> &translator, const QString &name, const QString &folder = {})
{
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(name, folder)) {
        QCoreApplication::installTranslator(catalogue);
        translator = catalogue;
    } else {
        delete catalogue;
    }
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::Indonesian ? QStringLiteral("id") : QStringLiteral("en");
}

std::optional<Language> languageFromCode(QStringView code)
{
    for (const Language language : kLanguages) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

QString languageName(Language language)
{
    return language == Language::Indonesian ? QStringLiteral("Bahasa Indonesia")
                                            : QStringLiteral("English");
}

QString programName()
{
    return QString::fromUtf8(currentLanguage() == Language::Indonesian ? kDisplayNameIndonesian
                                                                       : kDisplayNameEnglish);
}

Language languageOfLocale(const QLocale &locale)
{
    return locale.language() == QLocale::Indonesian ? Language::Indonesian : Language::English;
}

Language systemLanguage()
{
    return languageOfLocale(QLocale::system());
}

std::optional<Language> rememberedLanguage()
{
    return languageFromCode(userSettingValue(QLatin1String(kLanguageKey)).toString());
}

WriteOutcome rememberLanguage(Language language)
{
    return keepUserSettingValues({{QLatin1String(kLanguageKey), languageCode(language)}});
}

Language startupLanguage()
{
    return rememberedLanguage().value_or(systemLanguage());
}

bool setLanguage(Language language, const QString &qtTranslations)
{
    Installed &now = installed();
    remove(now.program);
    remove(now.qt);
    remove(now.ownQt);
    now.language = language;

    const QString code = languageCode(language);
    install(now.program, QLatin1String(kCataloguePrefix) + code);
    // The catalogue installed last is asked first: the program's own words for Qt's texts,
    // then Qt's catalogue for the rest.
    install(now.qt, QLatin1String(kQtCatalogue) + code, qtTranslations);
    install(now.ownQt, QLatin1String(kOwnQtCataloguePrefix) + code);
    return !now.program.isNull();
}

Language currentLanguage()
{
    return installed().language;
}

WriteOutcome chooseLanguage(Language language)
{
    setLanguage(language);
    return rememberLanguage(language);
}

QLocale textLocale(Language language)
{
    return language == Language::Indonesian ? QLocale(QLocale::Indonesian, QLocale::Indonesia)
                                            : QLocale(QLocale::English, QLocale::UnitedStates);
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(
            QStringLiteral("lang"),
            QCoreApplication::translate("Language",
                                        "The language of the texts: id (Bahasa Indonesia) or en "
                                        "(English); any other value is refused. Without it, the "
                                        "language last chosen in the window, else the system's."),
            QStringLiteral("id|en"));
}

std::optional<QString> languageArgument(const QStringList &arguments)
{
    // The program's own options are unknown here: the parser reports them and goes on, and the
    // value of --lang is read all the same.
    QCommandLineParser parser;
    const QCommandLineOption option = languageOption();
    parser.addOption(option);
    parser.parse(arguments);
    // A --lang last, without its value, is the parse of the program's own to report.
    if (!parser.isSet(option) || parser.values(option).isEmpty())
        return std::nullopt;
    return parser.value(option);
}

QString setLanguageOfRun(const QStringList &arguments)
{
    const std::optional<QString> asked = languageArgument(arguments);
    const std::optional<Language> language = asked ? languageFromCode(*asked) : std::nullopt;
    setLanguage(language.value_or(startupLanguage()));
    if (asked && !language) {
        return QCoreApplication::translate("Language", "--lang: \"%1\" is neither id nor en")
                .arg(shownText(*asked));
    }
    return {};
}

} // namespace tarvo
