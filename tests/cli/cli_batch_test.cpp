// tarvo-cli --batch, from a schedule to its rows: run as a program, and the batch reader's
// corner cases in the process, on the library; with --code, its design columns.
#include "cli/batch.h"

#include "calc/capacity.h"
#include "calc/checks.h"
#include "calc/design.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"
#include "data/numbertext.h"

#include "cli/clirun.h"
#include "support/csvrecords.h"
#include "support/files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace tarvo;
using namespace tarvo::clitest;
using tarvo::test::writeAll;

// Feeds schedules to the batch and checks the rows that come out, either by running the program
// with runCli, where exit status and error output count, or in the process with batchOf, where
// limits can be set. Qt Test runs the private slots in order of declaration and calls a _data slot
// before the test of the same name, once per table row. The tests address output by position:
// fields 0 to 8 are the inputs, 9 the moment, 10 Kondisi, 11 to 13 c, a and a_bal, 14 the passes,
// 15 the warnings. A mark in front shifts them all by one, and design columns follow.
class CliBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void batchGivesOneRowPerInputRow();
    void batchReadsStandardInput();
    void batchExitStatus_data();
    void batchExitStatus();
    void batchRows_data();
    void batchRows();
    void batchSkipsOnlyWhatIsNoRow();
    void batchLeavesAValueThatIsNoFiniteNumberEmpty();
    void batchDoesNotDependOnItsChunks();
    void batchReportsALineTooLong();
    void batchLineLimitLeavesOutTheLineEnd_data();
    void batchLineLimitLeavesOutTheLineEnd();
    void batchTakesEmptyFieldsAtTheEndForNone();
    void batchTakesTheDialectOfItsFirstLine_data();
    void batchTakesTheDialectOfItsFirstLine();
    void batchSemicolonRowsAreTheCommaRows();
    void batchSemicolonValues_data();
    void batchSemicolonValues();
    void batchPassesTheMarkThrough_data();
    void batchPassesTheMarkThrough();
    void batchMarkedRowsAreTheUnmarkedRows();
    void batchNumbersBesideAFormulaMarkStayNumbers();
    void batchStopsAtTheFirstFailedWrite();
    void batchEndsByTheSignalOnAClosedPipeAsFiltersDo();
    void batchDesignColumns_data();
    void batchDesignColumns();
    void batchDesignRowsAreTheCheck();
};

void CliBatchTest::batchGivesOneRowPerInputRow()
{
    // The directory and the schedule in it are deleted when dir goes out of scope, so it has to
    // outlive the run.
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    const Run run = runCli({QStringLiteral("--batch"), schedule});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1); // a row cannot be read, another has no result

    // The warning holds a comma: its field is quoted.
    QVERIFY(run.out.contains(
            ",\"d' is negative: A's lies above the compression fibre, outside the section.\"\n"));
    // Output lines end in LF alone.
    QVERIFY(!run.out.contains('\r'));
    const QList<Record> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), 6);

    // The first nine fields expected of each row. In the third, As is empty because its text could
    // not be read; the other inputs of that row are still echoed.
    const QList<QByteArray> inputs{
            "1,400,600,60,226,520,942,400,25", "2,400,600,60,226,520,942,400,25",
            "1,400,600,60,226,520,,400,25",    "1,400,600,-10,226,520,942,400,25",
            "1,400,600,60,226,0,942,400,25",   "1,400,600,60,226,520,3000,400,25",
    };
    // The moment has two decimals. It is empty for the row that cannot be read and also for the
    // fifth, whose d of 0 gives no result.
    const QList<QByteArray> moments{"152.12", "187.50", "", "158.45", "", "254.53"};
    const QList<QByteArray> kondisi{
            kUnderReinforced, kUnderReinforced,    "error: As: \"abc\" is not a number",
            kUnderReinforced, "No result: d is 0", kOverReinforced};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Record &row = rows[i];
        QCOMPARE(row.mid(0, 9).join(','), inputs[i]);
        QCOMPARE(row[9], moments[i]);
        QCOMPARE(row[10], kondisi[i]);
        if (i == 2) { // the row that cannot be read
            // Four commas join five empty fields: an error row leaves columns 11 to 15 empty, the
            // passes included. The loop goes on to the next row here because the empty As could
            // not be turned back into a section.
            QCOMPARE(row.mid(11).join(','), QByteArray(",,,,"));
            continue;
        }
        // The working values of the same calculation, in their shortest exact text.
        QStringList values;
        for (const QByteArray &value : row.mid(1, 8))
            values += QString::fromUtf8(value);
        // The expected values are computed from the echoed inputs, not from the schedule. This
        // works because the echo is exact: reading it back gives the same section.
        const SectionData section = sectionOf(values);
        const CapacityResult result
                = computeCapacity(section, row[0] == "1" ? SectionType::Tipe1 : SectionType::Tipe2);
        QCOMPARE(row[9], text(momentText(result)));
        // A field has to pass both ways: it is the text that numberToText gives, and parsing it
        // returns the identical double. A value printed with fewer digits would fail the second
        // part.
        const auto exact = [](const QByteArray &field, double value) {
            return field == text(numberToText(value))
                    && parseStrictNumber(field.toStdString()) == value;
        };
        // c is empty exactly when the calculation made no pass, and a_bal, further down, exactly
        // when there is no result. The two conditions are separate, as a calculation may make
        // passes and still end without a result.
        QCOMPARE(row[11].isEmpty(), result.passes == 0);
        QVERIFY(row[11].isEmpty() || exact(row[11], result.c));
        QVERIFY(row[12].isEmpty() || exact(row[12], result.a));
        QCOMPARE(row[13].isEmpty(), !result.hasResult);
        QVERIFY(row[13].isEmpty() || exact(row[13], result.aBal));
        QCOMPARE(row[14], QByteArray::number(result.passes));
        QByteArrayList warnings;
        for (const InputWarning warning : checkInputs(section, result))
            warnings += warningText(warning);
        // Several warnings share one field, joined by "; ". With none, the join is empty and so is
        // the field.
        QCOMPARE(row[15], warnings.join("; "));
    }
    QCOMPARE(rows[3][15], QByteArray(warningText(InputWarning::CompressionSteelAboveSection)));
    // The fifth row has d = 0, which is not above the section, so d' = 60 not lying above the
    // tension steel is what it warns of.
    QCOMPARE(rows[4][15], QByteArray(warningText(InputWarning::CompressionSteelNotAboveTension)));
}

void CliBatchTest::batchReadsStandardInput()
{
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    const Run fromFile = runCli({QStringLiteral("--batch"), schedule});
    // "-" names standard input as the schedule. The run has to give the same bytes as the run on
    // the file.
    const Run fromInput = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, kSchedule);
    QCOMPARE(fromInput.err, QByteArray());
    QCOMPARE(fromInput.status, 1);
    QCOMPARE(fromInput.out, fromFile.out);
    // Two empty outputs would compare equal as well, so the row count shows that there was
    // something to compare.
    QCOMPARE(rowsOf(fromInput.out).size(), 6);
}

// The status is 0 when no row failed, which includes a schedule without any rows, and 1 as soon as
// one row is unreadable or has no result. The other rows are written all the same: both inputs
// with a bad row still expect two.
void CliBatchTest::batchExitStatus_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("status");

    QTest::newRow("every row has a result")
            << QByteArray("1,400,600,60,226,520,942,400,25\n2,400,600,60,226,520,942,400,25\n") << 2
            << 0;
    QTest::newRow("a row without result")
            << QByteArray("1,400,600,60,226,520,942,400,25\n1,400,600,60,226,0,942,400,25\n") << 2
            << 1;
    QTest::newRow("a row that cannot be read")
            << QByteArray("1,400,600,60,226,520,942,400,25\n1,400,600\n") << 2 << 1;
    QTest::newRow("only a header") << QByteArray("tipe,b,h,d',A's,d,As,fy,fc\n") << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0;
}

void CliBatchTest::batchExitStatus()
{
    QFETCH(QByteArray, input);
    QFETCH(int, rows);
    QFETCH(int, status);
    const Run run = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, input);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(rowsOf(run.out).size(), rows);
    QCOMPARE(run.status, status);
}

// Each table row gives one schedule line, the nine input fields it should echo and its Kondisi. A
// field that cannot be read is echoed empty, while its neighbours keep their values.
void CliBatchTest::batchRows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("kondisi");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    QTest::newRow("plain") << worked << worked << QByteArray(kUnderReinforced);
    // Blanks are dropped on both sides of the quotes and inside them: " 400" in quotes reads as
    // 400.
    QTest::newRow("quoted fields and blanks around them")
            << QByteArray(" \"1\" ,\" 400\",600 ,\t60,\"226\",520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    // The echo is the number, not the text as typed: 4e2 becomes 400, +60 becomes 60, 226. becomes
    // 226 and 0520 becomes 520.
    QTest::newRow("inputs in their shortest text")
            << QByteArray("1,4e2,600.0,+60,226.,0520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    QTest::newRow("a fraction kept exactly")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25") << QByteArray(kUnderReinforced);
    QTest::newRow("a word in the As column") << QByteArray("1,400,600,60,226,520,abc,400,25")
                                             << QByteArray("1,400,600,60,226,520,,400,25")
                                             << QByteArray("error: As: \"abc\" is not a number");
    // In the comma dialect 12,5 is two fields, so the line has ten. The echo shows the first nine
    // as they fell, with 12 under As and 5 under fy, and the last 25 is left out.
    QTest::newRow("a decimal comma") << QByteArray("1,400,600,60,226,520,12,5,400,25")
                                     << QByteArray("1,400,600,60,226,520,12,5,400")
                                     << QByteArray("error: line: more than 9 fields");
    // A line that ends too early reports the column as missing. A field that is there but empty,
    // as in the next case, is reported as no number instead.
    QTest::newRow("the last field missing")
            << QByteArray("1,400,600,60,226,520,942,400")
            << QByteArray("1,400,600,60,226,520,942,400,") << QByteArray("error: fc: missing");
    QTest::newRow("an empty field") << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("error: h: \"\" is not a number");
    // Both b and As are echoed empty, but Kondisi has room for one error and names the leftmost.
    QTest::newRow("the first bad column is named")
            << QByteArray("1,x,600,60,226,520,y,400,25") << QByteArray("1,,600,60,226,520,,400,25")
            << QByteArray("error: b: \"x\" is not a number");
    QTest::newRow("tipe 3") << QByteArray("3,400,600,60,226,520,942,400,25")
                            << QByteArray(",400,600,60,226,520,942,400,25")
                            << QByteArray("error: tipe: \"3\" is not 1 or 2");
    QTest::newRow("infinity") << QByteArray("1,400,600,60,226,520,942,400,inf")
                              << QByteArray("1,400,600,60,226,520,942,400,")
                              << QByteArray("error: fc: \"inf\" is not a number");
    // Inside quotes, a doubled quote stands for one, so the field is 4"00, and the message shows
    // it in that form.
    QTest::newRow("a quote in a quoted field")
            << QByteArray("1,\"4\"\"00\",600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: \"4\"00\" is not a number");
    // The open quote takes in the rest of the line, so b and all the columns after it come out
    // empty.
    QTest::newRow("no closing quote")
            << QByteArray("1,\"400,600,60,226,520,942,400,25") << QByteArray("1,,,,,,,,")
            << QByteArray("error: b: no closing quote");
    QTest::newRow("text after the closing quote")
            << QByteArray("1,\"400\"mm,600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: text after the closing quote");
    QTest::newRow("an empty field at the end")
            << worked + "," << worked << QByteArray(kUnderReinforced);
    QTest::newRow("empty fields at the end, blank and quoted")
            << worked + ", ,\"\",\t" << worked << QByteArray(kUnderReinforced);
    // Empty fields are dropped only at the very end of a line. Here x follows the empty one, so
    // both count and the line is too long for nine columns.
    QTest::newRow("a tenth field after an empty one")
            << worked + ",,x" << worked << QByteArray("error: line: more than 9 fields");
    // The message quotes the first 40 characters and then three dots, so one long field cannot
    // swell the output row.
    QTest::newRow("a long word is cut")
            << QByteArray("1,400,600,60,226,520," + QByteArray(100, 'x') + ",400,25")
            << QByteArray("1,400,600,60,226,520,,400,25")
            << "error: As: \"" + QByteArray(40, 'x') + "...\" is not a number";
}

// Each line gives its row: the inputs as read, in their shortest text, and its Kondisi.

void CliBatchTest::batchRows()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, inputs);
    QFETCH(QByteArray, kondisi);
    // After a header: a first line that is not all numbers would be one.
    const QList<Record> rows = rowsOf(batchOf("tipe,b,h,d',A's,d,As,fy,fc\n" + line + "\n"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 9).join(','), inputs);
    QCOMPARE(rows[0][10], kondisi);
    // The moment is empty exactly for the error rows. That holds for this table because each line
    // that can be read also has a result; a line with d = 0 would break the check.
    QCOMPARE(rows[0][9].isEmpty(), kondisi.startsWith("error"));
}

// a_bal too large for a number (fy a hair above -600 MPa, d of 1e300 mm) is an empty field, as
// the JSON gives it null, beside the values of the row that are numbers.

void CliBatchTest::batchLeavesAValueThatIsNoFiniteNumberEmpty()
{
    // 600 + fy is about 1.1e-13 here, and 1e300 divided by that is about 9e312, past the largest
    // double of about 1.8e308. The negative As with the negative fy still gives a positive tension
    // force, so the section has a result.
    const QList<Record> rows = rowsOf(batchOf("1,400,600,60,0,1e300,-942,-599.9999999999999,25\n"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][10], QByteArray(kUnderReinforced));
    // One value that is not finite must not empty its neighbours: c and a are still written.
    QVERIFY(!rows[0][11].isEmpty() && !rows[0][12].isEmpty());
    QCOMPARE(rows[0][13], QByteArray());
}

// Only blank lines, comments and a first line that is not all numbers are skipped; a header
// further down, or a first line of numbers, is a row.

void CliBatchTest::batchSkipsOnlyWhatIsNoRow()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The byte-order mark and the blanks after it do not hide the # of the comment. The first line
    // that counts is then the worked row, and as it is all numbers, it uses up the place where a
    // header could stand. The header text below it is therefore read as data and fails at its
    // tipe.
    const QList<Record> rows = rowsOf(batchOf("\xEF\xBB\xBF  # a comment after blanks\n"
                                              "\t \n"
                                              + worked
                                              + "\n"
                                                "tipe,b,h,d',A's,d,As,fy,fc\n"
                                                "#\n"
                                              + worked)); // no line end at the end
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].mid(0, 9).join(','), worked);
    QCOMPARE(rows[1][10], QByteArray("error: tipe: \"tipe\" is not 1 or 2"));
    QCOMPARE(rows[2].mid(0, 9).join(','), worked);

    // A header need not name all the columns: this one has two and is skipped, while the row below
    // it is read with all nine.
    const QList<Record> headed = rowsOf(batchOf("\xEF\xBB\xBFtipe,b\r\n" + worked + "\r\n"));
    QCOMPARE(headed.size(), 1);
    QCOMPARE(headed[0][10], QByteArray(kUnderReinforced));
}

// The reader hands out lines across the ends of its chunks; the rows do not depend on where
// those fall.

void CliBatchTest::batchDoesNotDependOnItsChunks()
{
    // The reference run uses the default limits. Its row count is checked first, so that the
    // comparisons below cannot pass on empty output.
    const QByteArray whole = batchOf(kSchedule);
    QCOMPARE(rowsOf(whole).size(), 6);
    for (const std::size_t chunk : {1, 7, 33, 64}) {
        // The line limit drops to 64 bytes and the reader takes chunk bytes at a time. With a
        // chunk of 1, a line is put together byte by byte; with 64, one chunk is as long as the
        // longest line allowed. Rows of kSchedule have to stay within 64 bytes, or they would turn
        // into errors here.
        const cli::BatchLimits small{64, chunk};
        QCOMPARE(batchOf(kSchedule, small), whole);
    }
}

void CliBatchTest::batchReportsALineTooLong()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The worked row has 31 bytes, so the blanks bring longLine to 65567, over the limit of 65536,
    // and justShort to 65535. Trailing blanks do not change the values, which leaves the length as
    // the one difference between the lines.
    const QByteArray longLine = worked + QByteArray(qsizetype(cli::kMaxLineLength), ' ');
    const QByteArray longComment = "#" + QByteArray(3 * qsizetype(cli::kMaxLineLength), '#');
    const QByteArray justShort = worked + QByteArray(qsizetype(cli::kMaxLineLength) - 32, ' ');
    const QList<Record> rows = rowsOf(batchOf(worked + "\n" + longLine + "\r\n" + longComment + "\n"
                                              + justShort + "\r\n" + worked + "\n"));
    // Five lines give four rows: a comment gives none, even at three times the limit.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0][10], QByteArray(kUnderReinforced));
    // No field of an overlong line is echoed, not even those that lie within the limit: eight
    // commas join nine empty fields. Reading then picks up again at the next line.
    QCOMPARE(rows[1].mid(0, 9).join(','), QByteArray(",,,,,,,,"));
    QCOMPARE(rows[1][10], QByteArray("error: line: longer than 65536 bytes"));
    QCOMPARE(rows[2][10], QByteArray(kUnderReinforced)); // 65535 bytes and a CR
    QCOMPARE(rows[3][10], QByteArray(kUnderReinforced));
}

void CliBatchTest::batchLineLimitLeavesOutTheLineEnd_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("line"); // with its line end, if any
    QTest::addColumn<bool>("tooLong");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The worked row, padded with blanks to length bytes.
    const auto padded
            = [&worked](int length) { return worked + QByteArray(length - worked.size(), ' '); };
    for (const int limit : {int(cli::kMaxLineLength), 64}) {
        // Fills in the first column and hands back the table row for the other two. The return
        // type is spelled out because a deduced one would be a copy, and QTestData cannot be
        // copied. The limit is part of the name to keep the names of the two rounds apart.
        const auto row = [limit](const char *name) -> QTestData & {
            return QTest::addRow("%s, limit %d", name, limit) << limit;
        };
        row("LF line of the limit") << padded(limit) + "\n" << false;
        row("CR LF line of the limit") << padded(limit) + "\r\n" << false;
        row("last line of the limit") << padded(limit) << false;
        // At the end of the input a lone CR is taken for a line end, although no LF follows it.
        row("last line of the limit and a CR") << padded(limit) + "\r" << false;
        row("LF line one byte longer") << padded(limit + 1) + "\n" << true;
        row("CR LF line one byte longer") << padded(limit + 1) + "\r\n" << true;
        row("last line one byte longer") << padded(limit + 1) << true;
        // Here a blank stands between the CR and the LF, so the CR ends nothing. It counts with
        // the blank, which makes the line two bytes longer than the limit.
        row("a CR with more after it is part of the line") << padded(limit) + "\r \n" << true;
    }
}

// A line may be as long as the limit, without its line end: LF, CR LF, or none at the end.

void CliBatchTest::batchLineLimitLeavesOutTheLineEnd()
{
    QFETCH(int, limit);
    QFETCH(QByteArray, line);
    QFETCH(bool, tooLong);
    const QByteArray input = "tipe,b,h,d',A's,d,As,fy,fc\n" + line;
    // A chunk of 1 puts the CR and the LF of a line end in different chunks, so the reader has to
    // decide about the CR before it has seen what follows. 65 is one more than the small limit,
    // and 1 << 18 = 262144 takes in the whole input at once.
    for (const std::size_t chunk :
         {std::size_t(1), std::size_t(7), std::size_t(65), std::size_t(1) << 18}) {
        // limit is converted explicitly because braces do not allow an int variable to narrow to
        // an unsigned size.
        const QList<Record> rows = rowsOf(batchOf(input, {std::size_t(limit), chunk}));
        QCOMPARE(rows.size(), 1);
        // The message names the limit in force for this run, not the default one.
        QCOMPARE(rows[0][10],
                 tooLong ? "error: line: longer than " + QByteArray::number(limit) + " bytes"
                         : QByteArray(kUnderReinforced));
    }
}

// Empty fields after the last column are none, also in a first line, which is then a row.

void CliBatchTest::batchTakesEmptyFieldsAtTheEndForNone()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // If the empty field at the end counted in the test for a header, the first line would not be
    // all numbers and would be skipped, leaving one row instead of two.
    const QList<Record> rows = rowsOf(batchOf(worked + ",\n" + worked + ",,,\n"));
    QCOMPARE(rows.size(), 2);
    for (const Record &row : rows) {
        QCOMPARE(row.mid(0, 9).join(','), worked);
        QCOMPARE(row[10], QByteArray(kUnderReinforced));
    }
}

// A schedule as a comma-decimal spreadsheet saves it: the comma rows with semicolons between
// the fields and a decimal comma.

QByteArray semicolonTwin(const QByteArray &commaText)
{
    QByteArrayList lines;
    for (const QByteArray &line : commaText.split('\n')) {
        // The fields are split before the periods are replaced; the other way round, the new
        // decimal commas would be split as separators. Quotes are not looked at, so the text must
        // have no comma inside a quoted field. A CR stays at the end of the last field and passes
        // through.
        QByteArrayList fields = line.split(',');
        for (QByteArray &field : fields)
            field.replace('.', ',');
        lines += fields.join(';');
    }
    return lines.join('\n');
}

// Each input comes with the separator its output should use and its number of rows.
void CliBatchTest::batchTakesTheDialectOfItsFirstLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("rows");

    QTest::newRow("comma header") << kSchedule << ',' << 6;
    QTest::newRow("semicolon header") << semicolonTwin(kSchedule) << ';' << 6;
    QTest::newRow("semicolon first row, no header")
            << QByteArray("1;400;600;60;226;520;942,5;400;25\n") << ';' << 1;
    // This line has eight semicolons and eight commas, so counting which is more frequent would
    // not settle it. The semicolon has to win.
    QTest::newRow("a decimal comma in every value")
            << QByteArray("1;400,5;600,5;60,5;226,5;520,5;942,5;400,5;25,5\n") << ';' << 1;
    // A semicolon inside quotes belongs to a name and says nothing about the separator.
    QTest::newRow("a semicolon in a quoted name of a comma header")
            << QByteArray("tipe,\"b; width\",h,d',A's,d,As,fy,fc\n"
                          "1,400,600,60,226,520,942,400,25\n")
            << ',' << 1;
    QTest::newRow("a comment with semicolons before a comma row")
            << QByteArray("# b; h; d\n\n1,400,600,60,226,520,942,400,25\n") << ',' << 1;
    QTest::newRow("a comment and a blank line before a semicolon header")
            << QByteArray("# schedule\n\t\ntipe;b;h;d';A's;d;As;fy;fc\n"
                          "1;400;600;60;226;520;942;400;25\n")
            << ';' << 1;
    QTest::newRow("a byte-order mark before a semicolon header")
            << QByteArray("\xEF\xBB\xBFtipe;b;h;d';A's;d;As;fy;fc\r\n"
                          "1;400;600;60;226;520;942;400;25\r\n")
            << ';' << 1;
    // With neither separator in the first line, the comma dialect applies. The line is skipped as
    // a header, as it is no number.
    QTest::newRow("a first line of one field") << QByteArray("schedule\n"
                                                             "1,400,600,60,226,520,942,400,25\n")
                                               << ',' << 1;
}

// The first line that is neither blank nor a comment sets the dialect of the whole output.

void CliBatchTest::batchTakesTheDialectOfItsFirstLine()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(int, rows);
    const Run run = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, input);
    QCOMPARE(run.err, QByteArray());
    // The output is taken apart with the expected separator, and the count leaves out its header.
    QCOMPARE(recordsOf(run.out, separator, false).size(), rows);
}

// A semicolon schedule gives the rows of its comma twin: the same texts, and every number with
// a decimal comma where the comma rows have a point.

void CliBatchTest::batchSemicolonRowsAreTheCommaRows()
{
    // The three added rows bring fractions in most columns, a row with two warnings and an input
    // in exponent form. They can be appended directly because kSchedule ends with a line end.
    const QByteArray commas = kSchedule
            + "2,412.5,640,62.5,226.2,575.5,1256.6,390,27.5\r\n"
              "1,400,600,-10,-226,520,942,400,25\r\n" // two warnings, joined by "; "
              "1,1e2,600,60,226,520,942,400,25\r\n";
    const QList<Record> commaRows = rowsOf(batchOf(commas));
    const QList<Record> semicolonRows = recordsOf(batchOf(semicolonTwin(commas)), ';', false);
    QCOMPARE(semicolonRows.size(), commaRows.size());
    QCOMPARE(commaRows.size(), 9);
    // Makes sure the comparison includes a warnings field that itself holds a semicolon, which the
    // semicolon dialect has to keep in one field.
    QVERIFY(commaRows[7][15].contains("; "));
    for (qsizetype i = 0; i < commaRows.size(); ++i) {
        for (qsizetype column = 0; column < commaRows[i].size(); ++column) {
            QByteArray expected = commaRows[i][column];
            // Kondisi and the warnings are sentences, so their periods stay as they are in both
            // dialects.
            if (column != 10 && column != 15) // the numbers, all but Kondisi and the warnings
                expected.replace('.', ',');
            QCOMPARE(semicolonRows[i][column], expected);
        }
    }
}

void CliBatchTest::batchSemicolonValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("kondisi");

    const QByteArray worked = "1;400;600;60;226;520;942;400;25";
    QTest::newRow("a decimal comma")
            << QByteArray("1;400;600;60;226;520;942,5;400;25")
            << QByteArray("1;400;600;60;226;520;942,5;400;25") << QByteArray(kUnderReinforced);
    // The exponent form, the plus sign and the leading zero are read as in the comma dialect, and
    // 226, with nothing after its decimal comma is 226.
    QTest::newRow("inputs in their shortest text")
            << QByteArray("1;4e2;600,0;+60;226,;0520;942;400;25") << worked
            << QByteArray(kUnderReinforced);
    QTest::newRow("quoted fields and blanks around them")
            << QByteArray(" \"1\" ;\" 400\";600 ;\t60;\"226\";520;942;400;25") << worked
            << QByteArray(kUnderReinforced);
    // In a comma-decimal table 1.500 could mean 1500 as well as 1.5. The field is refused instead
    // of being read as either.
    QTest::newRow("a period is no decimal mark")
            << QByteArray("1;400;600;60;226;520;1.500;400;25")
            << QByteArray("1;400;600;60;226;520;;400;25")
            << QByteArray("error: As: \"1.500\" is not a number");
    QTest::newRow("a period and a comma") << QByteArray("1;400;600;60;226;520;1.500,5;400;25")
                                          << QByteArray("1;400;600;60;226;520;;400;25")
                                          << QByteArray("error: As: \"1.500,5\" is not a number");
    QTest::newRow("two decimal commas") << QByteArray("1;400;600;60;226;520;942,5,5;400;25")
                                        << QByteArray("1;400;600;60;226;520;;400;25")
                                        << QByteArray("error: As: \"942,5,5\" is not a number");
    // Commas are decimal marks here, so the limit of nine counts the fields between semicolons.
    QTest::newRow("a tenth field") << QByteArray("1;400;600;60;226;520;942;400;25;7") << worked
                                   << QByteArray("error: line: more than 9 fields");
    QTest::newRow("an empty field at the end")
            << worked + ";" << worked << QByteArray(kUnderReinforced);
}

void CliBatchTest::batchSemicolonValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, inputs);
    QFETCH(QByteArray, kondisi);
    const QList<Record> rows
            = recordsOf(batchOf("tipe;b;h;d';A's;d;As;fy;fc\n" + line + "\n"), ';', false);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 9).join(';'), inputs);
    QCOMPARE(rows[0][10], kondisi);
}

// marks lists the first field expected of each row, and kondisi also sets the number of rows. When
// marked is false, the output has no mark column and marks stays empty.
void CliBatchTest::batchPassesTheMarkThrough_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QByteArrayList>("marks"); // of the rows, when marked
    QTest::addColumn<QByteArrayList>("kondisi");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    const QByteArray columns = "tipe,b,h,d',A's,d,As,fy,fc\n";
    const QByteArrayList under{kUnderReinforced};
    QTest::newRow("mark") << "mark," + columns + "B1," + worked
                    + "\n\"B2, left\",2,400,600,60,226,520,942,400,25\n"
                          << ',' << true << QByteArrayList{"B1", "B2, left"}
                          << QByteArrayList{kUnderReinforced, kUnderReinforced};
    QTest::newRow("Beam") << "Beam," + columns + "B1," + worked + "\n"
                          << ',' << true << QByteArrayList{"B1"} << under;
    QTest::newRow("ID") << "ID," + columns + "7," + worked + "\n"
                        << ',' << true << QByteArrayList{"7"} << under;
    QTest::newRow("blanks and quotes around the name")
            << " \"mark\" ," + columns + "B1," + worked + "\n"
            << ',' << true << QByteArrayList{"B1"} << under;
    QTest::newRow("semicolons") << QByteArray(
            "mark;tipe;b;h;d';A's;d;As;fy;fc\nB1;1;400;600;60;226;520;942,5;400;25\n")
                                << ';' << true << QByteArrayList{"B1"} << under;
    // An empty mark is no error: the row is calculated and its first field stays empty.
    QTest::newRow("an empty mark") << "mark," + columns + "," + worked + "\n"
                                   << ',' << true << QByteArrayList{""} << under;
    // Once the header has a mark column, the first field is the mark whatever it holds. The 1
    // meant for tipe becomes the mark, all values move one column to the left, and 400 is read as
    // tipe.
    QTest::newRow("a row without its mark") << "mark," + columns + worked + "\n"
                                            << ',' << true << QByteArrayList{"1"}
                                            << QByteArrayList{"error: tipe: \"400\" is not 1 or 2"};
    // The mark is calculated with nowhere, yet a badly quoted one still makes the row an error,
    // named after its column.
    QTest::newRow("a mark that cannot be read")
            << "mark," + columns + "\"B1\"x," + worked + "\n"
            << ',' << true << QByteArrayList{""}
            << QByteArrayList{"error: mark: text after the closing quote"};
    QTest::newRow("a line too long")
            << "mark," + columns + "B1," + worked + QByteArray(70000, ' ') + "\n"
            << ',' << true << QByteArrayList{""}
            << QByteArrayList{"error: line: longer than 65536 bytes"};
    // marks is not a mark column's name, but the line is still skipped as a header. The row below
    // then has ten fields and B1 as its tipe; the bad field is reported, not the count.
    QTest::newRow("a first column of another name is no mark")
            << "marks," + columns + "B1," + worked + "\n"
            << ',' << false << QByteArrayList{}
            << QByteArrayList{"error: tipe: \"B1\" is not 1 or 2"};
    QTest::newRow("no header, no mark") << worked + "\n"
                                        << ',' << false << QByteArrayList{} << under;
    // A spreadsheet writes a cell with a line break in quotes over two lines: one row, the line
    // break a space.
    const QByteArrayList twoUnder{kUnderReinforced, kUnderReinforced};
    QTest::newRow("a quoted mark with a line break")
            << "mark," + columns + "\"B1\nlevel 2\"," + worked + "\nB2," + worked + "\n"
            << ',' << true << QByteArrayList{"B1 level 2", "B2"} << twoUnder;
    // Each CR LF inside the quotes becomes one space, so the two in a row give two spaces. The
    // doubled quotes around the 2 come out as single ones.
    QTest::newRow("a quoted mark with CR LF line breaks")
            << "mark," + columns + "\"B1\r\n\r\nlevel \"\"2\"\"\"," + worked + "\r\nB2," + worked
                    + "\r\n"
            << ',' << true << QByteArrayList{"B1  level \"2\"", "B2"} << twoUnder;
    QTest::newRow("semicolons, a quoted mark with a line break")
            << QByteArray("mark;tipe;b;h;d';A's;d;As;fy;fc\n\"B1\nB2\";1;400;600;60;226;520;"
                          "942,5;400;25\n")
            << ';' << true << QByteArrayList{"B1 B2"} << under;
    // The quote before B3 could close the one left open at B1 and swallow the row between them.
    // The first line is given up as a row of its own instead, and reading goes on at the line
    // after it.
    QTest::newRow("a quote left open is a row of its own, and the rows after it are read")
            << "mark," + columns + "\"B1," + worked + "\nB2," + worked + "\n\"B3\"," + worked + "\n"
            << ',' << true << QByteArrayList{"", "B2", "B3"}
            << QByteArrayList{"error: mark: no closing quote", kUnderReinforced, kUnderReinforced};
    // Joining the two lines would pass the line limit, so they are not joined. The first fails on
    // its open quote, the second on its own length, and B2 is read normally.
    QTest::newRow("a quoted mark whose rows would be longer than a line")
            << "mark," + columns + "\"B1\n" + QByteArray(70000, 'x') + "\"," + worked + "\nB2,"
                    + worked + "\n"
            << ',' << true << QByteArrayList{"", "", "B2"}
            << QByteArrayList{"error: mark: no closing quote",
                              "error: line: longer than 65536 bytes", kUnderReinforced};

    // Marks as a spreadsheet takes them for text, not for formulas; and no control character
    // reaches a terminal or the spreadsheet.
    const auto safe = [&](const QByteArray &name, const QByteArray &mark, const QByteArray &shown) {
        // The mark goes into the input as raw CSV text, so a case that needs quotes brings its
        // own. shown is the field after the output has been parsed.
        QTest::newRow(name.constData()) << "mark," + columns + mark + "," + worked + "\n"
                                        << ',' << true << QByteArrayList{shown} << under;
    };
    // An apostrophe in front makes the spreadsheet take the field for text. The rest of the mark
    // is passed through unchanged.
    safe("a formula that runs a program", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0");
    safe("a mark that begins with +", "+B1", "'+B1");
    safe("a mark that begins with @", "@SUM(A1:A2)", "'@SUM(A1:A2)");
    // The first character as given decides on the apostrophe: the carriage return is shown as ?,
    // but the mark gets the apostrophe as well.
    safe("a mark that begins with a carriage return", "\rB1", "'?B1");
    // Trimming comes before the look at the first character. Once the tab is gone, = is in front
    // and gets the apostrophe.
    safe("a tab before =, inside the quotes, is a blank around the field", "\"\t=B1\"", "'=B1");
    // Only the escape character itself is replaced. The printable rest of the sequence stays in
    // the mark.
    safe("an escape sequence", "B\x1b[31m1", "B?[31m1");
    // The second character takes two bytes in UTF-8 but becomes one ?, so the replacement goes by
    // characters and not by bytes.
    safe("a bell and a C1 control", "B1\a\xc2\x9b", "B1??");
    safe("a mark that begins with -", "-2+3", "'-2+3");
    safe("a formula that begins with -", "-cmd|' /C calc'!A0", "'-cmd|' /C calc'!A0");
    // The fullwidth = + - @, which some spreadsheets read as the ASCII ones.
    for (const QByteArray &fullwidth : {QByteArray("\xef\xbc\x9d"), QByteArray("\xef\xbc\x8b"),
                                        QByteArray("\xef\xbc\x8d"), QByteArray("\xef\xbc\xa0")})
        safe("a mark that begins with a fullwidth " + fullwidth, fullwidth + "B1",
             "'" + fullwidth + "B1");
    // Unlike a tab, these spaces are kept, but they are looked past when the first character is
    // judged.
    safe("spaces of other widths before =", "\xe3\x80\x80\xc2\xa0=1+1",
         "'\xe3\x80\x80\xc2\xa0=1+1");
    // The literal is in two parts because a hex escape takes in all the hex digits that follow it:
    // joined, the 1D would become part of the escape before it. The same holds for the split
    // literals below.
    safe("a right-to-left override",
         "B1\xe2\x80\xae"
         "1D.cod",
         "B1?1D.cod");
    safe("an isolate and marks",
         "\xe2\x81\xa7"
         "B1\xe2\x81\xa9\xe2\x80\x8f",
         "?B1??");
    safe("a zero-width space and a byte-order mark",
         "B\xe2\x80\x8b"
         "1\xef\xbb\xbf",
         "B?1?");
    // The format character is replaced by ?, so the field no longer begins with = and goes without
    // an apostrophe.
    safe("a format character before = leaves no formula", "\xe2\x80\x8e=1", "?=1");
    safe("an equals sign inside is passed through", "B=1", "B=1");
    safe("a minus inside is passed through", "B-1", "B-1");
    safe("letters of any script are passed through",
         "Balok \xc3\x9c"
         "1",
         "Balok \xc3\x9c"
         "1");
}

// A header whose first column is the mark passes each row's mark through as its first column.

void CliBatchTest::batchPassesTheMarkThrough()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(bool, marked);
    QFETCH(QByteArrayList, marks);
    QFETCH(QByteArrayList, kondisi);
    const QList<Record> rows = recordsOf(batchOf(input), separator, marked);
    QCOMPARE(rows.size(), kondisi.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // marks is empty for the unmarked inputs, so indexing it there would run out of range.
        if (marked)
            QCOMPARE(rows[i][0], marks[i]);
        QCOMPARE(rows[i][marked ? 11 : 10], kondisi[i]);
    }
}

// After its mark, a marked row is the row without it.

void CliBatchTest::batchMarkedRowsAreTheUnmarkedRows()
{
    QByteArrayList marked;
    int row = 0;
    // kSchedule is rewritten line by line: the header gets a mark column, data rows get a quoted
    // mark, and comments and blank lines stay as they are. A comment with a mark in front would no
    // longer begin with # and would turn into a row.
    for (const QByteArray &line : kSchedule.split('\n')) {
        if (line.startsWith("tipe"))
            marked += "Mark," + line;
        else if (line.startsWith('#') || line.trimmed().isEmpty())
            marked += line;
        else
            marked += "\"B" + QByteArray::number(++row) + ", level 2\"," + line;
    }
    const QList<Record> plain = rowsOf(batchOf(kSchedule));
    const QList<Record> withMarks = recordsOf(batchOf(marked.join('\n')), ',', true);
    QCOMPARE(withMarks.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        QCOMPARE(withMarks[i][0], "B" + QByteArray::number(i + 1) + ", level 2");
        // All the fields after the mark have to agree, those of the error rows included.
        QCOMPARE(withMarks[i].mid(1), plain[i]);
    }
}

// Only the mark is text: a negative value in a number column of its row is the value, as the
// row without a mark gives it.

void CliBatchTest::batchNumbersBesideAFormulaMarkStayNumbers()
{
    const QByteArray row = "1,400,600,-10,226,520,-942,400,25";
    const QList<Record> marked
            = recordsOf(batchOf("mark,tipe,b,h,d',A's,d,As,fy,fc\n-5," + row + "\n"), ',', true);
    // No header is needed for the plain row: a first line of numbers is a row.
    const QList<Record> plain = rowsOf(batchOf(row + "\n"));
    QCOMPARE(marked.size(), 1);
    // As a mark, -5 begins with a minus and gets the apostrophe, although it would also read as a
    // number.
    QCOMPARE(marked[0][0], QByteArray("'-5"));
    QCOMPARE(marked[0].mid(1), plain[0]);
    // With the mark in front, field 4 is d' and field 7 is As. Neither gets an apostrophe, so a
    // spreadsheet still takes them for numbers.
    QCOMPARE(marked[0][4], QByteArray("-10"));
    QCOMPARE(marked[0][7], QByteArray("-942"));
}

// With SIGPIPE ignored, a write to a pipe whose reader has gone fails, and the batch ends at
// the first such write with its reason: it reads no further, however much input follows. The
// reader takes the first bytes and goes, as `head -1` does.

void CliBatchTest::batchStopsAtTheFirstFailedWrite()
{
    TARVO_SKIP_WITHOUT_POSIX("a pipe whose reader has gone, and SIGPIPE");
#if defined(Q_OS_UNIX)
    // ends[0] is the end to read from and ends[1] the end to write to.
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(sessionEnvironment());
    process.setArguments({QStringLiteral("--batch"), QStringLiteral("-")});
    // This runs in the child before the program is loaded. An ignored signal stays ignored in the
    // new program, and the write end becomes its standard output. The child must also close its
    // copy of the read end: a pipe counts as having a reader while any copy is open, and the write
    // would then not fail.
    process.setChildProcessModifier([&ends] {
        std::signal(SIGPIPE, SIG_IGN);
        dup2(ends[1], 1);
        close(ends[0]);
        close(ends[1]);
    });
    process.start();
    QVERIFY(process.waitForStarted());
    // The parent gives up its copy of the write end, which leaves it to the program.
    close(ends[1]);
    // Without O_NONBLOCK, the read in the loop below would wait for output while the program still
    // waits for more input, and neither would go on.
    QCOMPARE(fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);

    // Fed in pieces smaller than a pipe holds, the reader looking in between: the program
    // writes once it has a chunk of output, and waits for the reader then.
    QByteArray rows;
    // 500 rows of 32 bytes make 16000 bytes a piece.
    for (int i = 0; i < 500; ++i)
        rows += "1,400,600,60,226,520,942,400,25\n";
    // The bound ends the loop if the batch fails to stop: 64 << 20 = 67108864 bytes, or 2097152
    // rows of 32 bytes.
    constexpr qint64 kMost = 64 << 20; // bytes, some two million rows
    qint64 fed = 0;
    bool readerGone = false;
    while (process.state() == QProcess::Running && fed < kMost) {
        char first[16];
        // The first successful read, of up to 16 bytes, is the moment the reader goes. Closing the
        // last read end makes later writes of the program fail.
        if (!readerGone && read(ends[0], first, sizeof first) > 0) {
            close(ends[0]);
            readerGone = true;
        }
        process.write(rows);
        // Waiting gives the pipes time to move and lets QProcess notice that the program has
        // ended, which the loop condition depends on.
        process.waitForBytesWritten(100);
        fed += rows.size();
    }
    // The loop has closed the descriptor already if the reader is gone. A second close could hit
    // an unrelated file that has since taken the same number.
    if (!readerGone)
        close(ends[0]);
    process.closeWriteChannel();
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
    // If no output ever came, the read end stayed open during the loop and the checks below would
    // say nothing about a failed write.
    QVERIFY(readerGone);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("tarvo-cli: cannot write the output: Broken pipe\n"));
    // 2 sets a failed output apart from 1, which stands for rows that are unreadable or have no
    // result.
    QCOMPARE(process.exitCode(), 2);
    // The program has to end while input is still coming, not because the input ran out.
    QVERIFY2(fed < kMost, "the batch read all its input");
#endif
}

// With SIGPIPE at its default, a write to a pipe whose reader has gone ends the program by the
// signal, with no message, as Unix filters end under `| head -1`.

void CliBatchTest::batchEndsByTheSignalOnAClosedPipeAsFiltersDo()
{
    TARVO_SKIP_WITHOUT_POSIX("a pipe whose reader has gone, and SIGPIPE");
#if defined(Q_OS_UNIX)
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    // Closed before the fork, so the child gets no copy of the read end and has none to close.
    close(ends[0]); // the reader is gone before the first write
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(sessionEnvironment());
    process.setArguments({QStringLiteral("--batch"), QStringLiteral("-")});
    process.setChildProcessModifier([&ends] {
        // A signal that the parent ignores would stay ignored in the program. Setting the default
        // here makes the outcome independent of how the test itself was started.
        std::signal(SIGPIPE, SIG_DFL);
        dup2(ends[1], 1);
        close(ends[1]);
    });
    process.start();
    QVERIFY(process.waitForStarted());
    close(ends[1]);
    process.write("1,400,600,60,226,520,942,400,25\n");
    // The end of the input makes the batch finish, so even this single row is written out and
    // meets the closed pipe.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // QProcess reports an end by a signal as CrashExit, and on Unix the exit code then holds the
    // number of the signal.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGPIPE);
    QCOMPARE(process.readAllStandardError(), QByteArray());
#endif
}

// kondisi is the Kondisi of the single row in each input, and Mu is its echo in the design
// columns, which is empty for none and for an error row.
void CliBatchTest::batchDesignColumns_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("kondisi");
    QTest::addColumn<QByteArray>("Mu");

    const QByteArray header = "tipe,b,h,d',A's,d,As,fy,fc,Mu\n";
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    QTest::newRow("a Mu") << header + worked + ",100\n"
                          << QByteArray("sni2847-2019") << QByteArray(kUnderReinforced)
                          << QByteArray("100");
    QTest::newRow("a Mu quoted, in exponent form")
            << header + worked + ",\"1.5e2\"\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("150");
    // An empty Mu, or a line that stops after fc, means that no Mu is given. The nine inputs are
    // stricter: a missing one is an error.
    QTest::newRow("an empty Mu: none")
            << header + worked + ",\n"
            << QByteArray("sni2847-2002") << QByteArray(kUnderReinforced) << QByteArray();
    QTest::newRow("no Mu field: none")
            << header + worked + "\n"
            << QByteArray("sni2847-2002") << QByteArray(kUnderReinforced) << QByteArray();
    // A Mu of 0 is a value and is echoed as 0, which keeps it apart from none.
    QTest::newRow("Mu in any case")
            << "tipe,b,h,d',A's,d,As,fy,fc,MU\n" + worked + ",0\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("0");
    QTest::newRow("a Mu that is no number")
            << header + worked + ",abc\n"
            << QByteArray("aci318-19") << QByteArray("error: Mu: \"abc\" is not a number")
            << QByteArray();
    QTest::newRow("a negative Mu")
            << header + worked + ",-1\n"
            << QByteArray("aci318-19")
            << QByteArray("error: Mu: \"-1\": Mu is a number of 0 kN-m or more.") << QByteArray();
    QTest::newRow("a bad input before a bad Mu: the first is named")
            << header + "1,400,600,60,226,520,x,400,25,y\n"
            << QByteArray("aci318-19") << QByteArray("error: As: \"x\" is not a number")
            << QByteArray();
    // The Mu column raises the allowed number of fields to ten, and the message gives that number.
    QTest::newRow("a field after Mu")
            << header + worked + ",100,7\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 10 fields")
            << QByteArray();
    QTest::newRow("without a Mu column, a tenth field is too many")
            << "tipe,b,h,d',A's,d,As,fy,fc\n" + worked + ",100\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 9 fields")
            << QByteArray();
    // The tenth column counts only under the name Mu. With another name the line may have nine
    // fields, as without a header.
    QTest::newRow("a column after fc named otherwise is no Mu")
            << "tipe,b,h,d',A's,d,As,fy,fc,Mr\n" + worked + ",100\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 9 fields")
            << QByteArray();
    QTest::newRow("no header, no Mu column")
            << worked + "\n"
            << QByteArray("sni2847-2019") << QByteArray(kUnderReinforced) << QByteArray();
    // The window's search closes in on c = 0, where A's at the compression fibre takes no
    // strain and no force; to the code it displaces concrete all the same, so no depth
    // balances.
    QTest::newRow("no tension steel, c all but 0: a result only in the window")
            << header + "1,400,600,0,226,5230,0,400,40,100\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("100");
    // Every trial area takes a long search: the search for As,req stops at its bound, says so
    // in the warnings and leaves As,req empty.
    QTest::newRow("a search for As,req that stops at its bound")
            << header + "1,400,600,60,226,520,942,-1e-30,25,100\n"
            << QByteArray("sni2847-2019") << QByteArray(kUnderReinforced) << QByteArray("100");
    // A row without result still echoes its Mu, unlike an error row.
    QTest::newRow("no result") << header + "1,400,600,60,226,0,942,400,25,100\n"
                               << QByteArray("sni2847-2019") << QByteArray("No result: d is 0")
                               << QByteArray("100");
}

// The design columns after warnings: the check of the row's section to the code, with the Mu
// of its column; a Mu that cannot be read makes an error row, which gives the code alone.

void CliBatchTest::batchDesignColumns()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, kondisi);
    QFETCH(QByteArray, Mu);
    const Run run = runCli({"--batch", "-", "--code", QString::fromLatin1(code)}, input);
    QCOMPARE(run.err, QByteArray());
    const auto records = parseCsv(run.out);
    // The header and one row. This has to hold before the records are used, since the output may
    // fail to parse.
    QVERIFY(records && records->size() == 2);
    QCOMPARE(records->at(0).join(','), header() + ',' + kBatchDesignHeader);
    const Record &row = records->at(1);
    QCOMPARE(std::size_t(row.size()), cli::kBatchColumns + cli::kBatchDesignColumns);
    QCOMPARE(row[10], kondisi);
    const Record design = row.mid(qsizetype(cli::kBatchColumns));
    QCOMPARE(design[0], code);
    QCOMPARE(design[6], Mu);
    const bool error = kondisi.startsWith("error");
    // One row decides the status: kUnderReinforced is the only Kondisi in this table that comes
    // with a result, so any other means 1.
    QCOMPARE(run.status, kondisi == kUnderReinforced ? 0 : 1);
    if (error) {
        // A Record made from a number has that many empty fields: after the code, nothing is
        // filled in, the Mu included.
        QCOMPARE(design.mid(1), Record(qsizetype(cli::kBatchDesignColumns - 1)));
        return;
    }
    // The expected values come from the library, computed on the echoed inputs. Tipe1 can be fixed
    // because all the rows of this table that get here have tipe 1. An empty Mu becomes no value
    // instead of 0, as the check tells the two apart.
    const DesignCheck check
            = checkDesign(sectionOf(QString::fromLatin1(row.mid(1, 8).join(',')).split(',')),
                          SectionType::Tipe1, *parseDesignCode(code.toStdString()),
                          Mu.isEmpty() ? std::nullopt : std::optional<double>(Mu.toDouble()));
    // An absent value and one that is not finite both give an empty field.
    const auto number = [](const std::optional<double> &value) {
        return value && std::isfinite(*value) ? text(numberToText(*value)) : QByteArray();
    };
    // There are three outcomes: true, false, and empty where the question was not answered.
    const auto flag = [](const std::optional<bool> &value) {
        return value ? QByteArray(*value ? "true" : "false") : QByteArray();
    };
    QCOMPARE(design[1], number(check.phi));
    QCOMPARE(design[2], number(check.phiMn));
    QCOMPARE(design[3], number(check.epsT));
    QCOMPARE(design[4],
             check.strainClass ? QByteArray(strainClassWord(*check.strainClass)) : QByteArray());
    QCOMPARE(design[5], flag(check.limitOk));
    QCOMPARE(design[7], number(check.ratio));
    QCOMPARE(design[8], flag(check.ok));
    // The required area is written as a whole number, without decimals.
    QCOMPARE(design[9],
             check.required.As ? QByteArray::number(qint64(*check.required.As)) : QByteArray());
    const QByteArray stopped
            = QByteArray::fromStdString(englishText(requiredAreaText(check.required)));
    // The note of a stopped search stands last in the warnings, and it may appear for that kind
    // alone. An empty text would end any field, so requiredAreaText has to give words for the
    // other kinds reached here too.
    QCOMPARE(row[15].endsWith(stopped), check.required.kind == RequiredAreaKind::SearchTooLong);
    QCOMPARE(design[10], flag(check.minimumSteelOk));
    // The bars of As and A's as given: whether a set fits, empty where the area needs none.
    const auto fits = [](const std::optional<BarLayer> &layer) {
        return layer ? QByteArray(layer->fits() ? "true" : "false") : QByteArray();
    };
    QCOMPARE(design[11], fits(check.tensionBars));
    QCOMPARE(design[12], fits(check.compressionBars));
    QCOMPARE(design[3].isEmpty(), !check.epsT || !std::isfinite(*check.epsT));
    if (check.capacity.hasResult) {
        QVERIFY(!design[1].isEmpty() && !design[5].isEmpty());
        // With a result, phi and the verdict on the limit are filled in with or without a Mu,
        // while the verdict on strength needs a Mu to compare with.
        QCOMPARE(design[8].isEmpty(), Mu.isEmpty());
    }
}

// A marked schedule in the semicolon dialect: the Mu column after fc, its decimal comma, and
// every number of the design columns with a decimal comma; the rows are those of the comma
// dialect without a mark.

void CliBatchTest::batchDesignRowsAreTheCheck()
{
    // B1 and B2 have their twins in the comma schedule. B3 is extra: its Mu has a period, which
    // the semicolon dialect does not read as a number.
    const QByteArray semicolons = "Mark;tipe;b;h;d';A's;d;As;fy;fc;Mu\n"
                                  "B1;1;400;600;60;226;520;942;400;25;100,5\n"
                                  "B2;2;400;600;60;226;520;942;400;25;\n"
                                  "B3;1;400;600;60;226;520;942;400;25;100.5\n";
    const QByteArray commas = "tipe,b,h,d',A's,d,As,fy,fc,Mu\n"
                              "1,400,600,60,226,520,942,400,25,100.5\n"
                              "2,400,600,60,226,520,942,400,25,\n";
    const Run marked = runCli({"--batch", "-", "--code", "sni2847-2019"}, semicolons);
    const Run plain = runCli({"--batch", "-", "--code", "sni2847-2019"}, commas);
    QCOMPARE(marked.status, 1); // the third row's Mu has a period
    const auto markedRecords = test::csvRecords(marked.out.toStdString(), ';');
    const auto plainRecords = parseCsv(plain.out);
    QVERIFY(markedRecords && plainRecords);
    QCOMPARE(markedRecords->size(), std::size_t(4));
    QCOMPARE(plainRecords->size(), qsizetype(3));
    // The header and the first two rows are compared. B3 has no counterpart among the plain
    // records.
    for (std::size_t i = 0; i < 3; ++i) {
        const test::Record &row = (*markedRecords)[i];
        QCOMPARE(row.size(), 1 + cli::kBatchColumns + cli::kBatchDesignColumns);
        Record asCommas;
        // Starts at 1 to leave out the mark, so that the rest lines up with the plain record.
        for (std::size_t column = 1; column < row.size(); ++column) {
            QByteArray field = QByteArray::fromStdString(row[column]);
            // No period may be left in a data row except in Kondisi, which is field 11 behind the
            // mark. Without this check, a number written with a period would slip through, since
            // the next line turns commas into periods anyway.
            QVERIFY2(i == 0 || column == 11 || !field.contains('.'), field.constData());
            asCommas += field.replace(',', '.');
        }
        QCOMPARE(asCommas, plainRecords->at(qsizetype(i)));
    }
    QCOMPARE((*markedRecords)[1][0], std::string("B1"));
    // Field 23 is Mu: one mark, 16 batch columns, then the seventh design column.
    QCOMPARE((*markedRecords)[1][23], std::string("100,5"));
    QCOMPARE((*markedRecords)[3][11], std::string("error: Mu: \"100.5\" is not a number"));
}

// Supplies main. The .moc include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(CliBatchTest)
#include "cli_batch_test.moc"
