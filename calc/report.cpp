/*
 * Turns the working values of a calculation into ordered report rows, and numbers into text that
 * does not depend on the locale. Fixed and exponent forms both end in one helper around
 * std::to_chars, which settles non-finite values and the sign of zero, so the other formatters
 * build on its output. The power-of-ten and trimmed forms are made by editing that text, not by
 * formatting the value again. The rows are appended in the order they are to be read, each keeping
 * the exact value beside its rounded text.
 */
#include "calc/report.h"

#include "calc/translatable.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tarvo {

namespace {

std::string chars(double value, std::chars_format format, int precision)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Fixed form arrives here only below 1e21, so at most 21 digits, a sign and a point precede
    // the decimals, and up to 41 decimals fit. Past that to_chars reports an error and the text
    // comes back empty.
    std::array<char, 64> buffer{};
    const auto [end, error]
            = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (error != std::errc())
        return {};
    std::string text(buffer.data(), end);
    // A value that rounds to zero shows no sign.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace

std::string formatFixed(double value, int decimals)
{
    // The mantissa keeps as many decimals as were asked for: 1.5e21 with 2 decimals takes 3
    // significant digits and gives "1.50e+21". Infinity also goes this way and ends as "inf"; a
    // NaN fails the comparison and becomes "nan" below.
    if (std::abs(value) >= 1e21)
        return formatScientific(value, decimals + 1);
    return chars(value, std::chars_format::fixed, decimals);
}

std::string formatScientific(double value, int digits)
{
    // to_chars counts the digits after the point, while digits includes the one before it: 3
    // becomes a precision of 2. A count of 1 or less gives a bare leading digit.
    return chars(value, std::chars_format::scientific, digits > 1 ? digits - 1 : 0);
}

std::string powerOfTenText(const std::string &exponentForm)
{
    // "nan" and "inf" hold no 'e', so they leave here unchanged.
    const std::size_t e = exponentForm.find('e');
    if (e == std::string::npos || e == 0 || e + 1 >= exponentForm.size())
        return exponentForm;
    std::string mantissa = exponentForm.substr(0, e);
    std::string_view exponent = std::string_view(exponentForm).substr(e + 1);
    bool negative = false;
    if (exponent.front() == '+' || exponent.front() == '-') {
        negative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    // Catches a sign with no digits after it, as in "1e+", and ordinary words that happen to
    // contain an 'e'.
    if (exponent.empty() || mantissa.find_first_not_of("-0123456789.") != std::string::npos)
        return exponentForm;
    // The last digit stays even when it is 0, so "05" becomes "5" and "00" becomes "0", which the
    // next test relies on.
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    if (exponent == "0")
        return mantissa;
    // Strings rather than chars, because each raised digit takes several bytes in UTF-8. The index
    // is the digit's value.
    static constexpr std::array<const char *, 10> kRaised{"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = std::move(mantissa) + "·10";
    if (negative)
        text += "⁻";
    for (const char digit : exponent) {
        // A bad character can turn up after some digits are already raised; the partial text is
        // dropped and the untouched input returned.
        if (digit < '0' || digit > '9')
            return exponentForm;
        text += kRaised[std::size_t(digit - '0')];
    }
    return text;
}

std::string formatPowerOfTen(double value, int digits)
{
    return powerOfTenText(formatScientific(value, digits));
}

std::string trimmedFixed(double value, int decimals)
{
    std::string text = formatFixed(value, decimals);
    // Without a point the zeros at the end count: "200" would shrink to "2". In exponent form they
    // belong to the exponent, as in "1.00e+30".
    if (text.find('.') == std::string::npos || text.find('e') != std::string::npos)
        return text;
    // The point found above stops this loop, so the text can't run empty: "200.00" becomes "200."
    // and then "200".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::vector<ReportRow> reportRows(const CapacityResult &r)
{
    std::vector<ReportRow> rows;
    if (r.passes == 0)
        return rows;
    const WorkingValues &w = r.working;

    const auto number = [&rows](const char *key, const char *symbol, const char *meaning,
                                const char *unit, double value, int decimals) {
        rows.push_back({key, symbol, meaning, unit, value, formatFixed(value, decimals), true});
    };
    const auto word = [&rows](const char *key, const char *symbol, const char *meaning,
                              std::vector<const char *> pieces) {
        // The English text has to be joined before pieces is moved into the row.
        std::string text;
        for (const char *piece : pieces)
            text += piece;
        rows.push_back({key, symbol, meaning, "", 0, std::move(text), false, std::move(pieces)});
    };
    const auto steel = [&](const SteelLayer &layer, bool prime) {
        const char *name = prime ? "A's" : "As";
        number(prime ? "eps_s_prime" : "eps_s", prime ? "ε's" : "εs",
               prime ? QT_TRANSLATE_NOOP("Calculation", "strain of A's")
                     : QT_TRANSLATE_NOOP("Calculation", "strain of As"),
               "", layer.strain, 6);
        number(prime ? "f_s_prime" : "f_s", prime ? "f's" : "fs",
               prime ? QT_TRANSLATE_NOOP("Calculation", "stress of A's")
                     : QT_TRANSLATE_NOOP("Calculation", "stress of As"),
               "MPa", layer.stress, 2);
        // The comma belongs to the second piece, so the joined text reads "compressed, elastic".
        word(prime ? "state_s_prime" : "state_s", name,
             prime ? QT_TRANSLATE_NOOP("Calculation", "state of A's")
                   : QT_TRANSLATE_NOOP("Calculation", "state of As"),
             {layer.compressed ? QT_TRANSLATE_NOOP("Calculation", "compressed")
                               : QT_TRANSLATE_NOOP("Calculation", "stretched"),
              layer.yielded ? QT_TRANSLATE_NOOP("Calculation", ", yielded")
                            : QT_TRANSLATE_NOOP("Calculation", ", elastic")});
        // A's changes key and symbol with the side it works on, Cs when compressed and Ts_prime
        // when stretched, so a script must look for either. As keeps Ts in both cases.
        const char *forceKey = prime ? (layer.compressed ? "Cs" : "Ts_prime") : "Ts";
        const char *forceSymbol = prime ? (layer.compressed ? "Cs" : "T's") : "Ts";
        const char *forceMeaning = !prime ? QT_TRANSLATE_NOOP("Calculation", "force of As")
                : layer.displacesConcrete
                ? QT_TRANSLATE_NOOP("Calculation", "force of A's, A's·(f's − 0.85·fc)")
                : QT_TRANSLATE_NOOP("Calculation", "force of A's");
        number(forceKey, forceSymbol, forceMeaning, "N", layer.force, 1);
        number(prime ? "arm_s_prime" : "arm_s", prime ? "z's" : "zs",
               prime ? QT_TRANSLATE_NOOP("Calculation", "lever arm of A's")
                     : QT_TRANSLATE_NOOP("Calculation", "lever arm of As"),
               "mm", layer.leverArm, 2);
    };

    number("beta1", "β1", QT_TRANSLATE_NOOP("Calculation", "depth factor of the stress block"), "",
           w.beta1, 4);
    number("c", "c", QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth"), "mm", r.c, 2);
    number("a", "a", QT_TRANSLATE_NOOP("Calculation", "stress-block depth, β1·c"), "mm", r.a, 2);
    if (r.hasResult)
        number("a_bal", "a_bal",
               QT_TRANSLATE_NOOP("Calculation", "stress-block depth at balanced strain"), "mm",
               r.aBal, 2);
    // With c = 150 and d = 400 the row shows 0.3750.
    number("c_over_d", "c/d", QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth over d"), "",
           r.c / w.tension.depth, 4);
    number("block_area", "Ac", QT_TRANSLATE_NOOP("Calculation", "area of the stress block"), "mm2",
           w.block.area, 1);
    number("Cc", "Cc", QT_TRANSLATE_NOOP("Calculation", "concrete force, 0.85·fc·Ac"), "N",
           w.block.Cc, 1);
    number("y0", "y0", QT_TRANSLATE_NOOP("Calculation", "depth of the concrete force"), "mm",
           w.block.y0, 2);
    number("arm_c", "zc", QT_TRANSLATE_NOOP("Calculation", "lever arm of Cc"), "mm",
           w.blockLeverArm, 2);
    number("eps_y", "εy", QT_TRANSLATE_NOOP("Calculation", "yield strain of the steel, fy / Es"),
           "", w.yieldStrain, 6);
    steel(w.compression, true);
    steel(w.tension, false);
    word("moment_axis", "", QT_TRANSLATE_NOOP("Calculation", "moments taken about"),
         {w.momentAxis == MomentAxis::TensionSteel
                  ? QT_TRANSLATE_NOOP("Calculation", "the tension steel")
                  : QT_TRANSLATE_NOOP("Calculation", "the line of Cc")});
    number("sum_C", "ΣC", QT_TRANSLATE_NOOP("Calculation", "total compression"), "N", w.sumC, 1);
    number("sum_T", "ΣT", QT_TRANSLATE_NOOP("Calculation", "total tension"), "N", w.sumT, 1);
    // Bypasses the number helper to show exponent form: a balanced search leaves less than
    // kForceTolerance, 0.0001 N, which one fixed decimal would show as 0.0.
    rows.push_back({"delta_F", "ΔF", QT_TRANSLATE_NOOP("Calculation", "net force ΣT − ΣC"), "N",
                    w.deltaF, formatScientific(w.deltaF, 3), true});
    // Shares its symbol and meaning with the kN-m row below; the key and the unit tell them apart.
    number("Mn_Nmm", "Mn", QT_TRANSLATE_NOOP("Calculation", "nominal moment"), "N-mm", w.MnNmm, 0);
    if (r.hasResult)
        number("Mn", "Mn", QT_TRANSLATE_NOOP("Calculation", "nominal moment"), "kN-m", r.Mn, 4);
    number("passes", "n", QT_TRANSLATE_NOOP("Calculation", "passes of the search"), "", r.passes,
           0);
    return rows;
}

} // namespace tarvo
