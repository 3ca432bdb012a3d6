// tarvo-cli --help and --lang: the help of every form, as the manual page names the values, and
// the texts and messages in the language asked for, where the machine outputs stay the same.
#include "cli/batch.h"

#include "calc/design.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"

#include "cli/clirun.h"
#include "support/files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace tarvo;
using namespace tarvo::clitest;
using tarvo::test::readAll;

// Runs the program through runCli and checks the exit status, standard output and standard error
// that come back. Qt Test calls the private slots in turn; one whose name ends in _data only fills
// a table, and the slot of the same name without the ending runs once per row, reading the columns
// with QFETCH. The slots share no state, as each builds its own command line. The tests of
// translation run the same arguments with en and with id and compare the two: messages must
// differ, English texts must be gone from the Indonesian help, and machine outputs must be equal.
class CliHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void helpDocumentsEveryForm();
    void helpIsInTheLanguageAskedFor_data();
    void helpIsInTheLanguageAskedFor();
    void helpNamesTheValuesAsTheManualPageDoes_data();
    void helpNamesTheValuesAsTheManualPageDoes();
    void languageMustBeIdOrEn_data();
    void languageMustBeIdOrEn();
    void messagesAreInTheLanguageAskedFor_data();
    void messagesAreInTheLanguageAskedFor();
    void machineOutputsAreTheSameInEveryLanguage_data();
    void machineOutputsAreTheSameInEveryLanguage();
};

// No --lang is given here and the expected parts are English, so the test also depends on English
// being what runCli gets without the option.
void CliHelpTest::helpDocumentsEveryForm()
{
    const Run run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // The parts are matched byte for byte, line breaks included. Those with a line break inside
    // fix where the help wraps, so wrapping these paragraphs at another width fails the test
    // though no word has changed.
    for (const char *part : {"[--tipe 1|2] [--working] [--json] b h d' A's d As fy fc",
                             "--batch FILE|-",
                             "--sheet OUT.pdf|- [--tipe 1|2] b h d' A's d As fy fc",
                             "--sheet <OUT.pdf|->",
                             "--sheet - writes the PDF to standard output",
                             "is =, +, -, @, a tab or a carriage return, or\na fullwidth =, +, "
                             "- or @, is written with an apostrophe",
                             "one row in, one row out",
                             "empty where one is too\nlarge for a number",
                             "--help | --version",
                             "--tipe <1|2>",
                             "--working",
                             "--json",
                             "--batch <FILE|->",
                             "-v, --version",
                             "-h, --help",
                             "No result: <why>",
                             "error: <column>: <why>",
                             kBatchHeader.constData(),
                             "Exit status",
                             "(5, 5., .5)",
                             "\"-inf\" is refused",
                             "\"mark\", \"beam\" or \"id\"",
                             "separated by semicolons",
                             "decimal comma",
                             "QT_QPA_PLATFORM",
                             "--code <CODE>",
                             "--mu <MU>",
                             "--project <TEXT>",
                             "--beam <TEXT>",
                             "--designer <NAME>",
                             "--checker <NAME>",
                             "--revision <TEXT>",
                             "As_required_note",
                             kBatchDesignHeader.constData()}) {
        QVERIFY2(run.out.contains(part), part);
    }
    // The table of the library is walked instead of naming the codes here, so a design code added
    // to kDesignCodes needs its key and its short name in the help before this passes.
    for (const DesignCodeInfo &code : kDesignCodes)
        QVERIFY2(run.out.contains(code.key) && run.out.contains(code.shortName), code.key);
    for (const InputInfo &input : kInputInfo)
        QVERIFY2(run.out.contains(input.meaning), input.meaning);
}

// A row's text must be in the English help and gone from the Indonesian one, so a text that both
// languages spell alike cannot be a row.
void CliHelpTest::helpIsInTheLanguageAskedFor_data()
{
    // A text of the English help, which the Indonesian help gives in Indonesian.
    QTest::addColumn<QByteArray>("english");
    QTest::newRow("the option --lang") << QByteArray("The language of the texts");
    QTest::newRow("the description") << QByteArray("Nominal moment Mn of a doubly reinforced");
    QTest::newRow("the exit status") << QByteArray("Exit status:");
    QTest::newRow("an option") << QByteArray("Print this help.");
    QTest::newRow("the orientations") << QByteArray("the apex is the compression fibre");
    QTest::newRow("an input's meaning") << QByteArray("width of the triangle's base, mm");
    // This row and the three after it hold words that Qt's command-line parser supplies. They fail
    // when the program's own texts are translated and Qt's are left in English.
    QTest::newRow("Qt's usage line") << QByteArray("Usage:");
    QTest::newRow("Qt's heading of the options") << QByteArray("Options:");
    QTest::newRow("Qt's heading of the values") << QByteArray("Arguments:");
    QTest::newRow("Qt's mark of the options") << QByteArray("[options]");
}

void CliHelpTest::helpIsInTheLanguageAskedFor()
{
    QFETCH(QByteArray, english);
    const Run inEnglish = runCli({"--lang", "en", "--help"});
    const Run inIndonesian = runCli({"--lang", "id", "--help"});
    QCOMPARE(inEnglish.status, 0);
    QCOMPARE(inIndonesian.status, 0);
    // The English help is checked first because the next check is for absence: after a rewording
    // of the English help, a stale row would pass there without proving anything.
    QVERIFY2(inEnglish.out.contains(english), inEnglish.out.constData());
    QVERIFY2(!inIndonesian.out.contains(english), english.constData());
    // The forms of the command and the examples are the same in both.
    for (const QByteArray &form :
         {QByteArray("tarvo-cli [--tipe 1|2] [--working] [--json] b h d' A's d As fy fc"),
          QByteArray("tarvo-cli --batch schedule.csv --code sni2847-2019"),
          QByteArray("--lang <id|en>")})
        QVERIFY2(inIndonesian.out.contains(form), form.constData());
}

void CliHelpTest::helpNamesTheValuesAsTheManualPageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // TARVO_PACKAGING_DIR has to be defined as a string literal, since it is joined to the file
    // name at compile time.
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral(TARVO_PACKAGING_DIR "/tarvo-cli.1.in");
    QTest::newRow("Bahasa Indonesia")
            << QStringLiteral("id") << QStringLiteral(TARVO_PACKAGING_DIR "/id/tarvo-cli.1.in");
}

// Each option's value in the help has the name the manual page of the language gives it in its
// synopsis ("--batch BERKAS|-" there, "--batch <BERKAS|->" here), in the forms of the command
// too.

void CliHelpTest::helpNamesTheValuesAsTheManualPageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFile file(page);
    // Text mode turns a carriage return with line feed into a line feed alone, so no carriage
    // return is left at the end of a line after the split.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The synopsis: an option on one line, its value in italics on the next.
    static const QRegularExpression option(QStringLiteral("\\\\-\\\\-([a-z]+)\\s*$"));
    // From an option's name without its dashes to the name of its value, for example from batch to
    // FILE|-. The expression above reads the page's source, where a dash is written \-, so it
    // looks for \-\-batch at the end of a line.
    QHash<QString, QString> values;
    // Each step takes a pair of lines, so the loop stops one line before the last and lines[i + 1]
    // exists. It also stops when the second line of the pair is a heading that begins with DESC,
    // which keeps options named after it out of the table.
    for (qsizetype i = 0; i + 1 < lines.size() && !lines[i + 1].startsWith(".SH DESC"); ++i) {
        const QRegularExpressionMatch match = option.match(lines[i]);
        // The test for .I also takes .IR and .IB, the roff macros that alternate italics with
        // another font. An option without such a line after it is skipped.
        if (!match.hasMatch() || !lines[i + 1].startsWith(QLatin1String(".I")))
            continue;
        // Everything after the first space, which drops the macro: a line ".IR FILE |\- ]" gives
        // "FILE |\- ]".
        QString value = lines[i + 1].section(QLatin1Char(' '), 1);
        // An alternating macro sets its arguments with no space between them, so the spaces go,
        // and roff's \- becomes a plain dash: "FILE |\- ]" becomes "FILE|-]".
        value.remove(QLatin1Char(' ')).replace(QLatin1String("\\-"), QLatin1String("-"));
        // A bracket or dots at the end belong to the synopsis, not to the value: "FILE|-]" becomes
        // "FILE|-". The dot inside OUT.pdf|- stays, as only the end is trimmed.
        while (value.endsWith(QLatin1Char(']')) || value.endsWith(QLatin1Char('.')))
            value.chop(1);
        // insert replaces an earlier entry, so for an option met twice the last value counts.
        values.insert(match.captured(1), value);
    }
    // Without this check, a page laid out in a way the loop does not recognise would leave the
    // table empty, and the comparison below would pass with nothing to compare.
    for (const char *name : {"batch", "sheet", "code", "mu", "project", "beam", "designer",
                             "checker", "revision", "lang"})
        QVERIFY2(values.contains(QLatin1String(name)), name);

    const Run run = runCli({"--lang", language, "--help"});
    QCOMPARE(run.status, 0);
    const QString help = QString::fromUtf8(run.out);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString named = QStringLiteral("--%1 <%2>").arg(it.key(), it.value());
        QVERIFY2(help.contains(named), qPrintable(named + QStringLiteral(" not in:\n") + help));
    }
    for (const char *form : {"batch", "sheet"}) {
        // The forms of the command give the value bare, without the angle brackets of the list of
        // options.
        const QString named = QStringLiteral("tarvo-cli --%1 %2").arg(form, values.value(form));
        QVERIFY2(help.contains(named), qPrintable(named));
    }
}

void CliHelpTest::languageMustBeIdOrEn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a code of no language") << QStringList{"--lang", "xx"} + kWorked;
    QTest::newRow("a code in capitals") << QStringList{"--lang", "ID"} + kWorked;
    QTest::newRow("a locale, not a code") << QStringList{"--lang=id_ID"} + kWorked;
    QTest::newRow("an empty code") << QStringList{"--lang="} + kWorked;
    // A wrong language wins over --help: the status is 2 and no help is printed.
    QTest::newRow("with the help") << QStringList{"--lang", "fr", "--help"};
    QTest::newRow("with the batch") << QStringList{"--batch", "-", "--lang", "de"};
    // Nothing follows the option, so this is a missing value, not an unknown code; the message
    // must name lang all the same.
    QTest::newRow("no code at all") << QStringList{"--lang"};
    // The line break of the refused value must not reach the message as it is, since the test
    // allows a single line feed.
    QTest::newRow("a code with a line break in it") << QStringList{"--lang", "id\nen"} + kWorked;
}

void CliHelpTest::languageMustBeIdOrEn()
{
    QFETCH(QStringList, arguments);
    // Every row gets the schedule on standard input, though only the batch row names it with "-".
    // For that row the empty output shows that no result is written before the language is
    // refused.
    const Run run = runCli(arguments, kSchedule);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("tarvo-cli: ") && run.err.contains("lang"), run.err.constData());
    // One line feed in all, and that one at the end, mean that the message is exactly one line.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
}

void CliHelpTest::messagesAreInTheLanguageAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Index 5 is As, in the order b h d' A's d As fy fc.
    QTest::newRow("a value that is no number") << with(kWorked, 5, "12,5");
    QTest::newRow("a value missing") << kWorked.first(7);
    QTest::newRow("a tipe that is neither") << QStringList{"--tipe", "3"} + kWorked;
    QTest::newRow("options that do not go together") << QStringList{"--batch", "-", "--json"};
    QTest::newRow("a title block field without the sheet")
            << QStringList{"--project", "Tower A"} + kWorked;
    // The misspelling is the point of this row: with --tipe it would be an ordinary call.
    QTest::newRow("an unknown option") << QStringList{"--tpie", "2"} + kWorked;
    QTest::newRow("an option without its value, Qt's message") << QStringList{"--sheet"};
    QTest::newRow("a code that is none") << QStringList{"--code", "eurocode"} + kWorked;
    QTest::newRow("a file that cannot be opened")
            << QStringList{"--batch", "/nonexistent/schedule.csv"};
}

void CliHelpTest::messagesAreInTheLanguageAskedFor()
{
    QFETCH(QStringList, arguments);
    const Run english = runCli(QStringList{"--lang", "en"} + arguments);
    const Run indonesian = runCli(QStringList{"--lang", "id"} + arguments);
    for (const Run &run : {english, indonesian}) {
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("tarvo-cli: "), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }
    // Only a difference is asked for, not a wording. A message without a translation comes out the
    // same in both runs and fails here.
    QVERIFY2(indonesian.err != english.err, english.err.constData());
}

void CliHelpTest::machineOutputsAreTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    // A section without a result ends with 1, and so do the batches of kSchedule. A design check
    // that fails is still a result, so its row expects 0.
    QTest::addColumn<int>("status");

    const QStringList design{"--code", "sni2847-2019", "--mu", "100"};
    QTest::newRow("the moment and the verdict") << kWorked << QByteArray() << 0;
    QTest::newRow("over-reinforced") << with(kWorked, 5, "3000") << QByteArray() << 0;
    QTest::newRow("no result") << with(kWorked, 4, "0") << QByteArray() << 1;
    QTest::newRow("no result with the working")
            << QStringList{"--working"} + with(kWorked, 5, "-942") << QByteArray() << 1;
    QTest::newRow("the working values") << QStringList{"--working"} + kWorked << QByteArray() << 0;
    QTest::newRow("the working values with warnings")
            << QStringList{"--working"} + with(kWorked, 2, "-10") << QByteArray() << 0;
    QTest::newRow("JSON") << QStringList{"--json", "--tipe", "2"} + kWorked << QByteArray() << 0;
    QTest::newRow("the design check") << design + kWorked << QByteArray() << 0;
    QTest::newRow("the design check that fails")
            << QStringList{"--code", "sni2847-2019", "--mu", "500"} + kWorked << QByteArray() << 0;
    QTest::newRow("JSON with the design check")
            << QStringList{"--json"} + design + kWorked << QByteArray() << 0;
    QTest::newRow("the batch") << QStringList{"--batch", "-"} << kSchedule << 1;
    QTest::newRow("the batch with the design check")
            << QStringList{"--batch", "-", "--code", "aci318-19"} << kSchedule << 1;
}

void CliHelpTest::machineOutputsAreTheSameInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    const Run english = runCli(QStringList{"--lang", "en"} + arguments, input);
    // One run gives --lang as two arguments, the other joined with "=", so both spellings are
    // used.
    const Run indonesian = runCli(QStringList{"--lang=id"} + arguments, input);
    QCOMPARE(english.status, status);
    // Standard error stays empty even where the status is 1 or the section has warnings.
    QCOMPARE(english.err, QByteArray());
    // Two empty outputs would be equal, so there must be some output before the comparison at the
    // end means anything.
    QVERIFY(!english.out.isEmpty());
    QCOMPARE(indonesian.status, status);
    QCOMPARE(indonesian.err, QByteArray());
    QCOMPARE(indonesian.out, english.out);
}

// The class is declared in this source file, so moc's output is included after it; without that
// include the meta-object behind Q_OBJECT would be undefined at link time.
QTEST_MAIN(CliHelpTest)
#include "cli_help_test.moc"
