// Numbers as the texts of a calculation write them: a period whatever the locale, and as many
// digits as each text says; and how a person reads those numbers and their units in a language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo {

// A number with exactly the given digits after the point, rounded to nearest; a period
// whatever the locale. Numbers beyond 1e21 in magnitude, or that are no number, are written
// in exponent form.
std::string formatFixed(double value, int decimals);

// A number with the given significant digits in exponent form, as "3.12e-05".
std::string formatScientific(double value, int digits);

// A number in exponent form as a person writes it, a power of ten with its exponent raised
// (UTF-8): "3.12e-05" is "3.12·10⁻⁵", "2.40e+09" is "2.40·10⁹", "1.5e+00" is "1.5", and with the
// decimal comma "2,40e+09" is "2,40·10⁹". Any other text is given back as it is.
std::string powerOfTenText(const std::string &exponentForm);

// formatScientific written as a power of ten: "2.400·10⁹".
std::string formatPowerOfTen(double value, int digits);

// formatFixed without the zeros at the end of its fraction, nor a point left bare: 200.00 is
// "200", 166.666 with two decimals "166.67".
std::string trimmedFixed(double value, int decimals);

// The moment (kN-m) in the number picture "00.00" of the window: at least two digits before the
// point, exactly two after it, rounded to the nearest hundredth; empty for one that is no finite
// number.
std::string formatMoment(double kNm);

// A depth of the search (mm) as its table shows it: six decimals for the millimetres an
// engineer reads, exponent form with seven digits for depths too large or too small for them.
std::string searchDepthText(double mm);

// How the shortest text of a number is written.
enum class ShortestForm {
    // Fixed or exponent form, whichever is shorter, as std::to_chars writes it: "0.004", "25",
    // "1e+15", "-0". The constants of the method and the codes in their texts.
    EitherForm,
    // Plain decimal for magnitudes from 1e-5 up to below 1e16, exponent form beyond; a whole
    // number as an integer and -0 as "0": "300", "22.5", "0.00001". The number text of the
    // boxes, of default.txt and of the batch (numberToText, report/numbertext.h).
    Plain,
};

// The shortest text that reads back as exactly value, in form. The one printer of a number's
// shortest text: every view asks it, for the form its text needs; a fixed number of decimals is
// formatFixed's, "0.90".
std::string shortestText(double value, ShortestForm form = ShortestForm::EitherForm);

// The room shortestChars needs at most.
inline constexpr std::size_t kShortestTextRoom = 32;

// shortestText into the buffer [first, last), which has room for kShortestTextRoom bytes, for
// the hot paths that write many numbers; gives the end of the text.
char *shortestChars(char *first, char *last, double value, ShortestForm form);

// shortestChars in the plain form, for the hottest path, the batch's numbers, without the choice
// of a form.
char *plainShortestChars(char *first, char *last, double value);

// A value rounded down to the given decimals, so that a text saying it is less than something
// never shows it larger.
std::string floorFixed(double value, int decimals);

// Texts of lower < upper with the given decimals, or as many more as it takes for the texts to
// read lower < upper too.
std::pair<std::string, std::string> apart(double lower, double upper, int decimals);

// The mark between a number's whole part and its fraction where a person reads it: the period
// in English, the comma in Indonesian, as Indonesian standards write 0,85 and 0,003. Scripts and
// stored files (the boxes, default.txt, the CSV, the JSON and tarvo-cli's text) always take the
// period, and no number is ever grouped in thousands.
enum class DecimalMark : std::uint8_t { Period, Comma };

// A number text of this file as a person reads it with mark: "151.44" is "151,44" with the
// comma, "2.40e+09" "2,40e+09"; a text that is no number of this file (a clause, "22.2.2.4.1")
// must not come here.
std::string withDecimalMark(std::string number, DecimalMark mark);

// A unit of the program as an engineer writes it: "mm2" is "mm²", "mm4" "mm⁴", "kN-m" "kN·m",
// "N-mm" "N·mm" (UTF-8); any other is as it stands. The machine outputs keep the ASCII units.
std::string_view writtenUnit(std::string_view unit);

// text with every unit of the program in its ASCII form, a word of its own ("mm2", not "mm2x"
// nor the "mm" of "mm2′"), written as writtenUnit writes it: the one rule of every view that
// shows a text to a person.
std::string withWrittenUnits(std::string_view text);

} // namespace tarvo
