// A PDF read back as an engineer's reader would, by poppler's tools (poppler-utils).
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo::test {

// What the poppler tool (pdftotext, pdfinfo, pdffonts) prints for the arguments. A tool that
// is missing, fails or does not end within a minute ends the test program, saying which and why.
QString popplerOutput(const char *tool, const QStringList &arguments);

// The text pdftotext reads from the PDF at path, its options (-layout, -f and -l, -bbox) before
// the path.
QString pdfToText(const QString &path, const QStringList &options = {});

// The text of the PDF at path, its words separated by single spaces.
QString pdfText(const QString &path);

} // namespace tarvo::test
