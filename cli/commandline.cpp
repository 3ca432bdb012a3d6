#include "cli/commandline.h"

#include "cli/batch.h"
#include "cli/sectiontext.h"
#include "cli/values.h"

#include "data/calctext.h"
#include "calc/calculation.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "data/safesave.h"
#include "sheet/sheet.h"
#include "data/showntext.h"
#include "data/usersettings.h"
#include "data/version.h"
#include "report/format.h"
#include "report/rows.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tarvo::cli {

namespace {

// The texts of the command line a person reads, in one context for their translation: the help
// and the messages. Its machine outputs are not translated.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The placeholders of the option values in the help, named as the manual page of the language
// names them.
QString filePlaceholder()
{
    return Words::tr("FILE", "the placeholder of --batch's file");
}
QString outputPlaceholder()
{
    return Words::tr("OUT.pdf", "the placeholder of --sheet's file");
}
QString codePlaceholder()
{
    return Words::tr("CODE", "the placeholder of --code's value");
}
QString textPlaceholder()
{
    return Words::tr("TEXT", "the placeholder of a title block field");
}
QString namePlaceholder()
{
    return Words::tr("NAME", "the placeholder of a title block field");
}

// The help's paragraph on the batch: its columns and its header are the row table's, the
// longest line the reader's.
QString batchHelp()
{
    const auto header = [](std::span<const RowId> columns) {
        return QString::fromUtf8(columnHeader(columns, ','));
    };
    BatchFormat format;
    return Words::tr(
                   "Batch: CSV rows \"%1\" from FILE, or from standard "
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
                   "for a row that cannot be read), c, a and a_bal in mm, the passes of the "
                   "search\n"
                   "and the warnings joined by \"; \". Lines end in LF; fields are quoted as\n"
                   "RFC 4180 says. A file whose first line (its header, or its first row) is\n"
                   "separated by semicolons, as spreadsheets save CSV where the decimal mark is "
                   "a\n"
                   "comma, is read with \";\" between the fields and a decimal comma (\"942,5\"; "
                   "a\n"
                   "period there is refused), and the output is written the same way. Any number\n"
                   "of rows in constant memory; a line longer than %3 bytes, its line end "
                   "left\n"
                   "out, gives an error row.")
            .arg(header(kCsvSectionColumns), QString::fromStdString(batchHeader(format)),
                 QString::number(kMaxLineLength));
}

// The help's paragraph on the design check: the method's constants and the codes' rules as
// calc/ holds them, and the batch's design columns from the row table.
QString designHelp()
{
    const auto shortest = [](double value) { return QString::fromStdString(shortestText(value)); };
    const auto factor = [](double value) { return QString::fromStdString(formatFixed(value, 2)); };
    return Words::tr(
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
                   "the beam limit is et >= %12. SNI 03-2847-2002: phi = %13, the limit\n"
                   "As <= As,max = (0.75 Cc,b + Cs,b)/fy. Mcr = fr Ig/yt with fr = %14 sqrt(fc)\n"
                   "(SNI 03-2847-2002: %15 sqrt(fc)). The section is OK when phiMn >= Mu and the\n"
                   "limit holds; As,req is the least whole mm2 of As for which it is, and its\n"
                   "bars the fewest of one size, D13 to D32 and two at least, that fit in one\n"
                   "layer: the section inset by the cover (--cover, 40 mm), the stirrup\n"
                   "(--stirrup, 10 mm) and half the bar, the clear spacing max(25 mm, db,\n"
                   "4/3 of --aggregate, 20 mm). The text adds one \"<key> = <value> <unit>\" "
                   "line\n"
                   "per design value after the two result lines (Mcr_1_2 is %16 Mcr, the least\n"
                   "phiMn for the minimum steel); --json adds the object \"design\" (code, "
                   "beta1,\n"
                   "Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok, As_max, fr, Ig, "
                   "yt,\n"
                   "Mcr, Mu, ratio, ok, As_required, As_required_note, and bars: {count,\n"
                   "diameter, area}; null where the check has no value); --batch reads Mu from a\n"
                   "header column \"Mu\" after fc (an empty field is none) and appends the "
                   "columns\n"
                   "\"%17\" (true/false,\n"
                   "empty where there is no value); --sheet puts the check on the sheet, as one\n"
                   "calculation to the code.")
            .arg(factor(kBeta1Largest), shortest(kCodeBeta1FirstCorner), factor(kBeta1Smallest),
                 shortest(kCodeBeta1LastCorner), factor(kBlockStressFactor),
                 shortest(kConcreteStrain), factor(kPhiTensionControlled),
                 shortest(kTensionControlledStrain), shortest(kTensionControlledMargin))
            .arg(factor(kPhiCompressionControlled), QString::fromStdString(formatFixed(Es, 0)),
                 shortest(kCodeStrainLimit), factor(kPhi2002),
                 shortest(codeProvisions(DesignCode::Sni2847_2019).ruptureFactor),
                 shortest(codeProvisions(DesignCode::Sni2847_2002).ruptureFactor),
                 shortest(kCrackingFactor),
                 QString::fromUtf8(columnHeader(kCsvDesignColumns, ',')));
}

// The help's description, paragraph by paragraph: each is translated as a whole, but for the
// forms of the command, with the placeholders of the language, and the examples, which are the
// same in every language.
QString description()
{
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
                      "--aggregate MM; --sheet takes the title block's --project, --beam,\n"
                      "--designer, --checker and --revision."),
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
            Words::tr("Sheet: writes the calculation sheet of the section, the window's, as a "
                      "one-page\n"
                      "PDF to OUT.pdf; a file of that name is replaced only once the new one is "
                      "whole.\n"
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
            Words::tr("So that a spreadsheet takes a mark for text, not for a formula, a mark that "
                      "begins\n"
                      "with =, +, @, a tab or a carriage return is written with an apostrophe (') "
                      "before\n"
                      "it, and a control character in a mark is written as ?; any other mark is "
                      "passed\n"
                      "through byte for byte."),
            designHelp(),
            QStringLiteral("  tarvo-cli --code aci318-19 --mu 100 400 600 60 226 520 942 400 25\n"
                           "  tarvo-cli --json --code sni2847-2002 --mu 120 400 600 60 226 520 942 "
                           "400 25\n"
                           "  tarvo-cli --batch schedule.csv --code sni2847-2019\n"
                           "  tarvo-cli --sheet B1.pdf --code sni2847-2019 --mu 100 --project "
                           "\"Tower A\"\n"
                           "            --beam B1 400 600 60 226 520 942 400 25"),
            Words::tr("Exit status: 0 every section has a moment, 1 the section or some row has "
                      "none,\n"
                      "2 wrong arguments, or a file that cannot be opened, read or written."),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Whether device is a terminal: the standard output of a program run at the prompt.
bool isTerminal(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || !file->isOpen() || file->handle() < 0)
        return false;
#if defined(Q_OS_WIN)
    return _isatty(file->handle()) != 0;
#else
    return isatty(file->handle()) != 0;
#endif
}

// Puts device, a file of the system's, in binary mode, so that every byte goes out as it is:
// Windows turns LF into CR LF on a file in text mode. Elsewhere files have no text mode.
void setBinary([[maybe_unused]] QIODevice &device)
{
#if defined(Q_OS_WIN)
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && file->handle() >= 0)
        _setmode(file->handle(), _O_BINARY);
#endif
}

// The keys of the codes, as a message and the help list them: "a, b or c".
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

// "1, the apex is the compression fibre": an orientation as the help offers it.
QString orientationChoice(SectionType type)
{
    return QStringLiteral("%1, %2").arg(QLatin1String(orientationInfo(type).number),
                                        orientationDescription(type));
}

// Why a text is no input value, as a message says it: "\"12,5\" is not a number".
QString notANumberMessage(const std::string &text)
{
    return Words::tr("%1 is not a number").arg(QString::fromStdString(cli::quoted(text)));
}

// QCommandLineParser reads "-942" as the options -9, -4 and -2, and "-inf" as -i, -n and -f.
// The only short options are -h and -v, so every other argument that starts with one '-' is a
// value (a negative number, or a text to be refused as no number), and so is "-" itself; an
// argument that starts with "--" is an option, known or not. The values go after a "--", in
// their order, and the options before it.
QStringList valuesAfterOptions(const QStringList &arguments,
                               const QList<QCommandLineOption> &options)
{
    const auto takesValue = [&options](const QString &argument) {
        if (!argument.startsWith(QLatin1String("--")) || argument.contains(QLatin1Char('=')))
            return false;
        const QString name = argument.mid(2);
        return std::any_of(options.cbegin(), options.cend(), [&name](const auto &option) {
            return !option.valueName().isEmpty() && option.names().contains(name);
        });
    };
    const auto isValue = [&options](const QString &argument) {
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return true;
        if (argument.startsWith(QLatin1String("--")))
            return false;
        const QString name = argument.mid(1);
        return std::none_of(options.cbegin(), options.cend(),
                            [&name](const auto &option) { return option.names().contains(name); });
    };

    QStringList front{arguments.value(0)};
    QStringList values;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            values += arguments.mid(i + 1);
            break;
        }
        if (isValue(argument)) {
            values += argument;
            continue;
        }
        front += argument;
        if (takesValue(argument)) {
            // Without its value, the parser is to say so, not to take the "--" for it.
            if (i + 1 == arguments.size())
                return arguments;
            front += arguments[++i];
        }
    }
    return front + QStringList{QStringLiteral("--")} + values;
}

// Why the parser refused the arguments, with the names of unknown options cut as every text of
// the user's is in a message, and no more than a few of them named.
QString parseError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    const auto shown = [](const QString &name) {
        return QString::fromStdString(shownText(name.toStdString()));
    };
    if (unknown.size() == 1)
        return Words::tr("Unknown option '%1'.").arg(shown(unknown.constFirst()));
    constexpr qsizetype kNamed = 3;
    QStringList names;
    for (const QString &name : unknown.first(std::min(unknown.size(), kNamed)))
        names += shown(name);
    const QString named = names.join(QStringLiteral(", "));
    if (unknown.size() > kNamed)
        return Words::tr("Unknown options: %1 and %2 more.")
                .arg(named)
                .arg(unknown.size() - kNamed);
    return Words::tr("Unknown options: %1.").arg(named);
}

bool write(QIODevice &device, const QByteArray &bytes)
{
    return device.isOpen() && writeWhole(device, bytes);
}

// Writes what stdio may still hold; whether everything written got out.
bool flushed(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}

class Program
{
public:
    Program(QIODevice &in, QIODevice &out, QIODevice &err) : m_in(in), m_out(out), m_err(err) { }

    int run(const QStringList &arguments);

private:
    // A message on its own line.
    void say(const QString &message)
    {
        write(m_err, QStringLiteral("%1: %2\n").arg(QLatin1String(kCommandName), message).toUtf8());
    }
    int fail(const QString &message)
    {
        say(message);
        return kFailure;
    }
    int print(const QByteArray &bytes, int status)
    {
        if (!write(m_out, bytes) || !flushed(m_out))
            return cannotWrite();
        return status;
    }
    int cannotWrite()
    {
        return fail(Words::tr("cannot write the output: %1")
                            .arg(m_out.isOpen() ? m_out.errorString()
                                                : Words::tr("standard output is closed")));
    }
    int batch(const QString &path, const std::optional<DesignCode> &code);
    int batchOutcome(const BatchOutcome &outcome);
    struct Section
    {
        SectionData data;
        SectionType type;
    };
    // The section the values and the tipe give, or nothing once the fault is reported.
    std::optional<Section> sectionOf(const QStringList &values, const QString &tipe);
    // The design check --code and --mu ask for: none without either; nothing once a fault is
    // reported.
    // The detailing sizes, each with the member of BarDetailing it sets.
    using DetailingOption = std::pair<QCommandLineOption, double BarDetailing::*>;
    std::optional<std::optional<DesignRequest>>
    designOf(const QCommandLineParser &parser, const QCommandLineOption &code,
             const QCommandLineOption &mu, const std::array<DetailingOption, 3> &detailing);
    int section(const QStringList &values, const QString &tipe, bool working, bool json,
                const std::optional<DesignRequest> &design);
    int sheet(const QString &path, const QStringList &values, const QString &tipe,
              const std::optional<DesignRequest> &design, const SheetDetails &details);

    QIODevice &m_in;
    QIODevice &m_out;
    QIODevice &m_err;
};

int Program::run(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QLatin1String(kCommandName));
    QCoreApplication::setApplicationVersion(QLatin1String(kProgramVersion));

    // The language first, so that the help and every message are in it.
    if (const QString fault = setLanguageOfRun(arguments); !fault.isEmpty())
        return fail(fault);
    // Settings that are not read are said once; the run goes on with the defaults.
    if (const QString fault = userSettingsFault(); !fault.isEmpty())
        say(Words::tr("the settings are not read: %1; the defaults apply").arg(fault));

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // Qt's own help option would add --help-all, for options of a GUI that this has not.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Print this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Print the version."));
    const QCommandLineOption tipe(QStringLiteral("tipe"),
                                  Words::tr("The orientation: %1 (the default), or %2.")
                                          .arg(orientationChoice(SectionType::Tipe1),
                                               orientationChoice(SectionType::Tipe2)),
                                  QStringLiteral("1|2"));
    const QCommandLineOption working(
            QStringLiteral("working"),
            Words::tr("Also print the working values, the balanced steel area and the "
                      "warnings."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  Words::tr("Print the section as one JSON object."));
    const QCommandLineOption batchOption(
            QStringLiteral("batch"),
            Words::tr("Calculate every row of the CSV file, or of standard input for -."),
            filePlaceholder() + QStringLiteral("|-"));
    const QCommandLineOption sheetOption(
            QStringLiteral("sheet"),
            Words::tr("Write the calculation sheet of the section to the PDF file, or to "
                      "standard output for -."),
            outputPlaceholder() + QStringLiteral("|-"));
    const QCommandLineOption code(
            QStringLiteral("code"),
            Words::tr("Also check the design to the code: %1.").arg(codeKeys()), codePlaceholder());
    const QCommandLineOption mu(
            QStringLiteral("mu"),
            Words::tr("The design moment Mu in kN-m for the design check (to %1 without "
                      "--code).")
                    .arg(QLatin1String(designCodeInfo(kDefaultDesignCode).key)),
            QStringLiteral("MU"));
    // The sheet's title block, each field as given; one not given is left blank.
    const std::array<QCommandLineOption, 5> detailOptions{{
            {QStringLiteral("project"), Words::tr("The project, on the sheet."), textPlaceholder()},
            {QStringLiteral("beam"), Words::tr("The beam mark, on the sheet."), textPlaceholder()},
            {QStringLiteral("designer"), Words::tr("Who designed it, on the sheet."),
             namePlaceholder()},
            {QStringLiteral("checker"), Words::tr("Who checked it, on the sheet."),
             namePlaceholder()},
            {QStringLiteral("revision"), Words::tr("The revision, on the sheet."),
             textPlaceholder()},
    }};
    // How the bars are detailed, for the bar sets of the design check.
    const BarDetailing defaults;
    const std::array<DetailingOption, 3> detailingOptions{{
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
    const QCommandLineOption language = languageOption();
    QList<QCommandLineOption> options{help,        version,     tipe, working, json,
                                      batchOption, sheetOption, code, mu,      language};
    for (const auto &[option, size] : detailingOptions)
        options.append(option);
    for (const QCommandLineOption &detail : detailOptions)
        options.append(detail);
    parser.addOptions(options);
    for (const InputInfo &input : kInputInfo) {
        parser.addPositionalArgument(QString::fromUtf8(input.symbol),
                                     QStringLiteral("%1, %2").arg(calcText(input.meaning),
                                                                  QString::fromUtf8(input.unit)));
    }

    if (!parser.parse(valuesAfterOptions(arguments, options)))
        return fail(parseError(parser));
    if (parser.isSet(version)) {
        return print(QStringLiteral("%1 %2\n")
                             .arg(QCoreApplication::applicationName(),
                                  QCoreApplication::applicationVersion())
                             .toUtf8(),
                     kSuccess);
    }
    if (parser.isSet(help))
        return print(parser.helpText().toUtf8(), kSuccess);

    if (!parser.isSet(sheetOption)) {
        for (const QCommandLineOption &detail : detailOptions) {
            if (parser.isSet(detail)) {
                return fail(
                        Words::tr("--%1 goes only with --sheet").arg(detail.names().constFirst()));
            }
        }
    }
    const std::optional<std::optional<DesignRequest>> design
            = designOf(parser, code, mu, detailingOptions);
    if (!design)
        return kFailure;

    if (parser.isSet(batchOption)) {
        for (const QCommandLineOption &other :
             {tipe, working, json, sheetOption, mu, detailingOptions[0].first,
              detailingOptions[1].first, detailingOptions[2].first}) {
            if (parser.isSet(other)) {
                return fail(Words::tr("--batch and --%1 do not go together")
                                    .arg(other.names().constFirst()));
            }
        }
        if (!parser.positionalArguments().isEmpty())
            return fail(Words::tr("--batch takes no values: they come from its file"));
        return batch(parser.value(batchOption),
                     *design ? std::optional<DesignCode>((*design)->code) : std::nullopt);
    }

    const QString tipeText = parser.isSet(tipe) ? parser.value(tipe) : QStringLiteral("1");
    if (parser.isSet(sheetOption)) {
        for (const QCommandLineOption &other : {working, json}) {
            if (parser.isSet(other)) {
                return fail(Words::tr("--sheet and --%1 do not go together")
                                    .arg(other.names().constFirst()));
            }
        }
        for (const QCommandLineOption &detail : detailOptions) {
            if (parser.value(detail).size() > kSheetFieldMostLength) {
                return fail(Words::tr("--%1: longer than %2 characters")
                                    .arg(detail.names().constFirst())
                                    .arg(kSheetFieldMostLength));
            }
        }
        const SheetDetails details{
                parser.value(detailOptions[0]), parser.value(detailOptions[1]),
                parser.value(detailOptions[2]), parser.value(detailOptions[3]),
                parser.value(detailOptions[4]),
        };
        return sheet(parser.value(sheetOption), parser.positionalArguments(), tipeText, *design,
                     details);
    }
    return section(parser.positionalArguments(), tipeText, parser.isSet(working),
                   parser.isSet(json), *design);
}

std::optional<std::optional<DesignRequest>>
Program::designOf(const QCommandLineParser &parser, const QCommandLineOption &code,
                  const QCommandLineOption &mu, const std::array<DetailingOption, 3> &detailing)
{
    const bool detailed
            = std::any_of(detailing.cbegin(), detailing.cend(),
                          [&parser](const auto &size) { return parser.isSet(size.first); });
    if (!parser.isSet(code) && !parser.isSet(mu) && !detailed)
        return std::optional<DesignRequest>();
    DesignRequest request;
    if (parser.isSet(code)) {
        const std::string key = parser.value(code).toStdString();
        const std::optional<DesignCode> parsed = parseDesignCode(key);
        if (!parsed) {
            fail(Words::tr("--code: %1 is not %2")
                         .arg(QString::fromStdString(cli::quoted(key)), codeKeys()));
            return std::nullopt;
        }
        request.code = *parsed;
    }
    if (parser.isSet(mu)) {
        const std::string text = parser.value(mu).toStdString();
        const std::optional<double> value = parseStrictNumber(text);
        if (!value) {
            fail(QStringLiteral("--mu: %1").arg(notANumberMessage(text)));
            return std::nullopt;
        }
        if (!isDesignMoment(*value)) {
            fail(QStringLiteral("--mu: %1: %2")
                         .arg(QString::fromStdString(cli::quoted(text)),
                              calcText(kDesignMomentRule)));
            return std::nullopt;
        }
        request.MuKNm = *value;
    }
    for (const auto &[option, size] : detailing) {
        if (!parser.isSet(option))
            continue;
        const std::string text = parser.value(option).toStdString();
        const std::optional<double> value = parseStrictNumber(text);
        const QString name = option.names().constFirst();
        if (!value) {
            fail(QStringLiteral("--%1: %2").arg(name, notANumberMessage(text)));
            return std::nullopt;
        }
        if (!isDetailingSize(*value)) {
            fail(QStringLiteral("--%1: %2: %3")
                         .arg(name, QString::fromStdString(cli::quoted(text)),
                              calcText(kDetailingSizeRule)));
            return std::nullopt;
        }
        request.detailing.*size = *value;
    }
    return std::optional<DesignRequest>(request);
}

int Program::batch(const QString &path, const std::optional<DesignCode> &code)
{
    if (!m_out.isOpen())
        return cannotWrite();
    if (path == QLatin1String("-")) {
        if (!m_in.isOpen())
            return fail(Words::tr("cannot read the input: standard input is closed"));
        return batchOutcome(runBatch(m_in, m_out, {}, code));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(Words::tr("cannot open %1: %2").arg(shownPath(path), file.errorString()));
    return batchOutcome(runBatch(file, m_out, {}, code));
}

int Program::batchOutcome(const BatchOutcome &outcome)
{
    if (!outcome.error.isEmpty())
        return fail(outcome.error);
    if (!flushed(m_out))
        return cannotWrite();
    return outcome.withoutResult > 0 ? kNoResult : kSuccess;
}

std::optional<Program::Section> Program::sectionOf(const QStringList &values, const QString &tipe)
{
    const std::optional<SectionType> type = parseTipe(tipe.toStdString());
    if (!type) {
        fail(Words::tr("--tipe: %1 is not %2 or %3")
                     .arg(QString::fromStdString(cli::quoted(tipe.toStdString())),
                          QLatin1String(kOrientations[0].number),
                          QLatin1String(kOrientations[1].number)));
        return std::nullopt;
    }

    QStringList symbols;
    for (const InputInfo &input : kInputInfo)
        symbols += QString::fromUtf8(input.symbol);
    const QString names = symbols.join(QLatin1Char(' '));
    if (values.size() > kInputCount) {
        fail(Words::tr("%1 values given, %2 expected: %3")
                     .arg(values.size())
                     .arg(kInputCount)
                     .arg(names));
        return std::nullopt;
    }
    std::array<double, kInputCount> inputs{};
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const QString name = QString::fromUtf8(kInputInfo[i].symbol);
        if (qsizetype(i) >= values.size()) {
            fail(Words::tr("%1: missing value; give the eight values %2").arg(name, names));
            return std::nullopt;
        }
        const std::string text = values[qsizetype(i)].toStdString();
        const std::optional<double> value = parseStrictNumber(text);
        if (!value) {
            fail(QStringLiteral("%1: %2").arg(name, notANumberMessage(text)));
            return std::nullopt;
        }
        inputs[i] = *value;
    }
    return Section{sectionWithInputs(inputs), *type};
}

int Program::section(const QStringList &values, const QString &tipe, bool working, bool json,
                     const std::optional<DesignRequest> &design)
{
    const std::optional<Section> section = sectionOf(values, tipe);
    if (!section)
        return kFailure;
    const Calculation calculation = calculate(section->data, section->type, design);
    const int status = calculation.result.hasResult ? kSuccess : kNoResult;
    if (json)
        return print(sectionJson(calculation), status);
    return print(QByteArray::fromStdString(sectionText(calculation, working)), status);
}

int Program::sheet(const QString &path, const QStringList &values, const QString &tipe,
                   const std::optional<DesignRequest> &design, const SheetDetails &details)
{
    // Painting needs the fonts of a QGuiApplication, which main makes for --sheet.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return fail(Words::tr("--sheet needs a QGuiApplication"));
    const std::optional<Section> section = sectionOf(values, tipe);
    if (!section)
        return kFailure;
    const Calculation calculation = calculate(section->data, section->type, design);
    const int status = calculation.result.hasResult ? kSuccess : kNoResult;
    if (path == QLatin1String("-")) {
        if (!m_out.isOpen())
            return cannotWrite();
        if (isTerminal(m_out))
            return fail(Words::tr("--sheet -: standard output is a terminal; send the PDF to a "
                                  "file or a pipe"));
        setBinary(m_out);
        return print(sheetPdf(calculation, QDateTime::currentDateTime(), details), status);
    }
    // What an earlier sheet of that name left behind when it was cut off.
    removeStaleTemporaries(path);
    const WriteOutcome written = writeSheetPdf(path, calculation, details);
    if (!written.ok && !path.isEmpty() && written.error.contains(shownPath(path)))
        return fail(Words::tr("cannot write the sheet: %1").arg(written.error));
    if (!written.ok)
        return fail(Words::tr("cannot write %1: %2").arg(shownPath(path), written.error));
    return status;
}

} // namespace

bool wantsSheet(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (argument == "--sheet" || argument.starts_with("--sheet="))
            return true;
    }
    return false;
}

int run(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return Program(in, out, err).run(arguments);
}

} // namespace tarvo::cli
