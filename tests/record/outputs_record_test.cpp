// Every output of the program for a table of sections, folded into one digest: tarvo-cli's one
// section in each of its forms, its batch in both dialects, its help, the calculation sheet as
// pdftotext reads it, and every text of the main window and of the working window, each in both
// languages and to every code, with and without Mu. The expected digest was recorded from the
// program as it stood before its texts were moved out of the calculation into a layer of their
// own, so a change of layout in the code that moves one byte of one output shows here; and
// recorded again when the design check came to hold the minimum steel, the bars as given and
// ACI 318-19's beam limit, which changed the outputs with a code and the help alone.
//
// With TARVO_OUTPUTS_RECORD set to a path, the record behind the digest is written there, for a
// diff between two builds; a failing run writes it to outputs-record.txt in its working folder.
#include "ui/formtarvo.h"
#include "ui/tabstrip.h"
#include "ui/working/workingwindow.h"

#include "data/language.h"
#include "support/files.h"
#include "support/pdftext.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>

namespace {

using namespace tarvo::test;

// One section of the table: its name, its orientation and its eight values as typed.
struct Case
{
    const char *name;
    int tipe;
    QStringList values; // b, h, d', A's, d, As, fy, fc
};

QStringList values(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

// Both orientations, both failure modes, A's compressed and stretched, β1 on its slope where the
// codes' and the program's differ, a moment below 10 kN-m, warnings, and sections without a
// result.
const QList<Case> &cases()
{
    static const QList<Case> table{
            {"worked section, apex compressed", 1, values("400 600 60 226 520 942 400 25")},
            {"worked section, base compressed", 2, values("400 600 60 226 520 942 400 25")},
            {"heavy tension steel, over-reinforced", 1, values("400 600 60 226 520 3000 400 25")},
            {"base compressed, over-reinforced", 2, values("300 500 50 400 450 6000 400 30")},
            {"fc 35, the factors differ", 1, values("400 600 60 226 520 942 400 35")},
            {"fc 35, base compressed", 2, values("400 600 60 226 520 942 400 35")},
            {"high strength", 1, values("500 800 70 400 720 2500 500 60")},
            {"A's stretched, base compressed", 2, values("400 600 200 226 520 942 400 25")},
            {"small beam, moment below 10", 1, values("150 200 30 100 170 200 240 20")},
            {"A's above the section: a warning", 1, values("400 600 -10 226 520 3000 400 25")},
            {"no result: d is 0", 1, values("400 600 60 226 0 942 400 25")},
            {"no result: no balance", 1, values("400 600 60 226 520 -942 400 25")},
    };
    return table;
}

// The codes a check is asked to, and the design moments, kN-m: none, one that passes or fails
// on the beam limit alone, one beyond every section.
const QStringList kCodes{QStringLiteral("sni2847-2019"), QStringLiteral("aci318-19"),
                         QStringLiteral("sni2847-2002")};
const QStringList kMoments{QString(), QStringLiteral("100"), QStringLiteral("2000")};

// The date and time a sheet is made, and the day in its title block, which a record cannot keep:
// "4 January 2027, 20:14 WIB", "4 Januari 2027, 20.14 UTC+07:00", "4 January 2027".
const QRegularExpression kSheetTime(QStringLiteral(
        R"(\b\d{1,2} \p{L}+ \d{4}(?:, \d\d[:.]\d\d (?:[A-Za-z]{2,6}|UTC[+-]\d\d:\d\d)\b)?)"));

class OutputsRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyOutputKeepsEveryByte();

private:
    // Appends one output to the record under its label.
    void add(const QString &label, const QByteArray &bytes);
    void addCommandLine();
    void addBatches();
    void addSheets();
    void addWindows();
    // Runs tarvo-cli; its standard output, standard error and status go into the record.
    void addCli(const QString &label, const QStringList &arguments, const QByteArray &input = {});

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QByteArray m_record;
};

void OutputsRecordTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The user's settings of both programs in a folder of the test's own: no language or code
    // chosen before.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

void OutputsRecordTest::add(const QString &label, const QByteArray &bytes)
{
    m_record += "### " + label.toUtf8() + '\n' + bytes;
    if (!bytes.endsWith('\n'))
        m_record += '\n';
}

void OutputsRecordTest::addCli(const QString &label, const QStringList &arguments,
                               const QByteArray &input)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_home.path());
    process.start(QStringLiteral(TARVO_CLI), arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(label));
    process.write(input);
    process.closeWriteChannel();
    QVERIFY2(process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit,
             qPrintable(label));
    // The help names the program by the path it was started from, which is the build's.
    const auto withoutPath = [](QByteArray bytes) {
        return bytes.replace(QByteArrayLiteral(TARVO_CLI), QByteArrayLiteral("tarvo-cli"));
    };
    add(label + QStringLiteral(" [stdout]"), withoutPath(process.readAllStandardOutput()));
    add(label + QStringLiteral(" [stderr]"), withoutPath(process.readAllStandardError()));
    add(label + QStringLiteral(" [status]"), QByteArray::number(process.exitCode()));
}

void OutputsRecordTest::addCommandLine()
{
    for (const char *language : {"en", "id"}) {
        const QString lang = QString::fromLatin1(language);
        addCli(QStringLiteral("help %1").arg(lang), {QStringLiteral("--help"), "--lang", lang});
        for (const Case &c : cases()) {
            const QStringList section
                    = QStringList{QStringLiteral("--tipe"), QString::number(c.tipe)} + c.values;
            const QString name = QStringLiteral("%1 (%2)").arg(QLatin1String(c.name), lang);
            const QStringList inLanguage{QStringLiteral("--lang"), lang};
            for (const QString &form :
                 {QString(), QStringLiteral("--working"), QStringLiteral("--json")}) {
                const QStringList formArgument = form.isEmpty() ? QStringList() : QStringList{form};
                addCli(name + ' ' + form, inLanguage + formArgument + section);
                for (const QString &code : kCodes) {
                    for (const QString &mu : kMoments) {
                        QStringList design{QStringLiteral("--code"), code};
                        if (!mu.isEmpty())
                            design += {QStringLiteral("--mu"), mu};
                        addCli(name + ' ' + form + ' ' + design.join(' '),
                               inLanguage + formArgument + design + section);
                    }
                }
            }
        }
    }
}

void OutputsRecordTest::addBatches()
{
    QByteArray comma = "mark,tipe,b,h,d',A's,d,As,fy,fc,Mu\n";
    QByteArray semicolon = "mark;tipe;b;h;d';A's;d;As;fy;fc;Mu\n";
    QByteArray plain = "tipe,b,h,d',A's,d,As,fy,fc\n";
    int row = 0;
    for (const Case &c : cases()) {
        for (const QString &mu : kMoments) {
            const QByteArray fields
                    = QByteArray::number(c.tipe) + ',' + c.values.join(QLatin1Char(',')).toLatin1();
            const QByteArray mark = "B" + QByteArray::number(++row);
            comma += mark + ',' + fields + ',' + mu.toLatin1() + '\n';
            QByteArray withCommas = fields + ',' + mu.toLatin1();
            withCommas.replace('.', ',');
            semicolon += mark + ';' + withCommas.replace(',', ';') + '\n';
            plain += fields + '\n';
        }
    }
    // Rows a reader refuses.
    plain += "1,400,600,60,226,520,12.5.,400,25\n3,400,600,60,226,520,942,400,25\n";
    comma += "B0,1,400,600,60,226,520,942,400,25,-5\n";
    for (const char *language : {"en", "id"}) {
        const QStringList inLanguage{QStringLiteral("--lang"), QString::fromLatin1(language)};
        const QString lang = QString::fromLatin1(language);
        addCli(QStringLiteral("batch %1").arg(lang),
               inLanguage + QStringList{QStringLiteral("--batch"), "-"}, plain);
        for (const QString &code : kCodes) {
            const QStringList design{QStringLiteral("--batch"), "-", QStringLiteral("--code"),
                                     code};
            addCli(QStringLiteral("batch %1 %2").arg(code, lang), inLanguage + design, comma);
            addCli(QStringLiteral("semicolon batch %1 %2").arg(code, lang), inLanguage + design,
                   semicolon);
        }
    }
}

void OutputsRecordTest::addSheets()
{
    const QStringList details{QStringLiteral("--project"),  QStringLiteral("Gedung Serbaguna"),
                              QStringLiteral("--beam"),     QStringLiteral("B-12"),
                              QStringLiteral("--designer"), QStringLiteral("R. Siregar"),
                              QStringLiteral("--checker"),  QStringLiteral("D. Wulandari"),
                              QStringLiteral("--revision"), QStringLiteral("P1")};
    const QString pdf = m_home.filePath(QStringLiteral("sheet.pdf"));
    for (const char *language : {"en", "id"}) {
        const QString lang = QString::fromLatin1(language);
        for (const Case &c : cases()) {
            const QStringList section
                    = QStringList{QStringLiteral("--tipe"), QString::number(c.tipe)} + c.values;
            QList<QStringList> designs{{}};
            for (const QString &code : kCodes)
                designs += QStringList{QStringLiteral("--code"), code, QStringLiteral("--mu"),
                                       QStringLiteral("100")};
            for (const QStringList &design : designs) {
                QFile::remove(pdf);
                const QString label = QStringLiteral("sheet %1 %2 %3")
                                              .arg(QLatin1String(c.name), design.join(' '), lang);
                addCli(label,
                       QStringList{QStringLiteral("--lang"), lang, QStringLiteral("--sheet"), pdf}
                               + details + design + section);
                add(label + QStringLiteral(" [text]"),
                    pdfToText(pdf).replace(kSheetTime, QStringLiteral("<time>")).toUtf8());
            }
        }
    }
}

// Every text a person reads in window, a line each, sorted: a label's, a button's, a box's, a
// list's, every cell and header of a table, the tabs' and the tooltips. Each line names the kind
// of text, not the control, so that controls may be renamed or rebuilt without a change a person
// sees.
QByteArray windowTexts(const QWidget &window)
{
    QStringList lines;
    const auto addLine = [&lines](const QWidget *, const QString &kind, const QString &text) {
        if (!text.isEmpty())
            lines += kind + ": " + text;
    };
    QList<const QWidget *> widgets{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets += child;
    addLine(&window, QStringLiteral("title"), window.windowTitle());
    for (const QWidget *widget : widgets) {
        // The window's own controls only: the working window is a child of the main window.
        if (widget->window() != &window || (!widget->isVisibleTo(&window) && widget != &window))
            continue;
        addLine(widget, QStringLiteral("tooltip"), widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            addLine(widget, QStringLiteral("label"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            addLine(widget, QStringLiteral("button"), button->text());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            addLine(widget, QStringLiteral("box"), edit->text());
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addLine(widget, QStringLiteral("item"), combo->itemText(i));
            addLine(widget, QStringLiteral("chosen"), combo->currentText());
        }
        if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            addLine(widget, QStringLiteral("frame"), frame->title());
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                addLine(widget, QStringLiteral("tab"), tabs->tabText(i));
        }
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            QStringList header;
            for (int column = 0; column < model->columnCount(); ++column)
                header += model->headerData(column, Qt::Horizontal).toString();
            addLine(widget, QStringLiteral("header"), header.join('|'));
            for (int row = 0; row < model->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    cells += model->data(index).toString();
                    const QString tip = model->data(index, Qt::ToolTipRole).toString();
                    if (!tip.isEmpty())
                        cells.last() += " {" + tip + '}';
                }
                addLine(widget, QStringLiteral("row %1").arg(row, 3, 10, QLatin1Char('0')),
                        cells.join('|'));
            }
        }
    }
    lines.sort();
    return lines.join('\n').toUtf8();
}

void OutputsRecordTest::addWindows()
{
    for (const tarvo::Language language : tarvo::kLanguages) {
        QVERIFY(tarvo::setLanguage(language));
        const QString lang = tarvo::languageCode(language);
        for (const Case &c : cases()) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            const QString previous = QDir::currentPath();
            QVERIFY(QDir::setCurrent(folder.path()));
            QFile file(QStringLiteral("default.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.values.mid(0, 6).join(',').toLatin1() + "\r\n"
                       + c.values.mid(6).join(',').toLatin1() + "\r\n");
            file.close();
            {
                formTarvo window;
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                if (c.tipe == 2)
                    clickTab(window, 1);
                const QString name = QStringLiteral("%1 (%2)").arg(QLatin1String(c.name), lang);
                window.showWorking();
                QVERIFY(window.workingWindow());
                for (const QString &code : kCodes) {
                    for (const QString &mu : kMoments) {
                        tarvo::DesignRequest request;
                        request.code = *tarvo::parseDesignCode(code.toStdString());
                        if (!mu.isEmpty())
                            request.MuKNm = mu.toDouble();
                        window.setDesignRequest(request);
                        const QString label = QStringLiteral("%1 %2 %3").arg(name, code, mu);
                        add(QStringLiteral("window ") + label, windowTexts(window));
                        add(QStringLiteral("working window ") + label,
                            windowTexts(*window.workingWindow()));
                    }
                }
            }
            QVERIFY(QDir::setCurrent(previous));
        }
    }
    QVERIFY(tarvo::setLanguage(tarvo::Language::English));
}

void OutputsRecordTest::everyOutputKeepsEveryByte()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("pdftotext");
    addCommandLine();
    addBatches();
    addSheets();
    addWindows();
    if (QTest::currentTestFailed())
        return;

    // FNV-1a, 64 bits.
    std::uint64_t digest = 0xcbf29ce484222325u;
    for (const char ch : std::as_const(m_record)) {
        digest ^= std::uint8_t(ch);
        digest *= 0x100000001b3u;
    }
    const QString recordPath = qEnvironmentVariable("TARVO_OUTPUTS_RECORD");
    const auto writeRecord = [this](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(m_record) == m_record.size();
    };
    if (!recordPath.isEmpty())
        QVERIFY(writeRecord(recordPath));
    constexpr std::uint64_t kRecorded = 0xe51458fea2973acfu;
    if (digest != kRecorded) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("outputs-record.txt"));
        writeRecord(path);
        QFAIL(qPrintable(QStringLiteral("digest %1, recorded %2; the record is in %3")
                                 .arg(digest, 16, 16, QLatin1Char('0'))
                                 .arg(kRecorded, 16, 16, QLatin1Char('0'))
                                 .arg(path)));
    }
}

} // namespace

QTEST_MAIN(OutputsRecordTest)
#include "outputs_record_test.moc"
