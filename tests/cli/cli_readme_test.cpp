// Every example of tarvo-cli in the READMEs, in both languages, is what the program prints now:
// each "$ tarvo-cli ..." of a console block is run in a folder of its own, with the files the
// block shows by "$ cat FILE" beside it, and prints the lines that follow it. A line "..." in
// an example stands for lines left out; a command the example shows no output for prints
// nothing and succeeds (a sheet it writes is there).
#include "clirun.h"

#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo::clitest;

namespace {

// One command of a console block and what the README shows it print.
struct Example
{
    int line = 0;          // of the README, where the command stands
    QStringList arguments; // after "tarvo-cli"
    QStringList printed;   // the lines that follow it, "..." for lines left out
    // The files the block shows before it by "$ cat", their names and their lines.
    QList<std::pair<QString, QStringList>> files;
};

// The words of a command line as a POSIX shell splits them: blanks apart, double or single
// quotes around a word with blanks, a backslash before a character.
QStringList shellWords(const QString &command)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else if (c == u'\\' && quote == u'"' && i + 1 < command.size())
                word += command.at(++i);
            else
                word += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            inWord = true;
        } else if (c == u'\\' && i + 1 < command.size()) {
            word += command.at(++i);
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// The examples of tarvo-cli in the README at path.
QList<Example> examplesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QList<Example> examples;
    bool inBlock = false;
    QList<std::pair<QString, QStringList>> files;
    QStringList *output = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(QLatin1String("```"))) {
            inBlock = !inBlock && line == QLatin1String("```console");
            files.clear();
            output = nullptr;
            continue;
        }
        if (!inBlock)
            continue;
        if (!line.startsWith(QLatin1String("$ "))) {
            if (output)
                *output << line;
            continue;
        }
        // A command, its continuation lines joined.
        QString command = line.mid(2);
        while (command.endsWith(u'\\') && i + 1 < lines.size()) {
            command.chop(1);
            command += lines[++i].trimmed().prepend(u' ');
        }
        const QStringList words = shellWords(command);
        output = nullptr;
        if (words.value(0) == QLatin1String("cat") && words.size() == 2) {
            files.append({words[1], {}});
            output = &files.back().second;
        } else if (words.value(0) == QLatin1String("tarvo-cli")) {
            examples.append({int(i + 1), words.mid(1), {}, files});
            output = &examples.back().printed;
        }
    }
    return examples;
}

// Whether printed, with each "..." standing for any lines, is lines: each run of lines between
// two "..." there in order, the first at the start and the last at the end where no "..."
// stands before or after them.
bool shows(const QStringList &printed, const QStringList &lines)
{
    QList<QStringList> runs{{}};
    for (const QString &line : printed) {
        if (line.trimmed() == QLatin1String("..."))
            runs.append(QStringList());
        else
            runs.back() << line;
    }
    qsizetype at = 0;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QStringList &run = runs[r];
        const bool first = r == 0;
        const bool last = r + 1 == runs.size();
        qsizetype found = -1;
        for (qsizetype from = at; from + run.size() <= lines.size(); ++from) {
            if (lines.mid(from, run.size()) == run
                && (!last || from + run.size() == lines.size())) {
                found = from;
                break;
            }
            if (first)
                break;
        }
        if (found < 0)
            return false;
        at = found + run.size();
    }
    return true;
}

} // namespace

class CliReadmeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyExamplePrintsWhatTheReadmeShows_data();
    void everyExamplePrintsWhatTheReadmeShows();
};

void CliReadmeTest::everyExamplePrintsWhatTheReadmeShows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<QStringList>("fileTexts");
    for (const char *readme : {"README.md", "README.id.md"}) {
        const QList<Example> examples
                = examplesOf(QStringLiteral(TARVO_SOURCE_DIR "/") + QLatin1String(readme));
        QVERIFY2(examples.size() >= 10, readme);
        for (const Example &example : examples) {
            QStringList names;
            QStringList texts;
            for (const auto &[name, lines] : example.files) {
                names << name;
                texts << lines.join(u'\n') + u'\n';
            }
            QTest::addRow("%s:%d", readme, example.line)
                    << example.arguments << example.printed << names << texts;
        }
    }
}

void CliReadmeTest::everyExamplePrintsWhatTheReadmeShows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, fileNames);
    QFETCH(QStringList, fileTexts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        QVERIFY(tarvo::test::writeAll(dir.filePath(fileNames[i]), fileTexts[i].toUtf8()));
    const Run run = runCli(arguments, {}, dir.path());
    QVERIFY2(run.status >= 0, "the program did not end");
    // What a person sees on the terminal: standard output, then standard error.
    QString shown = QString::fromUtf8(run.out + run.err);
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    const QStringList lines = shown.isEmpty() ? QStringList() : shown.split(u'\n');
    if (printed.isEmpty() || (printed.size() == 1 && printed[0].isEmpty())) {
        QCOMPARE(run.status, 0);
        QCOMPARE(lines, QStringList());
        const qsizetype sheet = arguments.indexOf(QStringLiteral("--sheet"));
        if (sheet >= 0)
            QVERIFY(QFile::exists(dir.filePath(arguments.value(sheet + 1))));
        return;
    }
    QVERIFY2(shows(printed, lines),
             qPrintable(QStringLiteral("the README shows:\n%1\nthe program prints:\n%2")
                                .arg(printed.join(u'\n'), lines.join(u'\n'))));
}

QTEST_GUILESS_MAIN(CliReadmeTest)
#include "cli_readme_test.moc"
