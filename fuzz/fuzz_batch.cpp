// The batch on any bytes: reading and writing memory never fail; the output is CSV, the header
// and then rows of all 16 columns, one for every line that is not blank, not a comment and not
// the header; the rows without a moment are the ones counted so. A line limit of 64 bytes and
// chunks of 65 bytes meet every edge of the reader, and give the rows large chunks give.
#include "batch.h"

#include "require.h"
#include "support/csvrecords.h"

#include <QBuffer>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvo;

namespace {

using test::Record;

struct Lines
{
    std::size_t rows = 0;             // lines that are neither blank nor comments
    std::optional<std::string> first; // the first of them, when it is not too long
};

// The lines of text that are rows, or the header, by the rules of batch.h, counted by hand.
Lines rowLines(std::string_view text, std::size_t maxLine)
{
    Lines lines;
    bool first = true;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view content = text.substr(0, lf);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);

        const bool tooLong = content.size() > maxLine;
        std::string_view kept = tooLong ? content.substr(0, maxLine) : content;
        if (first && kept.starts_with("\xEF\xBB\xBF"))
            kept.remove_prefix(3);
        first = false;
        if (!tooLong && kept.ends_with('\r'))
            kept.remove_suffix(1);
        const std::size_t nonBlank = kept.find_first_not_of(" \t");
        if (nonBlank != std::string_view::npos && kept[nonBlank] == '#')
            continue;
        if (nonBlank == std::string_view::npos && !tooLong)
            continue;
        if (lines.rows++ == 0 && !tooLong)
            lines.first = std::string(kept);
    }
    return lines;
}

QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits)
{
    QBuffer in;
    in.setData(input);
    require(in.open(QIODevice::ReadOnly), "the input opens");
    QBuffer out;
    require(out.open(QIODevice::WriteOnly), "the output opens");
    const cli::BatchOutcome outcome = cli::runBatch(in, out, limits);
    require(outcome.error.isEmpty(), "reading and writing memory never fail");

    const QByteArray &output = out.data();
    const auto records
            = test::csvRecords(std::string_view(output.constData(), std::size_t(output.size())));
    require(records.has_value(), "the output is CSV");
    require(!records->empty() && std::string_view(records->front().front()) == "tipe",
            "the output starts with its header");
    require(records->size() - 1 == outcome.rows, "every row written is counted");

    std::uint64_t withoutMoment = 0;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const Record &record = (*records)[i];
        require(record.size() == cli::kBatchColumns, "every row has every column");
        if (i == 0)
            continue;
        const std::string &moment = record[9];
        const std::string &kondisi = record[10];
        require(!kondisi.empty(), "every row has its Kondisi");
        if (moment.empty())
            ++withoutMoment;
        else
            require(kondisi == "Under-reinforced Section" || kondisi == "Over-reinforded Section",
                    "a row with a moment has a verdict");
    }
    require(withoutMoment == outcome.withoutResult, "the rows without a moment are counted");

    const Lines lines = rowLines(std::string_view(input.constData(), std::size_t(input.size())),
                                 limits.maxLine);
    if (outcome.rows + 1 == lines.rows) {
        // The first was taken for a header: it cannot be read as a row.
        require(lines.first.has_value(), "a header is not too long");
        std::string row;
        require(!cli::appendBatchRow(*lines.first, row) && row.find("error: ") != std::string::npos,
                "a header is no row");
    } else {
        require(outcome.rows == lines.rows, "one row per line that is not blank or a comment");
    }
    return output;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    batchOf(input, {cli::kMaxLineLength, 4096});
    const QByteArray small = batchOf(input, {64, 65});
    require(small == batchOf(input, {64, 4096}), "the rows do not depend on the chunks");
    return 0;
}
