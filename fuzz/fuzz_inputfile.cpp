// default.txt as the user may leave it: any bytes, with or without a byte-order mark, either
// give all eight inputs and no error, or fewer than eight and an error, and leave the inputs
// that were not read as they were. The file reader agrees with the reader of the same text, a
// file read whole reads the same once its values are written over it, and the text of one not
// read whole is kept byte for byte, whatever it is.
#include "data/inputfile.h"

#include "require.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

using namespace tarvo;

namespace {

// Compared only at positions from valuesRead on, so an input text that holds this very number does
// no harm.
constexpr double kUntouched = -12345.678;

// Bits rather than doubles are compared because a NaN is unequal to itself, and 0 and -0 are equal
// though their bits differ.
std::array<std::uint64_t, kInputCount> bitsOf(const SectionData &s)
{
    std::array<std::uint64_t, kInputCount> bits;
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = std::bit_cast<std::uint64_t>(s.*kInputFields[i]);
    return bits;
}

SectionData untouched()
{
    SectionData s;
    for (const auto field : kInputFields)
        s.*field = kUntouched;
    return s;
}

void requireConsistent(const ReadOutcome &outcome, const SectionData &s)
{
    require(!outcome.missing, "the file exists");
    require(outcome.readable, "a regular file is readable");
    if (outcome.ok) {
        require(outcome.valuesRead == kInputCount, "a complete read has eight values");
        require(outcome.error.isEmpty(), "a complete read has no error");
    } else {
        // The lower bound also keeps the loop below from starting at a negative index.
        require(outcome.valuesRead >= 0 && outcome.valuesRead < kInputCount,
                "a failed read has fewer than eight values");
        require(!outcome.error.isEmpty(), "a failed read says why");
    }
    const auto bits = bitsOf(s);
    // valuesRead is also the index of the first field not read: with 3 values read, fields 3 to 7
    // must still hold the mark. After a complete read the loop has no turns.
    for (int i = outcome.valuesRead; i < kInputCount; ++i) {
        require(bits[std::size_t(i)] == std::bit_cast<std::uint64_t>(kUntouched),
                "inputs after the values read are left as they were");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("default.txt"));
    require(dir.isValid(), "a temporary folder exists");

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    SectionData fromText = untouched();
    const ReadOutcome textOutcome = readInputText(text, fromText, path);
    requireConsistent(textOutcome, fromText);

    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file can be written");
        require(file.write(text.data(), qint64(size)) == qint64(size), "the file is written");
    }
    SectionData fromFile = untouched();
    const ReadOutcome fileOutcome = readInputFile(path, fromFile);
    requireConsistent(fileOutcome, fromFile);
    require(fileOutcome.ok == textOutcome.ok && fileOutcome.valuesRead == textOutcome.valuesRead
                    && fileOutcome.empty == textOutcome.empty
                    && fileOutcome.whole == textOutcome.whole
                    && fileOutcome.error == textOutcome.error,
            "the file and its text give the same outcome");
    require(bitsOf(fromFile) == bitsOf(fromText), "the file and its text give the same inputs");

    // The text of a file not read whole is kept as it was read, byte for byte.
    if (!fileOutcome.whole) {
        const KeepOutcome kept = keepReadText(path, fileOutcome.text);
        require(kept.ok && !kept.changed, "the text read is kept");
        QFile backup(path + QLatin1String(kBackupSuffix));
        require(backup.open(QIODevice::ReadOnly) && backup.readAll() == fileOutcome.text.bytes,
                "the backup is the text read");
    }

    // A file read whole is given back by its values: they are written and read again as they
    // were, and that file is whole too.
    if (fileOutcome.ok && fileOutcome.whole) {
        require(writeInputFile(path, fromFile).ok, "the values are written");
        SectionData again = untouched();
        const ReadOutcome rewritten = readInputFile(path, again);
        require(rewritten.ok && rewritten.whole, "the file written is read whole");
        for (const auto field : kInputFields) // -0 is written as 0
            require(again.*field == fromFile.*field, "the file written gives the same inputs");
    }
    return 0;
}
