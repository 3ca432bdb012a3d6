// The number text under the report's formatting (format.h): <charconv>'s for doubles where the
// standard library has it, and where it has not (emscripten's libc++, which declares to_chars
// and from_chars for doubles without them), an exact replacement from the C library's correctly
// rounded printf and strtod. Both give the same text for every double, which a test holds them
// to; the replacement is built everywhere, so that the test runs on every build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::chars {

// std::to_chars(value, std::chars_format::fixed, decimals): exactly decimals digits after the
// point, the exact value rounded to nearest, ties to even; "-0.00" for a negative zero.
std::string fixed(double value, int decimals);

// std::to_chars(value, std::chars_format::scientific, decimals): one digit, decimals after the
// point, and an exponent of at least two digits, "3.12e-05".
std::string scientific(double value, int decimals);

// std::to_chars(value): the fewest characters that read back as exactly value, plain or in
// exponent form, plain where both are as short: "0.004", "25", "1e+16".
std::string shortest(double value);

// std::to_chars(value, std::chars_format::scientific): the fewest digits that read back as
// exactly value, in exponent form, "1.5e+20".
std::string shortestScientific(double value);

// std::to_chars(value, std::chars_format::fixed): the fewest digits that read back as exactly
// value, plain, "0.00001", "1e+16" as "10000000000000000".
std::string shortestFixed(double value);

// fixed, shortest and shortestFixed into [first, last), as std::to_chars writes them, for the
// hot paths that write many numbers: the end of the text, or first where it has no room.
char *fixedChars(char *first, char *last, double value, int decimals);
char *shortestChars(char *first, char *last, double value);
char *shortestFixedChars(char *first, char *last, double value);

// std::from_chars(text, value) in its general format: the double nearest to the number at the
// start of text, 0 where it starts with none.
double read(std::string_view text);

// The same with how much of text the number takes (0 for none), and whether it lies beyond the
// doubles, where from_chars says result_out_of_range and value is 0.
struct Reading
{
    double value = 0;
    std::size_t length = 0;
    bool outOfRange = false;
};
Reading reading(std::string_view text);

// The replacement, whatever the standard library has, for the test that compares the two. It
// reads and writes numbers with the period, as the C library does in the "C" locale, which
// emscripten always has and the test keeps.
namespace replacement {
std::string fixed(double value, int decimals);
std::string scientific(double value, int decimals);
std::string shortest(double value);
std::string shortestScientific(double value);
std::string shortestFixed(double value);
double read(std::string_view text);
Reading reading(std::string_view text);
} // namespace replacement

// Whether the functions above are <charconv>'s (true) or the replacement's.
bool standardLibrary();

} // namespace tarvo::chars
