#include "data/inputfile.h"

#include "data/numbertext.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace tarvo {

namespace {

// How many times more a file is read at most, until two reads agree.
constexpr int kRereads = 3;

// The fields of a text, in order: a comma or a line end ends a field, and a line end with no
// field before it (a blank line) ends none.
class FieldSplitter
{
public:
    explicit FieldSplitter(std::string_view text) : m_text(text) { }

    // The next field, or nothing when the text holds no more. A field that the text ends in
    // counts unless lastFieldIsWhole is false.
    std::optional<std::string_view> next(bool lastFieldIsWhole)
    {
        std::size_t start = m_pos;
        for (; m_pos < m_text.size(); ++m_pos) {
            const char ch = m_text[m_pos];
            if (ch == ',') {
                m_afterComma = true;
                return m_text.substr(start, m_pos++ - start);
            }
            if (ch == '\r' || ch == '\n') {
                if (m_pos > start || m_afterComma) {
                    m_afterComma = false;
                    return m_text.substr(start, m_pos++ - start);
                }
                start = m_pos + 1; // a blank line
            }
        }
        if (lastFieldIsWhole && (start < m_text.size() || m_afterComma)) {
            m_afterComma = false;
            return m_text.substr(start);
        }
        return std::nullopt;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_afterComma = false;
};

// Whether a field is one number and nothing else but blanks around it: a value the file's own
// form gives back as it stands.
bool isWholeNumber(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const std::size_t last = field.find_last_not_of(" \t");
    return parseStrictNumber(field.substr(first, last - first + 1)).has_value();
}

// Whether the values read from text give back all it holds (ReadOutcome::whole).
bool readsWhole(std::string_view text, bool cutShort)
{
    if (cutShort)
        return false;
    // Zero bytes at its end are room an in-place write made, no text.
    const std::size_t end = text.find_last_not_of('\0');
    FieldSplitter fields(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
    for (int read = 0;; ++read) {
        const std::optional<std::string_view> field = fields.next(true);
        if (!field)
            return true;
        if (read == kInputCount || !isWholeNumber(*field))
            return false;
    }
}

QByteArray fileText(const SectionData &s)
{
    const auto line = [](std::initializer_list<double> values) {
        std::string text;
        for (const double v : values) {
            if (!text.empty())
                text += ',';
            text += numberToText(v);
        }
        return text + "\r\n";
    };
    const std::string text = line({s.b, s.h, s.dPrime, s.AsPrime, s.d, s.As}) + line({s.fy, s.fc});
    return QByteArray::fromStdString(text);
}

// The text of a file as the field splitter reads it: the bytes themselves, or, after a
// byte-order mark, the text decoded to UTF-8.
QByteArray decoded(const QByteArray &bytes)
{
    const std::optional<QStringConverter::Encoding> encoding
            = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Latin1)
        return bytes;
    QStringDecoder toText(*encoding);
    return QString(toText(bytes)).toUtf8();
}

} // namespace

ReadOutcome readInputFile(const QString &path, SectionData &section)
{
    ReadOutcome outcome;
    const QFileInfo info(path);
    if (!info.exists()) {
        outcome.missing = true;
        outcome.error = QStringLiteral("%1 does not exist").arg(path);
        return outcome;
    }
    // A pipe would block the open, and a device may never end.
    if (!info.isFile()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return outcome;
    }
    if (file.isSequential()) {
        outcome.error = notRegularFile(path);
        return outcome;
    }

    // One byte more than the limit tells whether the file goes on past it. In one read, not
    // by the size the file told a moment before: a file written in place may grow in between
    // (and some, under /proc, say 0). A save in place under way at the very moment of a read
    // may show it its new text over part of the old one, so the file is read until two reads
    // agree, a few times at most.
    QByteArray bytes = file.read(kReadLimit + 1);
    for (int again = 0; again < kRereads && file.error() == QFileDevice::NoError; ++again) {
        if (!file.seek(0))
            break;
        QByteArray next = file.read(kReadLimit + 1);
        if (next == bytes)
            break;
        bytes = std::move(next);
    }
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return outcome;
    }
    const bool cutShort = bytes.size() > kReadLimit;
    const qsizetype kept = cutShort ? kReadLimit : bytes.size();
    ReadOutcome read = readInputText(std::string_view(bytes.constData(), std::size_t(kept)),
                                     section, path, cutShort);
    read.text = {bytes, cutShort, file.size(), QFileInfo(file).lastModified()};
    return read;
}

ReadOutcome readInputText(std::string_view text, SectionData &section, const QString &name,
                          bool cutShort)
{
    ReadOutcome outcome;
    outcome.readable = true;
    if (text.empty()) {
        outcome.whole = !cutShort;
        outcome.empty = true;
        outcome.error = QStringLiteral("%1 is empty").arg(name);
        return outcome;
    }
    const QByteArray plain = decoded(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    FieldSplitter fields(std::string_view(plain.constData(), std::size_t(plain.size())));
    while (outcome.valuesRead < kInputCount) {
        const std::optional<std::string_view> field = fields.next(!cutShort);
        if (!field)
            break;
        section.*kInputFields[std::size_t(outcome.valuesRead++)] = parseLeadingNumber(*field);
    }
    outcome.ok = outcome.valuesRead == kInputCount;
    outcome.whole
            = readsWhole(std::string_view(plain.constData(), std::size_t(plain.size())), cutShort);
    if (!outcome.ok) {
        outcome.error = cutShort ? QStringLiteral("%1 gives %2 of %3 values in its first %4")
                                           .arg(name)
                                           .arg(outcome.valuesRead)
                                           .arg(kInputCount)
                                           .arg(QLocale::c().formattedDataSize(kReadLimit, 0))
                                 : QStringLiteral("%1 ends after %2 of %3 values")
                                           .arg(name)
                                           .arg(outcome.valuesRead)
                                           .arg(kInputCount);
    }
    return outcome;
}

WriteOutcome writeInputFile(const QString &path, const SectionData &section)
{
    const QByteArray text = fileText(section);
    // A file that holds the text already is left as it is: the values are on the disk, and
    // rewriting them would only wait for the disk (the start writes the values it has just
    // read).
    if (const QFileInfo info(path); info.isFile() && info.size() == text.size()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
            && file.read(text.size() + 1) == text)
            return {.ok = true, .error = {}};
    }
    // A file the user may write, in a folder that takes no new file, is written in place.
    return saveWholeFile(path, text, InPlace::WhereNoNewFile);
}

KeepOutcome keepReadText(const QString &path, const ReadText &read)
{
    KeepOutcome outcome;
    const QString backup = path + QLatin1String(kBackupSuffix);
    // The file as it is now, read as readInputFile read it.
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential()) {
        outcome.changed = true;
        return outcome;
    }
    const QByteArray now = file.read(kReadLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return outcome;
    }
    if (now != read.bytes
        || (read.cutShort && (file.size() != read.size || info.lastModified() != read.modified))) {
        outcome.changed = true;
        return outcome;
    }
    WriteOutcome written;
    if (!read.cutShort) {
        written = saveWholeFile(backup, read.bytes, InPlace::Never, AtLink::Replace);
    } else if (file.seek(0)) {
        written = copyWholeFile(file, backup, AtLink::Replace);
    } else {
        written.error = file.errorString();
    }
    outcome.ok = written.ok;
    outcome.error = written.error;
    return outcome;
}

ReadOutcome bacaData(SectionData &section)
{
    return readInputFile(QString::fromLatin1(kInputFileName), section);
}

WriteOutcome saveData(const SectionData &section)
{
    return writeInputFile(QString::fromLatin1(kInputFileName), section);
}

KeepOutcome keepReadData(const ReadText &read)
{
    return keepReadText(QString::fromLatin1(kInputFileName), read);
}

} // namespace tarvo
