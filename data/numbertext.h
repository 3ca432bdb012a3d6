// Number text of the input boxes and of default.txt. Both directions use the C locale's rules
// whatever the user's locale is: the period is the only decimal separator, since the file
// separates its values with commas.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tarvo {

// The leading-number parse: skips leading blanks, reads an optional sign, digits with an
// optional fraction after a period and an optional exponent, and ignores whatever follows.
// A text that holds no leading number gives 0 ("abc", "", "inf"), and so does a number
// beyond the range of a double. "12,5" gives 12, "25 MPa" gives 25, ".5" gives 0.5.
double parseLeadingNumber(std::string_view text);
double parseLeadingNumber(const QString &text);

// The general number-to-text conversion: the shortest plain decimal text that reads back as
// exactly the same value, without trailing zeros or a period for a whole number (300, 22.5,
// 0.1); exponent form only for magnitudes of 1e16 and more or below 1e-5.
std::string numberToText(double value);
QString numberToQString(double value);

} // namespace tarvo
