#include "cli/options.h"

#include "cli/help.h"

#include "calc/codes.h"
#include "data/calctext.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "report/designwords.h"
#include "report/vocabulary.h"

namespace tarvo::cli {

namespace {

// "1, the apex is the compression fibre": an orientation as the help offers it.
QString orientationChoice(SectionType type)
{
    return QStringLiteral("%1, %2").arg(QLatin1String(orientationInfo(type).number),
                                        orientationDescription(type));
}

// The sheet's title block, each field as given; one not given is left blank.
std::array<QCommandLineOption, 5> titleBlockOptions()
{
    return {{
            {QStringLiteral("project"), Words::tr("The project, on the sheet."), textPlaceholder()},
            {QStringLiteral("beam"), Words::tr("The beam mark, on the sheet."), textPlaceholder()},
            {QStringLiteral("designer"), Words::tr("Who designed it, on the sheet."),
             namePlaceholder()},
            {QStringLiteral("checker"), Words::tr("Who checked it, on the sheet."),
             namePlaceholder()},
            {QStringLiteral("revision"), Words::tr("The revision, on the sheet."),
             textPlaceholder()},
    }};
}

// How the bars are detailed, for the bar sets of the design check.
std::array<DetailingOption, 3> detailingOptions()
{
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
        if (i > 0)
            text += i + 1 == kDesignCodes.size() ? Words::tr(" or ") : QStringLiteral(", ");
        text += QLatin1String(kDesignCodes[i].key);
    }
    return text;
}

Options commandOptions()
{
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
            .details = titleBlockOptions(),
    };
}

} // namespace tarvo::cli
