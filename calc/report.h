// The working values of a calculation as rows of a report: what each is, its symbol, its
// value and its unit, in the order a hand calculation checks them. The working window, the
// calculation sheet and the command line all show these rows, so they agree value for value.
#pragma once

#include "calc/capacity.h"

#include <string>
#include <vector>

namespace tarvo {

struct ReportRow
{
    const char *key;     // name for scripts, ASCII: "c", "a_bal", "Cs"
    const char *symbol;  // as an engineer writes it, UTF-8: "c", "a_bal", "ε's"
    const char *meaning; // "neutral-axis depth"
    const char *unit;    // "mm", "N", or "" for a number without unit
    double value = 0;    // the exact value; for a word row, 0
    std::string text;    // the value as shown, or the word of a word row
    bool isNumber = true;
    // A word row's words as a person reads them: texts marked for translation, each translated
    // on its own and joined in this order; text is them joined in English.
    std::vector<const char *> pieces{};
};

// The rows of a calculation whose search ran (passes > 0); none for refused inputs. Rows of
// values that only a result has (a_bal, Mn in kN-m) are left out without a result.
std::vector<ReportRow> reportRows(const CapacityResult &result);

// A number with exactly the given digits after the point, rounded to nearest; a period
// whatever the locale. Numbers beyond 1e21 in magnitude, or that are no number, are written
// in exponent form.
std::string formatFixed(double value, int decimals);

// A number with the given significant digits in exponent form, as "3.12e-05".
std::string formatScientific(double value, int digits);

// A number in exponent form as a person writes it, a power of ten with its exponent raised
// (UTF-8): "3.12e-05" is "3.12·10⁻⁵", "2.400e+09" is "2.400·10⁹", "1.5e+00" is "1.5". Any other
// text is given back as it is.
std::string powerOfTenText(const std::string &exponentForm);

// formatScientific written as a power of ten: "2.400·10⁹".
std::string formatPowerOfTen(double value, int digits);

// formatFixed without the zeros at the end of its fraction, nor a point left bare: 200.00 is
// "200", 166.666 with two decimals "166.67".
std::string trimmedFixed(double value, int decimals);

} // namespace tarvo
