// How much of a text the leading-number parse reads, to tell a text read in full from one read
// only in part: "27,5" is read as 27, its ",5" ignored.
#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

namespace tarvo {

// The length of the start of text that parseLeadingNumber (numbertext.h) reads: the leading
// blanks, the sign and the number with its fraction and exponent ("  -12.5e3" of
// "  -12.5e3 kN"), or 0 when the text holds no leading number. That start alone parses to the
// same number as the whole text.
std::size_t leadingNumberLength(std::string_view text);
// The same for a box's text, in its UTF-16 units; the start that is read is ASCII throughout.
qsizetype leadingNumberLength(const QString &text);

} // namespace tarvo
