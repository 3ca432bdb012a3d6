/*
 * Runs the command-line program as a child process, or its batch code in memory, and turns the CSV
 * that comes back into lists of fields a test can compare. runCli hands back what the child wrote
 * and its exit status; a default Run, with status -1, stands for a run that failed. rowsOf and
 * recordsOf check the header and the column count, warn on a mismatch and return an empty list, so
 * a caller has to check the number of rows before it indexes them.
 */
#include "cli/clirun.h"

#include "support/csvrecords.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

namespace tarvo::clitest {

QProcessEnvironment sessionEnvironment()
{
    // Static, so both folders outlive the child processes that are given their paths; a later call
    // returns the same two paths again.
    static QTemporaryDir runtime;
    static QTemporaryDir configuration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    return environment;
}

Run runCli(const QStringList &arguments, const QByteArray &input, const QString &workingDirectory,
           const QString &outputFile, const QProcessEnvironment &environment,
           const std::function<void()> &childSetup)
{
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(environment);
#if defined(Q_OS_UNIX)
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#else
    Q_ASSERT(!childSetup); // the tests that set the child up skip on other systems
#endif
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start();
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the channel gives the child the end of its input; a batch reading standard input
    // would otherwise wait until the 60 seconds run out.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

std::optional<QList<Record>> parseCsv(const QByteArray &text)
{
    const auto records
            = test::csvRecords(std::string_view(text.constData(), std::size_t(text.size())));
    if (!records)
        return std::nullopt;
    QList<Record> converted;
    for (const test::Record &record : *records) {
        Record fields;
        for (const std::string &field : record)
            fields += QByteArray::fromStdString(field);
        converted += fields;
    }
    return converted;
}

QByteArray header()
{
    return kBatchHeader;
}

QList<Record> rowsOf(const QByteArray &output)
{
    const std::optional<QList<Record>> records = parseCsv(output);
    if (!records || records->isEmpty() || records->first().join(',') != header()) {
        qWarning("not the batch's CSV: %s", output.left(200).constData());
        return {};
    }
    for (const Record &record : *records) {
        if (std::size_t(record.size()) != cli::kBatchColumns) {
            qWarning("a row of %d columns: %s", int(record.size()), record.join(',').constData());
            return {};
        }
    }
    return records->mid(1);
}

QList<Record> recordsOf(const QByteArray &output, char separator, bool marked)
{
    // With ';' and marked, "mark,tipe,b" becomes "mark;tipe;b"; the replacement comes after the
    // prefix so that the comma of the mark changes too.
    QByteArray expectedHeader = (marked ? "mark," : "") + header();
    expectedHeader.replace(',', separator);
    const auto records = test::csvRecords(
            std::string_view(output.constData(), std::size_t(output.size())), separator);
    QList<Record> converted;
    // Text that is not CSV gives no records here and is reported by the check after the loop.
    for (const test::Record &record : records.value_or(std::vector<test::Record>{})) {
        Record fields;
        for (const std::string &field : record)
            fields += QByteArray::fromStdString(field);
        if (std::size_t(fields.size()) != cli::kBatchColumns + (marked ? 1 : 0)) {
            qWarning("a row of %d columns: %s", int(fields.size()), fields.join('|').constData());
            return {};
        }
        converted += fields;
    }
    if (converted.isEmpty() || converted.first().join(separator) != expectedHeader) {
        qWarning("not the batch's CSV: %s", output.left(200).constData());
        return {};
    }
    return converted.mid(1);
}

QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits)
{
    QBuffer in;
    // QBuffer takes new data only while it is closed, so setData comes before open.
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const cli::BatchOutcome outcome = cli::runBatch(in, out, limits);
    if (!outcome.error.isEmpty())
        qWarning("%s", qPrintable(outcome.error));
    return out.data();
}

QByteArray text(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

QStringList with(QStringList values, int index, const QString &value)
{
    values[index] = value;
    return values;
}

SectionData sectionOf(const QStringList &values)
{
    std::array<double, kInputCount> inputs{};
    for (std::size_t i = 0; i < kInputCount; ++i)
        inputs[i] = values[qsizetype(i)].toDouble();
    return sectionWithInputs(inputs);
}

} // namespace tarvo::clitest
