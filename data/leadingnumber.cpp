#include "leadingnumber.h"

#include <charconv>
#include <system_error>

namespace tarvo {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t leadingNumberLength(std::string_view text)
{
    // The steps of parseLeadingNumber: blanks, a sign, and a number that starts with a digit or
    // with a period and a digit, as far as from_chars reads it.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::string_view rest = text.substr(i);
    const bool startsNumber = (!rest.empty() && isDigit(rest[0]))
            || (rest.size() > 1 && rest[0] == '.' && isDigit(rest[1]));
    if (!startsNumber)
        return 0;
    double value = 0;
    // A number beyond the range of a double (which parses to 0) is read to its end all the same.
    const char *end = std::from_chars(rest.data(), rest.data() + rest.size(), value,
                                      std::chars_format::general)
                              .ptr;
    return i + std::size_t(end - rest.data());
}

qsizetype leadingNumberLength(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return qsizetype(
            leadingNumberLength(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

} // namespace tarvo
