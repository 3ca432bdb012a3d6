// The translations: the .ts files of the repository are complete (every text translated, its
// placeholders and plural forms kept), the build's catalogues hold them, and the languages are
// chosen, remembered and switched as data/language.h says.
#include "data/language.h"
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QMultiHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace tarvo;

Q_DECLARE_METATYPE(tarvo::Language)
Q_DECLARE_METATYPE(std::optional<tarvo::Language>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// One message of a .ts file.
struct Message
{
    QString context;
    QString source;
    QString comment; // the disambiguation, part of the message's key
    bool numerus = false;
    QString type;      // of the translation: empty when finished, unfinished, vanished, obsolete
    QStringList forms; // the translation, one text, or one per plural form
};

struct TsFile
{
    QString language;
    QList<Message> messages;
    QString error; // why the file cannot be read; empty when it could
};

TsFile readTs(const QByteArray &xml)
{
    TsFile file;
    QXmlStreamReader reader(xml);
    QString context;
    std::optional<Message> message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("message") && message) {
            file.messages.append(*message);
            message.reset();
        }
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("TS")) {
            file.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !message) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, false, {}, {}};
            message->numerus
                    = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (message && name == QLatin1String("source")) {
            message->source = reader.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = reader.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            message->type = reader.attributes().value(QLatin1String("type")).toString();
            if (!message->numerus)
                message->forms.append(reader.readElementText());
        } else if (message && name == QLatin1String("numerusform")) {
            message->forms.append(reader.readElementText());
        }
    }
    if (reader.hasError())
        file.error
                = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return file;
}

bool isCurrent(const Message &message)
{
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

// How many plural forms Qt's catalogues keep for a language: English tells one from many,
// Indonesian does not inflect for number.
std::optional<qsizetype> pluralForms(const QString &language)
{
    const QString code = language.section(QLatin1Char('_'), 0, 0);
    if (code == QLatin1String("en"))
        return 2;
    if (code == QLatin1String("id"))
        return 1;
    return std::nullopt;
}

// The placeholders of a text that QString::arg() and tr()'s count fill: %1, %L1, %n, %Ln.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[0-9]+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    return found;
}

// Every fault of a .ts file that would leave a reader with an English or a broken text.
QStringList faultsOf(const TsFile &file)
{
    if (!file.error.isEmpty())
        return {file.error};
    const std::optional<qsizetype> forms = pluralForms(file.language);
    if (!forms)
        return {QStringLiteral("no plural rule known for the language \"%1\"").arg(file.language)};
    QStringList faults;
    for (const Message &message : file.messages) {
        if (!isCurrent(message))
            continue;
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        if (message.type == QLatin1String("unfinished"))
            faults.append(where + QStringLiteral(": unfinished"));
        const qsizetype expected = message.numerus ? *forms : 1;
        if (message.forms.size() != expected) {
            faults.append(where
                          + QStringLiteral(": %1 of %2 plural forms")
                                    .arg(message.forms.size())
                                    .arg(expected));
        }
        for (const QString &form : message.forms) {
            if (form.isEmpty()) {
                faults.append(where + QStringLiteral(": empty translation"));
            } else if (placeholders(form) != placeholders(message.source)) {
                faults.append(where
                              + QStringLiteral(": placeholders %1 became %2 in \"%3\"")
                                        .arg(placeholders(message.source).join(QLatin1Char(' ')),
                                             placeholders(form).join(QLatin1Char(' ')), form));
            }
        }
    }
    return faults;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(TARVO_TRANSLATIONS_DIR "/tarvo_%1.ts").arg(language);
}

TsFile readTsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, QStringLiteral("%1: %2").arg(path, file.errorString())};
    return readTs(file.readAll());
}

// The arguments the build gives lupdate before the file's language and path.
QStringList lupdateArguments()
{
    return QStringLiteral(TARVO_LUPDATE_ARGUMENTS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Runs lupdate as `update_translations` does, over the source folders under `sources`, merging
// their texts into the .ts file at `ts`. Empty when it ran, else what went wrong and its output.
QString runLupdate(const QString &sources, const QString &ts, const QString &language)
{
    QProcess lupdate;
    lupdate.setWorkingDirectory(sources);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TARVO_LUPDATE),
                  lupdateArguments() << QStringLiteral("-target-language") << language
                                     << QStringLiteral("-ts") << ts);
    if (!lupdate.waitForFinished(-1))
        return QStringLiteral("lupdate did not run: ") + lupdate.errorString();
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed (%1):\n%2").arg(lupdate.exitCode()).arg(output);
    return {};
}

// A copy of the repository's file of a language in the folder, for lupdate to merge into.
QString copyOfTs(const QTemporaryDir &dir, const QString &language)
{
    const QString copy = dir.filePath(QStringLiteral("tarvo_%1.ts").arg(language));
    return QFile::copy(tsPath(language), copy) ? copy : QString();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a desktop entry's [Desktop Entry] group by key, "Name" or "Name[id]".
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
        } else if (inGroup && !line.startsWith(QLatin1Char('#'))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                entries.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return entries;
}

// The texts of the AppStream file's elements of one name, by their language ("" untagged).
QMultiHash<QString, QString> appStreamTexts(const QString &path, QLatin1String element)
{
    QMultiHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != element)
            continue;
        const QString language = reader.attributes().value(QLatin1String("xml:lang")).toString();
        texts.insert(language, reader.readElementText().simplified());
    }
    return texts;
}

// A .ts file of one context "C" holding the messages.
QByteArray tsOf(const char *language, const char *messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"")
            + language + "\" sourcelanguage=\"en\">\n<context><name>C</name>\n" + messages
            + "\n</context>\n</TS>\n";
}

// Counts the LanguageChange events the application receives.
class LanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A text of Qt's own standard dialogs, as the program's catalogue of Qt's texts gives it in
// Indonesian and the test's stand-in for a catalogue of Qt's words otherwise; and a text of a
// dialog the programs never show, which only the stand-in translates.
const char *const kQtContext = "QPlatformTheme";
const char *const kQtText = "Cancel";
const char *const kQtTextInIndonesian = "Batal";
const char *const kOtherQtContext = "QColorDialog";
const char *const kOtherQtText = "Select Color";
const char *const kOtherQtTextInIndonesian = "Pilih Warna";

QString qtText()
{
    return QCoreApplication::translate(kQtContext, kQtText);
}

QString otherQtText()
{
    return QCoreApplication::translate(kOtherQtContext, kOtherQtText);
}

// The program's catalogue of Qt's own texts in a language.
QString qtTsPath(Language language)
{
    return QStringLiteral(TARVO_TRANSLATIONS_DIR "/qtbase_%1.ts").arg(languageCode(language));
}

// The bytes of Qt's shared libraries for X11 and Wayland, whose dialogs the program's catalogue
// of Qt's texts translates, where QLibraryInfo finds them; empty where it does not (a static Qt,
// or Windows, which shows its own dialogs).
QByteArray qtLibraries()
{
    QByteArray bytes;
    const QDir folder(QLibraryInfo::path(QLibraryInfo::LibrariesPath));
    for (const char *module : {"Core", "Gui", "Widgets", "PrintSupport"}) {
        QFile library(folder.filePath(QStringLiteral("libQt6%1.so.6").arg(QLatin1String(module))));
        if (library.open(QIODevice::ReadOnly))
            bytes += library.readAll() + '\0';
    }
    return bytes;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void checkerFindsEveryFault_data();
    void checkerFindsEveryFault();
    void repositoryTranslationsAreComplete_data();
    void repositoryTranslationsAreComplete();
    void everySourceTextHasItsTranslation();
    void newSourceTextWithoutTranslationIsFound();
    void desktopEntryTextsHaveTheirIndonesian();
    void appStreamTextsHaveTheirIndonesian_data();
    void appStreamTextsHaveTheirIndonesian();
    void appStreamNameIsTheMenuEntrysName();
    void correctedTermsAreUsedEverywhere_data();
    void correctedTermsAreUsedEverywhere();
    void builtCatalogueHoldsEveryTranslation_data();
    void builtCatalogueHoldsEveryTranslation();
    void languageOptionSpeaksTheLanguageSet();

    void qtTextsAreQtsOwn();

    void switchingReplacesTheCatalogues();
    void qtCatalogueIsLoadedWhenPresent();
    void missingQtCatalogueIsNoFailure();

    void codesNameTheLanguages_data();
    void codesNameTheLanguages();
    void everyLanguageRoundTrips();
    void localeGivesTheLanguage_data();
    void localeGivesTheLanguage();
    void chosenLanguageIsRemembered();
    void settingThatIsNoLanguageIsIgnored();

    void languageArgumentIsFoundAmongOtherArguments_data();
    void languageArgumentIsFoundAmongOtherArguments();
    void runLanguageComesFromTheArguments_data();
    void runLanguageComesFromTheArguments();

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

// Each test with settings of its own, none chosen yet, and the source language in place.
void TranslationsTest::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
    QVERIFY(setLanguage(Language::English));
}

void TranslationsTest::cleanupTestCase()
{
    m_settings.reset();
}

void TranslationsTest::checkerFindsEveryFault_data()
{
    QTest::addColumn<QByteArray>("ts");
    QTest::addColumn<QString>("fault"); // a part of the one fault expected, empty for none

    QTest::newRow("finished translation")
            << tsOf("id",
                    "<message><source>Values</source><translation>Nilai</translation>"
                    "</message>")
            << QString();
    QTest::newRow("unfinished translation")
            << tsOf("id",
                    "<message><source>Values</source>"
                    "<translation type=\"unfinished\">Nilai</translation></message>")
            << QStringLiteral("unfinished");
    QTest::newRow("empty translation")
            << tsOf("id",
                    "<message><source>Values</source><translation></translation>"
                    "</message>")
            << QStringLiteral("empty translation");
    QTest::newRow("vanished text without translation")
            << tsOf("id",
                    "<message><source>Values</source>"
                    "<translation type=\"vanished\"></translation></message>")
            << QString();
    QTest::newRow("obsolete text without translation")
            << tsOf("id",
                    "<message><source>Values</source>"
                    "<translation type=\"obsolete\"></translation></message>")
            << QString();
    QTest::newRow("placeholder lost") << tsOf("id",
                                              "<message><source>Calculated for %1.</source>"
                                              "<translation>Dihitung.</translation></message>")
                                      << QStringLiteral("placeholders %1 became ");
    QTest::newRow("placeholder added")
            << tsOf("id",
                    "<message><source>tolerance N</source>"
                    "<translation>toleransi %1 N</translation></message>")
            << QStringLiteral("placeholders  became %1");
    QTest::newRow("placeholder doubled, another lost")
            << tsOf("id",
                    "<message><source>%1 of %2 values</source>"
                    "<translation>%1 dari %1 nilai</translation></message>")
            << QStringLiteral("placeholders %1 %2 became %1 %1");
    QTest::newRow("localised placeholder became plain")
            << tsOf("id",
                    "<message><source>%L1 N</source><translation>%1 N</translation>"
                    "</message>")
            << QStringLiteral("placeholders %L1 became %1");
    QTest::newRow("placeholders in another order")
            << tsOf("id",
                    "<message><source>%1 of %2 values</source>"
                    "<translation>dari %2 nilai, %1</translation></message>")
            << QString();
    QTest::newRow("English plural forms complete")
            << tsOf("en",
                    "<message numerus=\"yes\"><source>%n pass(es)</source><translation>"
                    "<numerusform>%n pass</numerusform><numerusform>%n passes</numerusform>"
                    "</translation></message>")
            << QString();
    QTest::newRow("English plural form missing")
            << tsOf("en",
                    "<message numerus=\"yes\"><source>%n pass(es)</source><translation>"
                    "<numerusform>%n passes</numerusform></translation></message>")
            << QStringLiteral("1 of 2 plural forms");
    QTest::newRow("English plural form lost its count")
            << tsOf("en",
                    "<message numerus=\"yes\"><source>%n pass(es)</source><translation>"
                    "<numerusform>one pass</numerusform><numerusform>%n passes"
                    "</numerusform></translation></message>")
            << QStringLiteral("placeholders %n became ");
    QTest::newRow("Indonesian plural form complete")
            << tsOf("id",
                    "<message numerus=\"yes\"><source>%n pass(es)</source><translation>"
                    "<numerusform>%n iterasi</numerusform></translation></message>")
            << QString();
    QTest::newRow("Indonesian plural form empty")
            << tsOf("id",
                    "<message numerus=\"yes\"><source>%n pass(es)</source><translation>"
                    "<numerusform></numerusform></translation></message>")
            << QStringLiteral("empty translation");
    QTest::newRow("language without a known plural rule")
            << tsOf("fr",
                    "<message><source>Values</source><translation>Valeurs</translation>"
                    "</message>")
            << QStringLiteral("no plural rule");
    QTest::newRow("file that is no XML")
            << QByteArray("<TS language=\"id\"><context>") << QStringLiteral("line ");
}

void TranslationsTest::checkerFindsEveryFault()
{
    QFETCH(QByteArray, ts);
    QFETCH(QString, fault);
    const QStringList faults = faultsOf(readTs(ts));
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.constFirst().contains(fault), qPrintable(faults.constFirst()));
    }
}

void TranslationsTest::repositoryTranslationsAreComplete_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("path");
    for (const Language language : kLanguages)
        QTest::newRow(qPrintable(languageName(language)))
                << language << tsPath(languageCode(language));
    QTest::newRow("Qt's own texts in Bahasa Indonesia")
            << Language::Indonesian << qtTsPath(Language::Indonesian);
}

void TranslationsTest::repositoryTranslationsAreComplete()
{
    QFETCH(Language, language);
    QFETCH(QString, path);
    const TsFile file = readTsFile(path);
    const QStringList faults = faultsOf(file);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The plural rule is the file's own language.
    QCOMPARE(file.language, languageCode(language));
    // English is the source: its file holds only the texts with plural forms.
    if (language == Language::Indonesian)
        QVERIFY(!file.messages.isEmpty());
    else
        QVERIFY(std::all_of(file.messages.cbegin(), file.messages.cend(),
                            [](const Message &message) { return message.numerus; }));
}

// lupdate reads every text of the sources into a copy of the Indonesian file: a text the
// repository's file lacks comes in unfinished, and a fault. The repository's file is untouched.
void TranslationsTest::everySourceTextHasItsTranslation()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("lupdate");
    const QString language = languageCode(Language::Indonesian);
    const QByteArray before = contentsOf(tsPath(language));
    QVERIFY(!before.isEmpty());
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = copyOfTs(dir, language);
    QVERIFY(!copy.isEmpty());

    const QString failure = runLupdate(QStringLiteral(TARVO_SOURCE_DIR), copy, language);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const TsFile merged = readTsFile(copy);
    const QStringList faults = faultsOf(merged);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(std::any_of(merged.messages.cbegin(), merged.messages.cend(), isCurrent));
    QCOMPARE(contentsOf(tsPath(language)), before);
}

// The same run over sources of two texts, one the file translates and one it has never seen:
// only the new one is a fault; every text of the file the sources lack is vanished, none.
void TranslationsTest::newSourceTextWithoutTranslationIsFound()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("lupdate");
    const QString language = languageCode(Language::Indonesian);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = copyOfTs(dir, language);
    QVERIFY(!copy.isEmpty());
    // The folders lupdate is given, each there; the texts in the first.
    const QDir sources(dir.filePath(QStringLiteral("sources")));
    QString first;
    for (const QString &argument : lupdateArguments()) {
        if (!QFileInfo(QDir(QStringLiteral(TARVO_SOURCE_DIR)), argument).isDir())
            continue;
        QVERIFY(sources.mkpath(argument));
        if (first.isEmpty())
            first = argument;
    }
    QVERIFY(!first.isEmpty());
    QFile texts(sources.filePath(first + QStringLiteral("/texts.cpp")));
    QVERIFY(texts.open(QIODevice::WriteOnly));
    QVERIFY(texts.write("const char *const known = QT_TRANSLATE_NOOP(\"SectionDrawing\", "
                        "\"Strain\");\n"
                        "const char *const added = QT_TRANSLATE_NOOP(\"SectionDrawing\", "
                        "\"A text no catalogue has seen\");\n")
            > 0);
    texts.close();

    const QString failure = runLupdate(sources.path(), copy, language);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const TsFile merged = readTsFile(copy);
    const QStringList faults = faultsOf(merged);
    // It is unfinished (and empty, for lupdate brings no translation), the only text at fault.
    const QString added = QStringLiteral("SectionDrawing \"A text no catalogue has seen\": ");
    QVERIFY2(faults.contains(added + QStringLiteral("unfinished")),
             qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(std::all_of(faults.cbegin(), faults.cend(),
                         [&added](const QString &fault) { return fault.startsWith(added); }),
             qPrintable(faults.join(QLatin1Char('\n'))));
    const auto known = std::find_if(merged.messages.cbegin(), merged.messages.cend(),
                                    [](const Message &m) { return m.source == "Strain"; });
    QVERIFY(known != merged.messages.cend());
    QVERIFY(isCurrent(*known));
    QCOMPARE(known->forms, QStringList{QStringLiteral("Regangan")});
    const auto current = std::count_if(merged.messages.cbegin(), merged.messages.cend(), isCurrent);
    QCOMPARE(current, 2);
}

// Every text of the desktop entry a menu shows (its locale strings) in Indonesian beside the
// English, as Key[id]: a menu on an Indonesian desktop lists the program in Indonesian.
void TranslationsTest::desktopEntryTextsHaveTheirIndonesian()
{
    const QHash<QString, QString> entry
            = desktopEntry(QStringLiteral(TARVO_PACKAGING_DIR "/tarvo.desktop.in"));
    QVERIFY(entry.contains(QStringLiteral("Name")));
    QVERIFY(entry.contains(QStringLiteral("Comment")));
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = entry.value(QLatin1String(key));
        if (english.isEmpty())
            continue;
        const QString indonesian = entry.value(QLatin1String(key) + QStringLiteral("[id]"));
        QVERIFY2(!indonesian.isEmpty(), key);
        QVERIFY2(indonesian != english, key);
    }
}

void TranslationsTest::appStreamTextsHaveTheirIndonesian_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("name") << QStringLiteral("name");
    QTest::newRow("summary") << QStringLiteral("summary");
    QTest::newRow("paragraphs of the description") << QStringLiteral("p");
}

// The software centre's summary and description, each text in Indonesian beside the English.
void TranslationsTest::appStreamTextsHaveTheirIndonesian()
{
    QFETCH(QString, element);
    const QByteArray name = element.toLatin1();
    const QMultiHash<QString, QString> texts = appStreamTexts(
            QStringLiteral(TARVO_PACKAGING_DIR "/tarvo.metainfo.xml.in"), QLatin1String(name));
    const QStringList english = texts.values(QString());
    const QStringList indonesian = texts.values(QStringLiteral("id"));
    QVERIFY(!english.isEmpty());
    QCOMPARE(indonesian.size(), english.size());
    for (const QString &text : indonesian) {
        QVERIFY(!text.isEmpty());
        QVERIFY2(!english.contains(text), qPrintable(text));
    }
}

// The software centre and the menu name the program alike, in each language.
void TranslationsTest::appStreamNameIsTheMenuEntrysName()
{
    const QMultiHash<QString, QString> names = appStreamTexts(
            QStringLiteral(TARVO_PACKAGING_DIR "/tarvo.metainfo.xml.in"), QLatin1String("name"));
    const QHash<QString, QString> entry
            = desktopEntry(QStringLiteral(TARVO_PACKAGING_DIR "/tarvo.desktop.in"));
    QCOMPARE(names.values(QString()), QStringList{entry.value(QStringLiteral("Name"))});
    QCOMPARE(names.values(QStringLiteral("id")),
             QStringList{entry.value(QStringLiteral("Name[id]"))});
}

// The Indonesian texts a reader meets, each with single blanks: "catalogue" (the translations
// of tarvo_id.ts in use), "README.id.md", "man tarvo" and "man tarvo-cli" (packaging/id/).
QString indonesianText(const QString &document)
{
    if (document == QLatin1String("catalogue")) {
        QStringList texts;
        for (const Message &message : readTsFile(tsPath(QStringLiteral("id"))).messages) {
            if (isCurrent(message))
                texts << message.forms;
        }
        return texts.join(QLatin1Char('\n')).simplified();
    }
    const QString path = document == QLatin1String("README.id.md")
            ? QStringLiteral(TARVO_SOURCE_DIR "/README.id.md")
            : QStringLiteral(TARVO_PACKAGING_DIR "/id/%1.1.in").arg(document.mid(4));
    return QString::fromUtf8(contentsOf(path)).simplified();
}

void TranslationsTest::correctedTermsAreUsedEverywhere_data()
{
    QTest::addColumn<QString>("old");       // a pattern of the wordings it replaces
    QTest::addColumn<QString>("corrected"); // the wording in use
    QTest::addColumn<QStringList>("where"); // the documents that use it

    const QString catalogue = QStringLiteral("catalogue");
    const QString readme = QStringLiteral("README.id.md");
    const QString manCli = QStringLiteral("man tarvo-cli");
    const QString manWindow = QStringLiteral("man tarvo");
    QTest::newRow("the beam limit")
            << QStringLiteral("batas (untuk )?balok|batas tulangan maksimum balok\\b(?! \\(pasal)")
            << QStringLiteral("batas regangan tulangan balok nonprategang")
            << QStringList{catalogue, readme};
    QTest::newRow("the least whole area") << QStringLiteral("(mm2|mm²|tarik) bulat")
                                          << QStringLiteral("terkecil (dalam mm2 penuh)")
                                          << QStringList{catalogue, readme, manCli};
    // The sentence went when the bar sets came to give the chord at d in a column of their own;
    // its old wording stays out of every document.
    QTest::newRow("the width at the depth of As")
            << QStringLiteral("pada kedalaman d dari As")
            << QStringLiteral("Lebar penampang pada letak tulangan tarik As (kedalaman d): %1 mm")
            << QStringList{};
    QTest::newRow("the balanced steel area")
            << QStringLiteral("As,b: bertulangan kurang|kurang \\(under-reinforced\\) hingga As")
            << QStringLiteral("As,b = %1 mm2; penampang bertulangan lemah (under-reinforced) untuk "
                              "As ≤ As,b")
            << QStringList{catalogue};
    QTest::newRow("the balanced steel area of the worked section")
            << QStringLiteral("hingga As = 1471")
            << QStringLiteral("As,b = 1471.4 mm2; penampang bertulangan lemah (under-reinforced) "
                              "untuk As ≤ As,b")
            << QStringList{readme};
    // The terms of Indonesian structural engineers, as SNI 2847 writes them.
    QTest::newRow("under- and over-reinforced")
            << QStringLiteral("bertulangan (kurang|lebih)")
            << QStringLiteral("Penampang bertulangan lemah") << QStringList{catalogue};
    QTest::newRow("the concrete A's takes up")
            << QStringLiteral("menggantikan beton")
            << QStringLiteral("luas beton yang ditempati A's dikurangkan")
            << QStringList{catalogue};
    QTest::newRow("the specified yield strength")
            << QStringLiteral("tegangan leleh baja")
            << QStringLiteral("kuat leleh tulangan yang disyaratkan")
            << QStringList{catalogue, readme, manCli};
    QTest::newRow("the specified compressive strength")
            << QStringLiteral("kuat tekan beton(?! yang disyaratkan)")
            << QStringLiteral("kuat tekan beton yang disyaratkan")
            << QStringList{catalogue, readme, manCli};
    QTest::newRow("the extreme compression fibre")
            << QStringLiteral("(puncak|alas) adalah serat tekan")
            << QStringLiteral("serat tekan terluar di puncak segitiga") << QStringList{catalogue};
    QTest::newRow("who calculated and who approved")
            << QStringLiteral("Direncanakan oleh") << QStringLiteral("Disetujui oleh")
            << QStringList{catalogue};
    QTest::newRow("the depth of the concrete's force")
            << QStringLiteral("kedalaman resultan gaya beton")
            << QStringLiteral("jarak resultan gaya tekan beton dari serat tekan terluar")
            << QStringList{catalogue};
    QTest::newRow("a bar's state")
            << QStringLiteral("tertekan, leleh|tertarik, elastis|\\belastis\\b(?!-)")
            << QStringLiteral("tarik, belum leleh") << QStringList{catalogue};
    QTest::newRow("the area the section needs")
            << QStringLiteral("As,req") << QStringLiteral("As,perlu")
            << QStringList{catalogue, readme, manCli};
    QTest::newRow("the least area")
            << QStringLiteral("luas terkecil yang membuat penampang OK")
            << QStringLiteral("luas tulangan tarik terkecil yang memenuhi φMn ≥ Mu, batas "
                              "regangan dan tulangan minimum")
            << QStringList{catalogue};
    QTest::newRow("the proposed bars")
            << QStringLiteral("Sebagai petunjuk") << QStringLiteral("Usulan tulangan (petunjuk)")
            << QStringList{catalogue};
    QTest::newRow("the strain limit failed")
            << QStringLiteral("tidak diizinkan untuk balok")
            << QStringLiteral("tidak memenuhi batas regangan balok nonprategang (pasal 9.3.3.1)")
            << QStringList{catalogue};
    QTest::newRow("the flexural strength check")
            << QStringLiteral("Pemeriksaan desain") << QStringLiteral("Pemeriksaan kekuatan lentur")
            << QStringList{catalogue, readme};
    QTest::newRow("the minimum steel failed")
            << QStringLiteral("diperlukan terhadap retak")
            << QStringLiteral("syarat tulangan minimum tidak terpenuhi") << QStringList{catalogue};
    QTest::newRow("the stress-block depth at balance")
            << QStringLiteral("saat seimbang")
            << QStringLiteral("tinggi blok tegangan tekan pada kondisi seimbang")
            << QStringList{catalogue};
    QTest::newRow("the minimum steel's φMn")
            << QStringLiteral("(φ|phi)Mn terkecil untuk tulangan minimum")
            << QStringLiteral("batas bawah φMn untuk syarat tulangan minimum")
            << QStringList{catalogue, readme};
    // The forces' equilibrium, not the balanced strain, in as few words as the result label
    // holds at its stored size.
    QTest::newRow("no balance") << QStringLiteral("Tanpa hasil: tidak seimbang")
                                << QStringLiteral("Tanpa hasil: gaya tak setimbang")
                                << QStringList{catalogue};
    QTest::newRow("the Mu box's rule")
            << QStringLiteral("Mu berupa angka") << QStringLiteral("Mu harus berupa angka ≥ 0 kN-m")
            << QStringList{catalogue};
    QTest::newRow("a missing value")
            << QStringLiteral("nilai kurang") << QStringLiteral("nilai belum diberikan")
            << QStringList{catalogue};
    QTest::newRow("the width the bars need")
            << QStringLiteral("Lebar lapis") << QStringLiteral("Lebar perlu (mm)")
            << QStringList{catalogue};
    QTest::newRow("the verdict") << QStringLiteral("\\bputusan") << QStringLiteral("kesimpulan")
                                 << QStringList{catalogue, readme, manCli};
    QTest::newRow("a row that cannot be read")
            << QStringLiteral("baris error") << QStringLiteral("baris galat")
            << QStringList{catalogue, readme, manCli};
    QTest::newRow("the header of a CSV")
            << QStringLiteral("kepala|(?<!\\()\\bheader") << QStringLiteral("judul kolom (header)")
            << QStringList{readme, manCli};
    QTest::newRow("one number") << QStringLiteral("angka utuh")
                                << QStringLiteral("satu angka saja, tanpa teks lain")
                                << QStringList{manCli};
    QTest::newRow("the steel's law")
            << QStringLiteral("sejak regangan leleh")
            << QStringLiteral("fs = Es·εs bila εs < εy = fy/Es, dan fs = fy bila εs ≥ εy")
            << QStringList{catalogue};
    QTest::newRow("the effective depth")
            << QStringLiteral("tinggi efektif(,| dan| tulangan)")
            << QStringLiteral("tinggi efektif penampang (serat tekan ke titik berat As)")
            << QStringList{catalogue, readme, manCli, manWindow};
}

// The Indonesian terms as corrected, in every document that uses them, and the wordings they
// replace in none.
void TranslationsTest::correctedTermsAreUsedEverywhere()
{
    QFETCH(QString, old);
    QFETCH(QString, corrected);
    QFETCH(QStringList, where);
    const QRegularExpression replaced(old, QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(replaced.isValid(), qPrintable(replaced.errorString()));
    for (const char *document : {"catalogue", "README.id.md", "man tarvo-cli", "man tarvo"}) {
        const QString text = indonesianText(QLatin1String(document));
        QVERIFY2(!text.isEmpty(), document);
        const QRegularExpressionMatch match = replaced.match(text);
        QVERIFY2(!match.hasMatch(),
                 qPrintable(QStringLiteral("%1: %2").arg(
                         QLatin1String(document), text.mid(match.capturedStart() - 40, 100))));
        if (where.contains(QLatin1String(document)))
            QVERIFY2(text.contains(corrected), document);
    }
}

void TranslationsTest::builtCatalogueHoldsEveryTranslation_data()
{
    repositoryTranslationsAreComplete_data();
}

// The catalogue in the resources is the one built from the repository's file: every
// translation of the file is what tr() gives, for every count of a plural text (Qt's own
// texts too, as Qt asks for them).
void TranslationsTest::builtCatalogueHoldsEveryTranslation()
{
    QFETCH(Language, language);
    QFETCH(QString, path);
    const TsFile file = readTsFile(path);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QVERIFY(setLanguage(language));
    for (const Message &message : file.messages) {
        if (!isCurrent(message))
            continue;
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        const char *disambiguation = comment.isEmpty() ? nullptr : comment.constData();
        if (!message.numerus) {
            QCOMPARE(QCoreApplication::translate(context, source, disambiguation),
                     message.forms.value(0));
            continue;
        }
        for (const int count : {1, 2, 5}) {
            const qsizetype form = language == Language::English && count != 1 ? 1 : 0;
            QCOMPARE(QCoreApplication::translate(context, source, disambiguation, count),
                     QString(message.forms.value(form))
                             .replace(QLatin1String("%n"), QString::number(count)));
        }
    }
}

// A text of the program, as a program reads it: the description of --lang, in the language set
// and as the repository's Indonesian file translates it.
void TranslationsTest::languageOptionSpeaksTheLanguageSet()
{
    const QString english = languageOption().description();
    QVERIFY(setLanguage(Language::Indonesian));
    const QString indonesian = languageOption().description();
    QVERIFY(indonesian != english);

    const TsFile file = readTsFile(tsPath(QStringLiteral("id")));
    const auto message = std::find_if(file.messages.cbegin(), file.messages.cend(),
                                      [&english](const Message &m) { return m.source == english; });
    QVERIFY(message != file.messages.cend());
    QCOMPARE(indonesian, message->forms.value(0));

    QVERIFY(setLanguage(Language::English));
    QCOMPARE(languageOption().description(), english);
}

// Every switch takes the catalogues of the language before out and tells the widgets.
void TranslationsTest::switchingReplacesTheCatalogues()
{
    LanguageChanges changes;
    QCoreApplication::instance()->installEventFilter(&changes);
    const QString english = languageOption().description();

    QVERIFY(setLanguage(Language::Indonesian));
    QCOMPARE(currentLanguage(), Language::Indonesian);
    QVERIFY(changes.count > 0);
    const QString indonesian = languageOption().description();
    QVERIFY(indonesian != english);

    changes.count = 0;
    QVERIFY(setLanguage(Language::English));
    QCOMPARE(currentLanguage(), Language::English);
    QVERIFY(changes.count > 0);
    QCOMPARE(languageOption().description(), english);

    // Back and forth again: the catalogue installed last is the only one.
    QVERIFY(setLanguage(Language::Indonesian));
    QCOMPARE(languageOption().description(), indonesian);
    QVERIFY(setLanguage(Language::English));
    QCOMPARE(languageOption().description(), english);
    QCoreApplication::instance()->removeEventFilter(&changes);
}

// Every context and source text of the program's catalogue of Qt's texts is one of Qt's own,
// spelt as the libraries hold it: a text Qt never asks for would stay English. Qt keeps one of
// them in a char array, which the compiler writes out as stores rather than as a string: Qt is
// made to ask for that one, opening a folder as a file.
void TranslationsTest::qtTextsAreQtsOwn()
{
    const QByteArray libraries = qtLibraries();
    if (libraries.isEmpty())
        QSKIP("no shared Qt libraries for X11 and Wayland where QLibraryInfo says");
    const TsFile file = readTsFile(qtTsPath(Language::Indonesian));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QVERIFY(!file.messages.isEmpty());
    // Each as a C string of the libraries: a literal, or the end of a longer one.
    const auto held = [&libraries](const QString &text) {
        const QByteArray bytes = text.toUtf8() + '\0';
        return std::search(libraries.cbegin(), libraries.cend(),
                           std::boyer_moore_horspool_searcher(bytes.cbegin(), bytes.cend()))
                != libraries.cend();
    };
    QStringList contexts;
    QStringList notHeld;
    for (const Message &message : file.messages) {
        if (!contexts.contains(message.context)) {
            contexts << message.context;
            QVERIFY2(held(message.context), qPrintable(message.context));
        }
        if (!held(message.source) || (!message.comment.isEmpty() && !held(message.comment)))
            notHeld << message.context + QStringLiteral(": ") + message.source;
    }
    const char *const inAnArray = "file to open is a directory";
    QCOMPARE(notHeld, QStringList{QStringLiteral("QIODevice: ") + QLatin1String(inAnArray)});

    QVERIFY(setLanguage(Language::Indonesian));
    QFile folder(QDir::tempPath());
    QVERIFY(!folder.open(QIODevice::ReadOnly));
    const QString asked = folder.errorString();
    QCOMPARE(asked, QCoreApplication::translate("QIODevice", inAnArray));
    QVERIFY(asked != QLatin1String(inAnArray));
}

// Qt's catalogue where Qt has one: its texts in the language, but for those the program's
// catalogue of Qt's texts words itself.
void TranslationsTest::qtCatalogueIsLoadedWhenPresent()
{
    const QString catalogues = QStringLiteral(TARVO_TEST_QT_CATALOGUES);
    QVERIFY(QFile::exists(catalogues + QStringLiteral("/qtbase_id.qm")));
    QVERIFY(setLanguage(Language::Indonesian, catalogues));
    QCOMPARE(otherQtText(), QLatin1String(kOtherQtTextInIndonesian));
    QCOMPARE(qtText(), QLatin1String(kQtTextInIndonesian));
    // That folder has no English catalogue: the Indonesian ones are gone all the same.
    QVERIFY(setLanguage(Language::English, catalogues));
    QCOMPARE(otherQtText(), QLatin1String(kOtherQtText));
    QCOMPARE(qtText(), QLatin1String(kQtText));
}

// Without Qt's catalogue (Qt 6.4 has no Indonesian one), the Qt texts the programs show are in
// Indonesian from their own catalogue.
void TranslationsTest::missingQtCatalogueIsNoFailure()
{
    const QTemporaryDir noCatalogues;
    QVERIFY(noCatalogues.isValid());
    const QString english = languageOption().description();
    QVERIFY(setLanguage(Language::Indonesian, noCatalogues.path()));
    QCOMPARE(currentLanguage(), Language::Indonesian);
    QVERIFY(languageOption().description() != english);
    QCOMPARE(qtText(), QLatin1String(kQtTextInIndonesian));
    QCOMPARE(otherQtText(), QLatin1String(kOtherQtText));
}

void TranslationsTest::codesNameTheLanguages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::newRow("id") << QStringLiteral("id") << std::optional(Language::Indonesian);
    QTest::newRow("en") << QStringLiteral("en") << std::optional(Language::English);
    const std::optional<Language> none;
    QTest::newRow("upper case") << QStringLiteral("ID") << none;
    QTest::newRow("with a region") << QStringLiteral("id_ID") << none;
    QTest::newRow("with a blank") << QStringLiteral(" id") << none;
    QTest::newRow("three letters") << QStringLiteral("ind") << none;
    QTest::newRow("another language") << QStringLiteral("fr") << none;
    QTest::newRow("empty") << QString() << none;
}

void TranslationsTest::codesNameTheLanguages()
{
    QFETCH(QString, code);
    QFETCH(std::optional<Language>, language);
    QCOMPARE(languageFromCode(code), language);
}

void TranslationsTest::everyLanguageRoundTrips()
{
    for (const Language language : kLanguages) {
        QCOMPARE(languageFromCode(languageCode(language)), language);
        QCOMPARE(languageOfLocale(textLocale(language)), language);
        QCOMPARE(textLocale(language).language() == QLocale::Indonesian,
                 language == Language::Indonesian);
    }
}

void TranslationsTest::localeGivesTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("language");
    QTest::newRow("Indonesian in Indonesia") << QStringLiteral("id_ID") << Language::Indonesian;
    QTest::newRow("Indonesian without a region") << QStringLiteral("id") << Language::Indonesian;
    QTest::newRow("English in the United States") << QStringLiteral("en_US") << Language::English;
    QTest::newRow("English in Indonesia") << QStringLiteral("en_ID") << Language::English;
    QTest::newRow("Malay, a neighbour") << QStringLiteral("ms_MY") << Language::English;
    QTest::newRow("Dutch") << QStringLiteral("nl_NL") << Language::English;
    QTest::newRow("C") << QStringLiteral("C") << Language::English;
}

void TranslationsTest::localeGivesTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(Language, language);
    QCOMPARE(languageOfLocale(QLocale(locale)), language);
}

void TranslationsTest::chosenLanguageIsRemembered()
{
    QCOMPARE(rememberedLanguage(), std::nullopt);
    QCOMPARE(startupLanguage(), systemLanguage());

    chooseLanguage(Language::Indonesian);
    QCOMPARE(currentLanguage(), Language::Indonesian);
    QCOMPARE(rememberedLanguage(), Language::Indonesian);
    QCOMPARE(startupLanguage(), Language::Indonesian);

    rememberLanguage(Language::English);
    QCOMPARE(rememberedLanguage(), Language::English);
    QCOMPARE(startupLanguage(), Language::English);
    // Remembering is for the next runs: the language in place stays.
    QCOMPARE(currentLanguage(), Language::Indonesian);

    // The choice is in the user's settings file, where another process reads it.
    const QStringList files
            = QDir(m_settings->path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    const QStringList folders
            = QDir(m_settings->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(files.size() + folders.size(), 1);
}

void TranslationsTest::settingThatIsNoLanguageIsIgnored()
{
    rememberLanguage(Language::Indonesian);
    // The one file the settings wrote, with another value in place of the code.
    QString path;
    QDirIterator it(m_settings->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        path = it.next();
    QVERIFY(!path.isEmpty());
    {
        QSettings written(path, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(written.value(keys.constFirst()).toString(), QStringLiteral("id"));
        written.setValue(keys.constFirst(), QStringLiteral("fr"));
        written.sync();
        QCOMPARE(written.status(), QSettings::NoError);
    }

    QCOMPARE(rememberedLanguage(), std::nullopt);
    QCOMPARE(startupLanguage(), systemLanguage());
}

void TranslationsTest::languageArgumentIsFoundAmongOtherArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("value");
    const QString program = QStringLiteral("tarvo-cli");
    const std::optional<QString> none;
    QTest::newRow("alone") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("id")}
                           << std::optional(QStringLiteral("id"));
    QTest::newRow("with an equals sign") << QStringList{program, QStringLiteral("--lang=en")}
                                         << std::optional(QStringLiteral("en"));
    QTest::newRow("among options and negative values") << QStringList{program,
                                                                      QStringLiteral("--tipe"),
                                                                      QStringLiteral("2"),
                                                                      QStringLiteral("400"),
                                                                      QStringLiteral("-942"),
                                                                      QStringLiteral("--lang"),
                                                                      QStringLiteral("id"),
                                                                      QStringLiteral("--working")}
                                                       << std::optional(QStringLiteral("id"));
    QTest::newRow("given twice, the last counts")
            << QStringList{program, QStringLiteral("--lang=en"), QStringLiteral("--lang=id")}
            << std::optional(QStringLiteral("id"));
    QTest::newRow("a value that is no language")
            << QStringList{program, QStringLiteral("--lang"), QStringLiteral("fr")}
            << std::optional(QStringLiteral("fr"));
    QTest::newRow("not given") << QStringList{program, QStringLiteral("--help")} << none;
    // Left to the program's own parse, which says once that the value is missing.
    QTest::newRow("without its value") << QStringList{program, QStringLiteral("--lang")} << none;
    QTest::newRow("an empty value, which names no language")
            << QStringList{program, QStringLiteral("--lang=")} << std::optional(QString());
    QTest::newRow("after the end of the options")
            << QStringList{program, QStringLiteral("--"), QStringLiteral("--lang"),
                           QStringLiteral("id")}
            << none;
}

void TranslationsTest::languageArgumentIsFoundAmongOtherArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, value);
    QCOMPARE(languageArgument(arguments), value);
}

void TranslationsTest::runLanguageComesFromTheArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<Language>>("remembered");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("fails");
    const QString program = QStringLiteral("tarvo");
    const QString lang = QStringLiteral("--lang");
    const std::optional<Language> none;
    QTest::newRow("--lang id over the remembered English")
            << QStringList{program, lang, QStringLiteral("id")} << std::optional(Language::English)
            << Language::Indonesian << false;
    QTest::newRow("--lang en over the remembered Indonesian")
            << QStringList{program, lang, QStringLiteral("en")}
            << std::optional(Language::Indonesian) << Language::English << false;
    QTest::newRow("without --lang, the remembered language")
            << QStringList{program} << std::optional(Language::Indonesian) << Language::Indonesian
            << false;
    QTest::newRow("--lang that is no language, the remembered one")
            << QStringList{program, lang, QStringLiteral("fr")}
            << std::optional(Language::Indonesian) << Language::Indonesian << true;
}

void TranslationsTest::runLanguageComesFromTheArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<Language>, remembered);
    QFETCH(Language, language);
    QFETCH(bool, fails);
    if (remembered)
        rememberLanguage(*remembered);

    const QString message = setLanguageOfRun(arguments);
    QCOMPARE(currentLanguage(), language);
    QCOMPARE(!message.isEmpty(), fails);
    if (fails)
        QVERIFY2(message.contains(arguments.constLast()), qPrintable(message));
    // --lang is for the one run.
    QCOMPARE(rememberedLanguage(), remembered);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
