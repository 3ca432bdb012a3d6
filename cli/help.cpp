/*
 * Builds the description shown in the help of the command line, and the placeholder words for its
 * option values. description() joins the paragraphs; the limits, factors and column names in them
 * are read from the constants and tables the program calculates with, so a change there reaches
 * the help by itself. The design paragraph is filled in stages: designHelp puts in the lower
 * markers, withDetailsFilled the rest, and withListFilled at last the list of JSON keys, wrapped
 * to the line width. Texts are translated at each call, so the translator has to be installed
 * before the first one.
 */
#include "cli/help.h"

#include "cli/batch.h"
#include "cli/commandline.h"

#include "calc/barsets.h"
#include "calc/codes.h"
#include "calc/method.h"
#include "report/format.h"
#include "report/rows.h"

#include <QStringList>

#include <span>

namespace tarvo::cli {

namespace {

// The help's paragraph on the batch: its columns and its header are the row table's, the
// longest line the reader's.
QString batchHelp()
{
    // The input columns are shown with commas; the semicolon form is told of in words further down
    // the paragraph.
    const auto header = [](std::span<const RowId> columns) {
        return QString::fromUtf8(columnHeader(columns, ','));
    };
    // No member is set, so the header quoted in the help is the one batchHeader gives for a
    // default BatchFormat, and a changed default shows here too.
    BatchFormat format;
    // One arg call with three strings goes over the text once, so a percent sign in a header it
    // puts in is not taken for a marker. Values go by the marker's number, not its place: a
    // translation may move %1, %2 and %3 but must keep all three.
    return Words::tr("Batch: CSV rows \"%1\" from FILE, or from standard "
                     "input\n"
                     "for -, each line ending in LF or CR LF. Fields may be quoted; blanks around "
                     "a\n"
                     "field, and empty fields after the last, are ignored. Blank lines and lines\n"
                     "starting with # are skipped, and so is a first line that is not all numbers "
                     "(a\n"
                     "header). A header whose first column is \"mark\", \"beam\" or \"id\" (in any "
                     "case)\n"
                     "says that each row starts with the beam's mark, which the output passes "
                     "through\n"
                     "as its first column, \"mark\". Prints the CSV header\n"
                     "\"%2\", then "
                     "one\n"
                     "row per input row in order: the inputs as read, Mn (\"00.00\", empty without "
                     "a\n"
                     "result), Kondisi (the verdict, \"No result: <why>\", or \"error: <column>: "
                     "<why>\"\n"
                     "for a row that cannot be read), c, a and a_bal in mm (empty where one is "
                     "too\n"
                     "large for a number), the passes of the search and the warnings joined by "
                     "\"; \".\n"
                     "Lines end in LF; fields are quoted as RFC 4180 says. A file whose first "
                     "line\n"
                     "(its header, or its first row) is separated by semicolons, as spreadsheets "
                     "save\n"
                     "CSV where the decimal mark is a comma, is read with \";\" between the fields "
                     "and a\n"
                     "decimal comma (\"942,5\"; a period there is refused), and the output is "
                     "written\n"
                     "the same way. Any number of rows in constant memory; a line longer than %3\n"
                     "bytes, its line end left out, gives an error row.")
            .arg(header(kCsvSectionColumns), QString::fromStdString(batchHeader(format)),
                 QString::number(kMaxLineLength));
}

// The widest a line of a list filled into the help may be, in characters.
constexpr int kListWidth = 74;
// Where a paragraph's list goes until it is filled in (withListFilled).
const QString kListMark = QStringLiteral("\x01");

// text with items, joined by ", ", in place of kListMark, a line broken before an item that
// would end past kListWidth (each item counted with the comma or the text that follows it).
QString withListFilled(const QString &text, const QStringList &items)
{
    const qsizetype at = text.indexOf(kListMark);
    // With no mark, as in a translation that leaves its marker out, there is no place for the list
    // and the text stays as it is.
    if (at < 0 || items.isEmpty())
        return text;
    // The column at which the list starts. On the first line lastIndexOf finds no line break and
    // gives -1, which the + 1 makes 0, so that line needs no case of its own.
    qsizetype column = at - (text.lastIndexOf(QLatin1Char('\n'), at) + 1);
    QString list = items.front();
    // column is the length of the current line, counting one character after the item, the comma
    // or whatever follows the list. The first item is never moved to a new line, since the text
    // before it is already set.
    column += items.front().size() + 1;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const qsizetype width = items[i].size() + 1;
        // The 1 is the space after the comma already counted. With column at 68, an item of 4
        // characters has width 5 and ends at 68 + 1 + 5 = 74, which fits; one of 5 characters
        // would end at 75 and goes to the next line, where column starts again at its width, 6. An
        // item wider than the limit is not split but stands on a line of its own.
        if (column + 1 + width > kListWidth) {
            list += QStringLiteral(",\n");
            column = width;
        } else {
            list += QStringLiteral(", ");
            column += 1 + width;
        }
        list += items[i];
    }
    return QString(text).replace(at, kListMark.size(), list);
}

// The keys of the JSON's "design" object that are rows of the row table, in its order.
QStringList designJsonKeys()
{
    QStringList keys;
    // The rows are visited by number, so RowId's values must run from 0 to kRowCount - 1 without a
    // gap. A row added to the table as a design row for JSON comes into the help without a change
    // here.
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const RowInfo &row = rowInfo(RowId(i));
        // audience is a set of bits, as a row may be meant for several outputs; the test looks at
        // the JSON bit alone.
        if (row.group == RowGroup::Design && (row.audience & kForJson))
            keys.append(QLatin1String(row.key));
    }
    return keys;
}

// "4/3": a fraction as the help writes it.
QString fraction(int numerator, int denominator)
{
    // The numbers can go in one after the other because digits bring no new marker into the text:
    // 4 and 3 make "4/%2" and then "4/3".
    return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
}

// A count of bars as the help writes it, in words where it is small.
QString countWord(int count)
{
    // The remark "a count of bars" lets a language choose the form of the word that agrees with
    // bars. Other counts, 0 among them, are written in digits, so a changed minimum needs no new
    // text.
    switch (count) {
    case 1:
        return Words::tr("one", "a count of bars");
    case 2:
        return Words::tr("two", "a count of bars");
    default:
        return QString::number(count);
    }
}

// The design check's paragraph with its last marks filled in, %19 on: the batch's design
// columns, the As,max factor and the exemption of SNI 03-2847-2002, the bars and their
// detailing, and the JSON's design keys.
QString withDetailsFilled(const QString &text)
{
    const auto shortest = [](double value) { return QString::fromStdString(shortestText(value)); };
    // Left at its initial values: the cover, stirrup and aggregate printed in the help are the
    // struct's own defaults, not a second copy to keep in step.
    const BarDetailing defaults;
    // Read from the provisions of this one code, because the paragraph states the limit of the
    // other two as a strain and not as a greatest steel area.
    const double AsMaxFactor
            = codeProvisions(DesignCode::Sni2847_2002).beamLimit.maximumSteelFactor;
    // Each arg call takes the lowest numbers still in the text, in the order of its arguments: the
    // first fills %19 to %27, the second %28 to %31. The eighteen markers below must therefore be
    // gone already, or these values would land in them. %19 stands near the end of the paragraph,
    // yet is filled first, as the number decides; %21 stands there twice and gets its value in
    // both places. "D%22 to D%23" reads as a range only while kBarDiameters is in ascending order.
    const QString filled
            = text.arg(QString::fromUtf8(columnHeader(kCsvDesignColumns, ',')),
                       QString::fromStdString(formatFixed(AsMaxFactor, 2)),
                       fraction(kMinimumSteel.exemptionNumerator,
                                kMinimumSteel.exemptionDenominator),
                       QString::number(kBarDiameters.front()),
                       QString::number(kBarDiameters.back()), countWord(kLeastBarsAtBase),
                       countWord(kLeastBarsAtApex), shortest(defaults.cover),
                       shortest(defaults.stirrup))
                      .arg(shortest(kLeastClearSpacing),
                           fraction(kAggregateSpacingNumerator, kAggregateSpacingDenominator),
                           shortest(defaults.aggregate), kListMark);
    // The list goes in last, when the line before its mark has its final length to measure. Put in
    // by arg like the other values, it would be one line without breaks.
    return withListFilled(filled, designJsonKeys());
}

// The help's paragraph on the design check: the method's constants, the codes' rules and the
// bars' detailing as calc/ holds them, and the batch's design columns and the JSON's design
// keys from the row table.
QString designHelp()
{
    const auto shortest = [](double value) { return QString::fromStdString(shortestText(value)); };
    // For the phi, beta1 and stress block factors, which are asked for with two decimals. A factor
    // that gets a third decimal has to go through shortest instead, or the help would show it
    // rounded.
    const auto factor = [](double value) { return QString::fromStdString(formatFixed(value, 2)); };
    // The text has 31 markers: two calls here fill %1 to %9 and %10 to %18, and withDetailsFilled
    // the other thirteen. arg reads two digits where there are two, so %1 is not found inside %16.
    // A new value needs the next free number and a place in the last call, since a number put in
    // between would shift the arguments after it. The same goes for a translation: without %5, the
    // fifth value would go to %6 and each later one to the marker after its own.
    const QString text
            = Words::tr(
                      "Design check: --code sni2847-2019 (SNI 2847:2019, which follows ACI "
                      "318M-14),\n"
                      "aci318-19 (ACI 318-19) or sni2847-2002 (SNI 03-2847-2002); --mu, --cover,\n"
                      "--stirrup or --aggregate alone checks to sni2847-2019. Mu is the design\n"
                      "moment in kN-m, one number of 0 or more. The check calculates to the code:\n"
                      "its beta1 (%1 up to %2 MPa, %3 from %4 MPa; SNI 03-2847-2002: the\n"
                      "program's), and A's inside the stress block displaces concrete, Cs = A's\n"
                      "(f's - %5 fc). The net tensile strain et = %6(d - c)/c gives phi: %7\n"
                      "when tension-controlled (et >= %8; ACI 318-19: et >= ety + %9), %10\n"
                      "when compression-controlled (et <= ety = fy/%11), between them in a line;\n"
                      "the beam limit is et >= %12 (ACI 318-19: tension-controlled). SNI\n"
                      "03-2847-2002: phi = %13, the limit As <= As,max = (%20 Cc,b + Cs,b)/fy.\n"
                      "Mcr = fr Ig/yt with fr = %14 sqrt(fc) (SNI 03-2847-2002: %15 sqrt(fc)).\n"
                      "The minimum steel holds where phiMn >= %16 Mcr or, with Mu, As >= %21 "
                      "As,s,\n"
                      "As,s the least whole mm2 of As for which phiMn >= Mu and the limit hold.\n"
                      "Bars: the fewest of one size, D%22 to D%23, %24 at least along the base "
                      "and\n"
                      "%25 in the stirrup's apex corner (A's apex compressed, As base "
                      "compressed),\n"
                      "that fit in one layer: the section inset by the cover (--cover, %26 mm), "
                      "the\n"
                      "stirrup (--stirrup, %27 mm) and half the bar, the clear spacing max(%28 "
                      "mm,\n"
                      "db, %29 of --aggregate, %30 mm). The section is OK when phiMn >= Mu, the\n"
                      "limit and the minimum steel hold and the bars of As at d and of A's at d'\n"
                      "fit; As,req is the least whole mm2 of As for which strength, the limit and\n"
                      "the minimum steel hold. fc below %17 MPa or fy above %18 MPa (the current\n"
                      "codes) is a warning. The text adds one \"<key> = <value> <unit>\" line per\n"
                      "design value after the two result lines (Mcr_1_2 is %16 Mcr, As_s is As,s,\n"
                      "As_exempt %21 As,s rounded up, As_fits and As_prime_fits the bars as\n"
                      "given); --json adds the object \"design\" (%31, and bars for\n"
                      "As,req, bars_As and bars_As_prime for the areas as given: {count,\n"
                      "diameter, area}; null where the check has no value or no set fits);\n"
                      "--batch reads Mu from a header column \"Mu\" after fc (an empty field is\n"
                      "none) and appends the columns\n"
                      "\"%19\"\n"
                      "(true/false, empty where there is no value); --sheet puts the check on the\n"
                      "sheet, as one calculation to the code.")
                      .arg(factor(kBeta1Largest), shortest(kCodeBeta1FirstCorner),
                           factor(kBeta1Smallest), shortest(kCodeBeta1LastCorner),
                           factor(kBlockStressFactor), shortest(kConcreteStrain),
                           factor(kPhiTensionControlled), shortest(kTensionControlledStrain),
                           shortest(kTensionControlledMargin))
                      .arg(factor(kPhiCompressionControlled),
                           QString::fromStdString(formatFixed(Es, 0)), shortest(kCodeStrainLimit),
                           factor(kPhi2002),
                           shortest(codeProvisions(DesignCode::Sni2847_2019).ruptureFactor),
                           shortest(codeProvisions(DesignCode::Sni2847_2002).ruptureFactor),
                           shortest(kCrackingFactor), shortest(kCodeLeastConcreteStrength),
                           shortest(kCodeGreatestSteelStrength));
    return withDetailsFilled(text);
}

// The help's paragraph on the exit statuses, ExitStatus's.
QString exitStatusHelp()
{
    // ExitStatus is an unscoped enum, so arg takes its values as integers and the text begins
    // "Exit status: 0 every section has a moment, 1 the section". Each of the chained calls fills
    // the lowest marker left, so their order must be that of the markers.
    return Words::tr("Exit status: %1 every section has a moment, %2 the section or some row has "
                     "none,\n"
                     "%3 wrong arguments, or a file that cannot be opened, read or written.")
            .arg(kSuccess)
            .arg(kNoResult)
            .arg(kFailure);
}

} // namespace

QString filePlaceholder()
{
    // The second argument is a remark for translators and also part of the key by which the
    // translation is found: changing it, like changing the word, loses the existing translation.
    return Words::tr("FILE", "the placeholder of --batch's file");
}
QString outputPlaceholder()
{
    // The sheet's paragraph in description() has OUT.pdf written into its own text, as the batch's
    // has FILE, so a translation must use the same word there as here.
    return Words::tr("OUT.pdf", "the placeholder of --sheet's file");
}
QString codePlaceholder()
{
    return Words::tr("CODE", "the placeholder of --code's value");
}
QString textPlaceholder()
{
    // Shares its remark with namePlaceholder, so the two are told apart for translation by their
    // source words alone.
    return Words::tr("TEXT", "the placeholder of a title block field");
}
QString namePlaceholder()
{
    return Words::tr("NAME", "the placeholder of a title block field");
}

// The help's description, paragraph by paragraph: each is translated as a whole, but for the
// forms of the command, with the placeholders of the language, and the examples, which are the
// same in every language.
QString description()
{
    // The entries stand in the order in which they are printed. Each tr text is looked up whole,
    // its hand-set line breaks included: after an edit, even a moved break, the translations need
    // the same key, or the English text is shown. The two placeholders go into the command forms
    // in one call, so neither word is searched for the other's marker. Commands and options are
    // QStringLiteral, outside the translation, because they must be typed as they stand.
    const QStringList paragraphs{
            Words::tr("Nominal moment Mn of a doubly reinforced triangular concrete beam, as the\n"
                      "window computes it; default.txt is neither read nor written."),
            QStringLiteral("  tarvo-cli [--tipe 1|2] [--working] [--json] b h d' A's d As fy fc\n"
                           "  tarvo-cli --batch %1|-\n"
                           "  tarvo-cli --sheet %2|- [--tipe 1|2] b h d' A's d As fy fc\n"
                           "  tarvo-cli --help | --version")
                    .arg(filePlaceholder(), outputPlaceholder()),
            Words::tr("Any of the first three forms takes --code CODE for the design check, one\n"
                      "section and --sheet also --mu MU and the bars' --cover, --stirrup and\n"
                      "--aggregate MM; --sheet takes the title block's --firm, --project, --beam,\n"
                      "--document, --revision, --date, --designer, --checker and --approver, each\n"
                      "at most 200 characters on one line."),
            Words::tr(
                    "One section: prints \"Mn = <moment> kN-m\" and the verdict on the next line\n"
                    "(Under-reinforced Section or Over-reinforded Section), the texts of the "
                    "window;\n"
                    "without a result only the window's \"No result: <why>\". --working adds the\n"
                    "working values, one \"<name> = <value> <unit>\" line each, the balanced "
                    "steel\n"
                    "area and the warnings; --json prints all of that as one JSON object, its "
                    "inputs\n"
                    "under their box names (b, h, d', A's, d, As, fy, fc)."),
            Words::tr("Sheet: writes the calculation sheet of the section, the window's, as a PDF "
                      "to\n"
                      "OUT.pdf: one page without --code, two with it (the design chart, and what "
                      "of\n"
                      "the check the first page has no room for, on the second); many warnings "
                      "or\n"
                      "long fields of the title block, which is on every page, can add a page. "
                      "A\n"
                      "file of that name is replaced only once the new one is whole.\n"
                      "It prints nothing, and needs no display: unless QT_QPA_PLATFORM names a\n"
                      "platform (an empty one names none), it paints on Qt's offscreen one. A "
                      "platform\n"
                      "named there that cannot start is a failure."),
            Words::tr("--sheet - writes the PDF to standard output, which is refused when that is "
                      "a\n"
                      "terminal."),
            Words::tr(
                    "Each value is one number and nothing else: an optional sign, digits with an\n"
                    "optional fraction after a period (5, 5., .5), an optional exponent (2.5e3).\n"
                    "\"12,5\", \"inf\" or a number beyond the range of a double is refused. Every\n"
                    "argument that starts with one \"-\", but for -h and -v, is a value: \"-942\" "
                    "is a\n"
                    "negative number, and \"-inf\" is refused as no number; one that starts with "
                    "\"--\"\n"
                    "is an option."),
            batchHelp(),
            Words::tr("So that a spreadsheet takes a mark for text, not for a formula, a mark "
                      "whose\n"
                      "first character after any spaces is =, +, -, @, a tab or a carriage "
                      "return, or\n"
                      "a fullwidth =, +, - or @, is written with an apostrophe (') before it; a "
                      "control\n"
                      "or format character in a mark (the bidirectional controls among them) is\n"
                      "written as ?. A mark in quotes may hold line breaks, each written as a "
                      "space:\n"
                      "one row in, one row out. Any other mark is passed through byte for byte."),
            designHelp(),
            QStringLiteral("  tarvo-cli --code aci318-19 --mu 100 400 600 60 226 520 942 400 25\n"
                           "  tarvo-cli --json --code sni2847-2002 --mu 120 400 600 60 226 520 942 "
                           "400 25\n"
                           "  tarvo-cli --batch schedule.csv --code sni2847-2019\n"
                           "  tarvo-cli --sheet B1.pdf --code sni2847-2019 --mu 100 --project "
                           "\"Tower A\"\n"
                           "            --beam B1 400 600 60 226 520 942 400 25"),
            exitStatusHelp(),
    };
    // The blank line between paragraphs comes from here alone, so no entry may end in a line break
    // of its own, or the gap would grow.
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace tarvo::cli
