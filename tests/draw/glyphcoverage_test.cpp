// Every character the window, its pictures and charts and the calculation sheet can draw is in a
// face the Windows installation ships (TARVO_SHIPPED_FACES), where those faces are all Qt has to
// draw with (tarvo-cli's sheet on Windows): every text of the catalogues, in English and in
// Indonesian, every character a string of the programs' sources writes, and every form of a
// number the texts take, the powers of ten with their raised digits among them.
#include "data/calctext.h"
#include "data/numbertext.h"
#include "report/format.h"

#include "support/files.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace tarvo;

namespace {

// Adds the characters of text to found, each with where it was first seen.
void collect(const QString &text, const QString &where, QMap<char32_t, QString> &found)
{
    for (const char32_t c : text.toUcs4()) {
        // Line ends and tabs are laid out, not drawn.
        if (c < 0x20 || c == 0x7f)
            continue;
        if (!found.contains(c))
            found.insert(c, where + QStringLiteral(": ") + text.left(60));
    }
}

// The texts of a catalogue: each source and each translation, but those of the texts the
// sources no longer have (vanished, obsolete), which are never shown.
void collectCatalogue(const QString &path, QMap<char32_t, QString> &found)
{
    const QByteArray xml = test::readAll(path);
    QXmlStreamReader reader(xml);
    QStringList texts;
    bool shown = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            texts.clear();
            shown = true;
        } else if (reader.isStartElement()
                   && (reader.name() == QLatin1String("source")
                       || reader.name() == QLatin1String("translation")
                       || reader.name() == QLatin1String("numerusform"))) {
            const QStringView type = reader.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                shown = false;
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message") && shown) {
            for (const QString &text : texts)
                collect(text, QFileInfo(path).fileName(), found);
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(path));
}

// The strings of a source file, with their escapes (\u2026, \U0001F600) read.
void collectStrings(const QString &path, QMap<char32_t, QString> &found)
{
    // A string: its quotes around characters other than a quote, a backslash or a line end, or
    // any character escaped.
    static const QRegularExpression string(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression escape(
            QStringLiteral("\\\\u([0-9a-fA-F]{4})|\\\\U([0-9a-fA-F]{8})"));
    const QString text = QString::fromUtf8(test::readAll(path));
    for (const QRegularExpressionMatch &match : string.globalMatch(text)) {
        QString literal = match.captured(1);
        QString read;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &e : escape.globalMatch(literal)) {
            read += literal.mid(from, e.capturedStart() - from);
            const uint code
                    = (e.captured(1).isEmpty() ? e.captured(2) : e.captured(1)).toUInt(nullptr, 16);
            const char32_t c[] = {char32_t(code)};
            read += QString::fromUcs4(c, 1);
            from = e.capturedEnd();
        }
        read += literal.mid(from);
        collect(read, QDir(QStringLiteral(TARVO_SOURCE_DIR)).relativeFilePath(path), found);
    }
}

QString hex(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class GlyphCoverageTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterDrawnIsInAShippedFace();
};

void GlyphCoverageTest::everyCharacterDrawnIsInAShippedFace()
{
    QList<QRawFont> faces;
    for (const QString &file : QDir(QStringLiteral(TARVO_SHIPPED_FACES_DIR))
                                       .entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const QRawFont face(QDir(QStringLiteral(TARVO_SHIPPED_FACES_DIR)).filePath(file), 12);
        QVERIFY2(face.isValid(), qPrintable(file));
        faces << face;
    }
    QCOMPARE(faces.size(), TARVO_SHIPPED_FACE_COUNT);

    QMap<char32_t, QString> found;
    const QDir source(QStringLiteral(TARVO_SOURCE_DIR));
    for (const QString &catalogue : QDir(source.filePath(QStringLiteral("translations")))
                                            .entryList({QStringLiteral("*.ts")}, QDir::Files))
        collectCatalogue(source.filePath(QStringLiteral("translations/") + catalogue), found);
    int sources = 0;
    for (const char *folder : {"calc", "report", "data", "draw", "sheet", "ui", "cli", "app"}) {
        QDirIterator files(source.filePath(QLatin1String(folder)),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            collectStrings(files.next(), found);
            ++sources;
        }
    }
    QVERIFY(sources > 50);

    // Every form of a number: fixed, trimmed, the moment, the shortest text, the exponent form and
    // the power of ten, of numbers of every magnitude and sign, as the texts show them.
    for (int exponent = -30; exponent <= 30; ++exponent) {
        for (const double mantissa : {1.0, -7.21, 3.5}) {
            const double value = mantissa * std::pow(10.0, exponent);
            for (const std::string &form :
                 {formatFixed(value, 2), trimmedFixed(value, 3), formatMoment(value),
                  shortestText(value), formatScientific(value, 3), formatPowerOfTen(value, 3),
                  numberToText(value)})
                collect(engineersText(QString::fromStdString(form) + QStringLiteral(" mm2")),
                        QStringLiteral("number forms"), found);
        }
    }
    // The forms the list must hold, so that it is not empty by a fault of its own.
    for (const char32_t c : {U'⁻', U'⁹', U'·', U'\u00a0', U'β', U'φ', U'ε', U'⚠'})
        QVERIFY2(found.contains(c), qPrintable(hex(c)));

    QStringList missing;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const bool drawn = std::any_of(faces.cbegin(), faces.cend(), [&it](const QRawFont &face) {
            return face.supportsCharacter(it.key());
        });
        if (!drawn)
            missing << hex(it.key()) + QStringLiteral(" (") + it.value() + QLatin1Char(')');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    qInfo("%lld characters, every one in a shipped face", qlonglong(found.size()));
}

QTEST_MAIN(GlyphCoverageTest)
#include "glyphcoverage_test.moc"
