// Number text of the input boxes and of default.txt, without Qt: both directions use the C
// locale's rules whatever the user's locale is, the period the only decimal separator, since the
// file separates its values with commas. The desktop's boxes and files (data/numbertext.h) and
// the browser's page read and write numbers by these same rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The leading-number parse: skips leading blanks, reads an optional sign, digits with an
// optional fraction after a period and an optional exponent, and ignores whatever follows.
// A text that holds no leading number gives 0 ("abc", "", "inf"), and so does a number
// beyond the range of a double. "12,5" gives 12, "25 MPa" gives 25, ".5" gives 0.5.
double parseLeadingNumber(std::string_view text);

// How much of text the leading-number parse reads, to tell a text read in full from one read
// only in part ("27,5" is read as 27, its ",5" ignored): the leading blanks, the sign and the
// number with its fraction and exponent ("  -12.5e3" of "  -12.5e3 kN"), or 0 when the text
// holds no leading number. That start alone parses to the same number as the whole text.
std::size_t leadingNumberLength(std::string_view text);

// The strict parse of the command line: the whole text must be one number, an optional sign,
// digits with an optional fraction after a period ("5", "5.", ".5", "-0.25"; at least one
// digit) and an optional exponent ("1e3", "2.5E-4"), with nothing before or after it, not
// even a blank. A number beyond the range of a double, or so small that it would read as 0
// ("1e400", "1e-400"), is refused, as are "inf", "nan", "0x1A" and "12,5".
std::optional<double> parseStrictNumber(std::string_view text);

// The general number-to-text conversion: the shortest plain decimal text that reads back as
// exactly the same value, without trailing zeros or a period for a whole number (300, 22.5,
// 0.1); exponent form only for magnitudes of 1e16 and more or below 1e-5.
std::string numberToText(double value);

// Whether text is already the number text of the value it reads as, numberToText of its
// strict parse, told from the text alone and fast: a plain decimal with at most 15 significant
// digits, no sign but a minus, no leading zero, no zero at the end of a fraction, no exponent,
// and 0 or a magnitude of at least 1e-5 ("820", "-0.25", "1338.1"; not "-0", "158.0", "+5" or
// "1e3"). Such a text is the shortest that reads back as its value: any text that reads as
// the same double and has at most 15 significant digits is the same number, since a double
// keeps 15 of them, and one with fewer characters would have fewer digits after the point.
bool isNumberText(std::string_view text);

// The room numberToChars needs at most.
inline constexpr std::size_t kNumberTextRoom = 32;

// numberToText into the buffer [first, last), which has room for kNumberTextRoom bytes, for
// the hot paths that write many numbers; gives the end of the text.
char *numberToChars(char *first, char *last, double value);

} // namespace tarvo
