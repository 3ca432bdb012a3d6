/*
 * Runs a poppler tool, waits for it to end and hands back its standard output as text; both PDF
 * readers build on that one call.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QStandardPaths>

namespace tarvo::test {

QString popplerOutput(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        qFatal("%s is missing: make test installs poppler-utils", tool);
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        qFatal("%s failed: %s", tool, process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfToText(const QString &path, const QStringList &options)
{
    // The "-" sends the text to standard output, where popplerOutput collects it; without it
    // pdftotext writes a file.
    return popplerOutput("pdftotext", options + QStringList{path, QStringLiteral("-")});
}

QString pdfText(const QString &path)
{
    // Line breaks and the form feeds between pages become spaces too.
    return pdfToText(path).simplified();
}

} // namespace tarvo::test
