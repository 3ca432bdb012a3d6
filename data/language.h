// The languages of the program's texts, English (the source) and Bahasa Indonesia: which one
// the system or the user asks for, the one the user chose last, and the catalogues that put a
// language in place for every tr() of both programs.
//
// Numbers are not localised in any language: the program writes every number with its own
// formatting (numbertext.h), with the period as the decimal mark, as the stored window does.
#pragma once

#include "data/safesave.h"

#include <QCommandLineOption>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace tarvo {

enum class Language { English, Indonesian };

// Every language, in the order a choice of them lists them.
inline constexpr std::array kLanguages{Language::English, Language::Indonesian};

// The language's code, the value of --lang and the suffix of its catalogue: "en", "id".
QString languageCode(Language language);

// The language of a code, "id" or "en" (exactly, lower case), or nothing for any other text.
std::optional<Language> languageFromCode(QStringView code);

// The language's name in that language ("English", "Bahasa Indonesia"), for a choice of
// languages: a reader finds their own by the name they know it by, so it is not translated.
QString languageName(Language language);

// The program's name as people know it in the language in place, as its menu entry and its
// shortcuts give it: "Triangle Beam", "Balok Segitiga Tulangan Rangkap".
QString programName();

// Indonesian for an Indonesian locale (id, id_ID, ...), English for any other.
Language languageOfLocale(const QLocale &locale);

// The language of the system's locale (QLocale::system()).
Language systemLanguage();

// The language the user chose last in the window, kept in the user's settings, or nothing when
// none was chosen (or the setting holds no language's code).
std::optional<Language> rememberedLanguage();

// Keeps language as the user's choice for the next runs of both programs; the outcome says why
// it could not be kept (usersettings.h).
WriteOutcome rememberLanguage(Language language);

// The language a run starts in when --lang does not say: the one the user chose last, or else
// the system's.
Language startupLanguage();

// Puts language in place for every tr() of the program: removes the catalogues installed
// before and installs the program's own (from the resources), Qt's own for the standard
// dialogs (qtbase_<code>.qm in qtTranslations, when it is there: Qt does not have one for
// every language) and, over it, the program's catalogue of the Qt texts it shows (from the
// resources, for Indonesian, which Qt lacks). QCoreApplication sends LanguageChange to every
// widget. Needs the application object. Returns whether the program's catalogue was loaded; it
// always is unless the build lost it.
bool setLanguage(Language language,
                 const QString &qtTranslations
                 = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The language set last by setLanguage(), English before the first.
Language currentLanguage();

// setLanguage() and rememberLanguage(): the user's choice in the window. The language is put in
// place whether or not it can be kept.
WriteOutcome chooseLanguage(Language language);

// The locale of the language's words: the names of months and days in a date, say. Not for
// numbers: the Indonesian locale writes a decimal comma, and the program's numbers keep the
// period (see the top of this file).
QLocale textLocale(Language language);

// The --lang option of both programs, with its value "id" or "en".
QCommandLineOption languageOption();

// The value of --lang among arguments (the program's own name first, as
// QCoreApplication::arguments() gives them), read before the program parses them so that its
// help and its messages are in that language already; every other argument is ignored here.
// Nothing when --lang is not given, or is given last without its value (which the program's
// own parse reports, once).
std::optional<QString> languageArgument(const QStringList &arguments);

// Installs the language a run starts in: the one --lang names among arguments, else
// startupLanguage(). Returns the message to report when --lang names no language (the run then
// starts in startupLanguage()), which quotes the value as showntext.h says, else an empty text.
// --lang is for this run only: it is not remembered.
QString setLanguageOfRun(const QStringList &arguments);

} // namespace tarvo
