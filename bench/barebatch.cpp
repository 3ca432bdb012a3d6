// The reference the batch's speed is measured against: tarvo-cli --batch on a schedule of
// plain rows written as one bare program, the same rows out for rows that read and balance
// without a warning, as bench/batch_speed.sh checks: each input again in its shortest text. The
// numbers are read by std::from_chars, calculated by the bare loop (bareloop.h) and written by
// std::to_chars into one output buffer; it has no dialects, marks, quotes, checks of the fields or
// warnings, and no Qt.
//
//   barebatch rows.csv > out.csv
#include "bareloop.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kChunk = std::size_t(1) << 18;

// Writes the moment (kN-m) as the window's picture "00.00" at at.
char *writeMoment(char *at, double kNm)
{
    char digits[400];
    const char *end
            = std::to_chars(digits, digits + sizeof digits, kNm, std::chars_format::fixed, 2).ptr;
    if (end - digits < 5)
        *at++ = '0';
    return std::copy(static_cast<const char *>(digits), end, at);
}

// Writes the shortest plain text of value at at.
char *writeNumber(char *at, double value)
{
    if (std::trunc(value) == value && std::abs(value) < 9007199254740992.0)
        return std::to_chars(at, at + 32, std::int64_t(value)).ptr;
    return std::to_chars(at, at + 32, value, std::chars_format::fixed).ptr;
}

// Appends the output row of one input line to out; gives whether it could be read.
bool appendRow(std::string_view line, std::vector<char> &out)
{
    std::array<std::string_view, 9> fields;
    std::size_t count = 0;
    for (std::size_t from = 0; count < fields.size(); ++count) {
        const std::size_t comma = std::min(line.find(',', from), line.size());
        fields[count] = line.substr(from, comma - from);
        if (comma == line.size()) {
            ++count;
            break;
        }
        from = comma + 1;
    }
    if (count != fields.size())
        return false;
    std::array<double, 9> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const char *last = fields[i].data() + fields[i].size();
        if (std::from_chars(fields[i].data(), last, values[i]).ptr != last)
            return false;
    }
    const tarvo::bench::BareResult r
            = tarvo::bench::bareCapacity(values[1], values[2], values[3], values[4], values[5],
                                         values[6], values[7], values[8], values[0] == 1);
    if (!r.balanced)
        return false;

    const std::size_t start = out.size();
    out.resize(start + 1024);
    char *at = out.data() + start;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            *at++ = ',';
        at = writeNumber(at, values[i]);
    }
    *at++ = ',';
    at = writeMoment(at, r.Mn);
    const std::string_view status
            = r.underReinforced ? "Under-reinforced Section" : "Over-reinforded Section";
    *at++ = ',';
    at = std::copy(status.begin(), status.end(), at);
    for (const double value : {r.c, r.a, r.aBal, double(r.passes)}) {
        *at++ = ',';
        at = writeNumber(at, value);
    }
    *at++ = ',';
    *at++ = '\n';
    out.resize(std::size_t(at - out.data()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s rows.csv\n", argv[0]);
        return 2;
    }
    std::FILE *in = std::fopen(argv[1], "rb");
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<char> input(kChunk);
    std::vector<char> out;
    out.reserve(kChunk + 4096);
    std::size_t kept = 0;
    bool header = true;
    bool failed = false;
    for (;;) {
        const std::size_t read = std::fread(input.data() + kept, 1, input.size() - kept, in);
        const std::size_t available = kept + read;
        std::size_t begin = 0;
        for (;;) {
            const auto *lf = static_cast<const char *>(
                    std::memchr(input.data() + begin, '\n', available - begin));
            if (!lf && read > 0)
                break;
            const std::size_t end = lf ? std::size_t(lf - input.data()) : available;
            if (end == begin && !lf)
                break;
            const std::string_view line(input.data() + begin, end - begin);
            if (header) {
                static constexpr std::string_view kHeader
                        = "tipe,b,h,d',A's,d,As,fy,fc,Mn,Kondisi,c,a,a_bal,passes,warnings\n";
                out.insert(out.end(), kHeader.begin(), kHeader.end());
                header = false;
            } else if (!appendRow(line, out)) {
                failed = true;
            }
            begin = end + 1;
            if (out.size() >= kChunk) {
                std::fwrite(out.data(), 1, out.size(), stdout);
                out.clear();
            }
            if (!lf)
                break;
        }
        if (read == 0)
            break;
        kept = available - std::min(begin, available);
        std::memmove(input.data(), input.data() + available - kept, kept);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fclose(in);
    if (failed) {
        std::fprintf(stderr, "%s: a row that cannot be read or does not balance\n", argv[0]);
        return 1;
    }
    return 0;
}
