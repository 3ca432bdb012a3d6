/*
 * Builds the option objects of the command line with their help texts translated on the spot, so
 * commandOptions() has to run after the language of the run is set; options already built keep
 * their old words. What the help quotes, such as the orientation numbers, the code keys and the
 * default bar sizes, is read from the program's own tables and defaults rather than typed again.
 * The title block and detailing options come as arrays whose entries belong to a struct member, by
 * position in kSheetFields or by a member pointer beside the option.
 */
#include "cli/options.h"

#include "cli/help.h"

#include "calc/codes.h"
#include "data/calctext.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "report/designwords.h"
#include "report/vocabulary.h"

#include <utility>

namespace tarvo::cli {

namespace {

// "1, the apex is the compression fibre": an orientation as the help offers it.
QString orientationChoice(SectionType type)
{
    // Both arguments go in with one arg() call, so a percent sign in the translated description is
    // not taken for another place to fill.
    return QStringLiteral("%1, %2").arg(QLatin1String(orientationInfo(type).number),
                                        orientationDescription(type));
}

// The option of the title block's field i of kSheetFields, its value as given; one not given is
// left blank, but for the date, which is then the day the sheet is made.
QCommandLineOption titleBlockOption(std::size_t i)
{
    // Matched to kSheetFields by index alone: an entry moved in one list has to move in the other,
    // or an option shows its neighbour's description.
    const QString descriptions[] = {
            Words::tr("The project, on the sheet."),
            Words::tr("The beam mark, on the sheet."),
            Words::tr("Who designed it, on the sheet."),
            Words::tr("Who checked it, on the sheet."),
            Words::tr("The revision, on the sheet."),
            Words::tr("Who approved it, on the sheet."),
            Words::tr("The date on the sheet (the day it is made without it)."),
            Words::tr("The document number, on the sheet."),
            Words::tr("The firm, on the sheet."),
    };
    // Catches a field added or removed on one side only. Two entries in the wrong order still
    // compile.
    static_assert(std::size(descriptions) == kSheetFields.size());
    const auto member = kSheetFields[i].member;
    // Chosen by member, not by index, so reordering kSheetFields cannot give a date or a firm the
    // placeholder for a name.
    const bool person = member == &SheetDetails::designer || member == &SheetDetails::checker
            || member == &SheetDetails::approver;
    return {QLatin1String(kSheetFields[i].name), descriptions[i],
            person ? namePlaceholder() : textPlaceholder()};
}

// QCommandLineOption has no default constructor, so an array of them cannot be made first and
// filled in a loop. Expanding the indices builds each element in place: with the nine fields,
// titleBlockOption(0) to titleBlockOption(8), in that order.
template<std::size_t... I>
std::array<QCommandLineOption, sizeof...(I)> titleBlockOptions(std::index_sequence<I...>)
{
    return {titleBlockOption(I)...};
}

// How the bars are detailed, for the bar sets of the design check.
std::array<DetailingOption, 3> detailingOptions()
{
    // Made only to be read: its member initialisers are the sizes the help quotes, so changing a
    // default there changes these texts too.
    const BarDetailing defaults;
    return {{
            {{QStringLiteral("cover"),
              Words::tr("The clear cover cc to the stirrup in mm for the bar sets (%1 without it).")
                      .arg(numberToQString(defaults.cover)),
              QStringLiteral("MM")},
             &BarDetailing::cover},
            {{QStringLiteral("stirrup"),
              Words::tr("The stirrup diameter ds in mm for the bar sets (%1 without it).")
                      .arg(numberToQString(defaults.stirrup)),
              QStringLiteral("MM")},
             &BarDetailing::stirrup},
            {{QStringLiteral("aggregate"),
              Words::tr("The largest aggregate size dagg in mm for the bar sets (%1 without it).")
                      .arg(numberToQString(defaults.aggregate)),
              QStringLiteral("MM")},
             &BarDetailing::aggregate},
    }};
}

} // namespace

QString codeKeys()
{
    QString text;
    for (std::size_t i = 0; i < kDesignCodes.size(); ++i) {
        // The separator goes before each key but the first. With keys a, b and c, i = 1 adds ", "
        // and i = 2, where i + 1 is the size, adds " or ", giving "a, b or c"; two keys give "a or
        // b", and one key stands alone.
        if (i > 0)
            text += i + 1 == kDesignCodes.size() ? Words::tr(" or ") : QStringLiteral(", ");
        text += QLatin1String(kDesignCodes[i].key);
    }
    return text;
}

Options commandOptions()
{
    // The designators have to follow the order in which Options declares its fields, and a field
    // left out does not compile, as no option can be default-constructed. An option given no value
    // name, like working or json, is a plain switch; the others take a value.
    return {
            // Qt's own help option would add --help-all, for options of a GUI that this has not.
            .help = {{QStringLiteral("h"), QStringLiteral("help")}, Words::tr("Print this help.")},
            .version
            = {{QStringLiteral("v"), QStringLiteral("version")}, Words::tr("Print the version.")},
            .tipe = {QStringLiteral("tipe"),
                     Words::tr("The orientation: %1 (the default), or %2.")
                             .arg(orientationChoice(SectionType::Tipe1),
                                  orientationChoice(SectionType::Tipe2)),
                     QStringLiteral("1|2")},
            .working = {QStringLiteral("working"),
                        Words::tr("Also print the working values, the balanced steel area and "
                                  "the warnings.")},
            .json = {QStringLiteral("json"), Words::tr("Print the section as one JSON object.")},
            .batch = {QStringLiteral("batch"),
                      Words::tr("Calculate every row of the CSV file, or of standard input for -."),
                      filePlaceholder() + QStringLiteral("|-")},
            .sheet = {QStringLiteral("sheet"),
                      Words::tr("Write the calculation sheet of the section to the PDF file, or "
                                "to standard output for -."),
                      outputPlaceholder() + QStringLiteral("|-")},
            .code = {QStringLiteral("code"),
                     Words::tr("Also check the design to the code: %1.").arg(codeKeys()),
                     codePlaceholder()},
            .mu = {QStringLiteral("mu"),
                   Words::tr("The design moment Mu in kN-m for the design check (to %1 without "
                             "--code).")
                           .arg(QLatin1String(designCodeInfo(kDefaultDesignCode).key)),
                   QStringLiteral("MU")},
            .language = languageOption(),
            .detailing = detailingOptions(),
            .details = titleBlockOptions(std::make_index_sequence<kSheetFields.size()>()),
    };
}

} // namespace tarvo::cli
