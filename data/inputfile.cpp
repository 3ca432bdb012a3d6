#include "inputfile.h"

#include "numbertext.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <string>

namespace tarvo {

namespace {

// Splits a byte stream into fields, one chunk at a time.
class FieldSplitter
{
public:
    // Fills the inputs of section in box order, one field each.
    explicit FieldSplitter(SectionData &section) : m_section(section) { }

    bool full() const { return m_count == kInputCount; }
    int count() const { return m_count; }

    void feed(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size && !full(); ++i) {
            const char ch = data[i];
            if (ch == ',') {
                endField();
                m_afterComma = true;
            } else if (ch == '\r' || ch == '\n') {
                // A line end closes the field it ends; an empty line holds none.
                if (!m_field.empty() || m_afterComma)
                    endField();
                m_afterComma = false;
            } else {
                m_field.push_back(ch);
            }
        }
    }

    void finish()
    {
        if (!full() && (!m_field.empty() || m_afterComma))
            endField();
    }

private:
    void endField()
    {
        m_section.*kInputFields[std::size_t(m_count++)] = parseLeadingNumber(m_field);
        m_field.clear();
    }

    SectionData &m_section;
    std::string m_field;
    int m_count = 0;
    bool m_afterComma = false;
};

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

// The outcome once the fields have ended, for a text called name in the error.
ReadOutcome outcomeOf(const FieldSplitter &fields, const QString &name)
{
    ReadOutcome outcome;
    outcome.valuesRead = fields.count();
    outcome.ok = fields.full();
    if (!outcome.ok) {
        outcome.error = QStringLiteral("%1 ends after %2 of %3 values")
                                .arg(name)
                                .arg(fields.count())
                                .arg(kInputCount);
    }
    return outcome;
}

} // namespace

ReadOutcome readInputFile(const QString &path, SectionData &section)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadOutcome outcome;
        outcome.missing = !file.exists();
        outcome.error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return outcome;
    }

    FieldSplitter fields(section);
    std::array<char, 4096> chunk;
    while (!fields.full()) {
        const qint64 got = file.read(chunk.data(), qint64(chunk.size()));
        if (got < 0) {
            ReadOutcome outcome;
            outcome.valuesRead = fields.count();
            outcome.error = QStringLiteral("Cannot read %1 after %2 of %3 values: %4")
                                    .arg(path)
                                    .arg(fields.count())
                                    .arg(kInputCount)
                                    .arg(file.errorString());
            return outcome;
        }
        if (got == 0)
            break;
        fields.feed(chunk.data(), got);
    }
    fields.finish();
    return outcomeOf(fields, path);
}

ReadOutcome readInputText(std::string_view text, SectionData &section, const QString &name)
{
    FieldSplitter fields(section);
    fields.feed(text.data(), qint64(text.size()));
    fields.finish();
    return outcomeOf(fields, name);
}

WriteOutcome writeInputFile(const QString &path, const SectionData &section)
{
    WriteOutcome outcome;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = file.errorString();
        return outcome;
    }
    const QByteArray text = fileText(section);
    if (file.write(text) != text.size()) {
        outcome.error = file.errorString();
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit()) {
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.ok = true;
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

} // namespace tarvo
