/*
 * Turns the arguments of one run into a section calculation printed as text or JSON, a CSV batch,
 * or a PDF sheet, and gives the exit status. The arguments are first reordered so that negative
 * numbers reach the Qt parser as values; then the run settles language and settings, answers
 * version and help, reads the design options and hands over to one form. A fault is written to the
 * error stream where it is found and goes up as kFailure or an empty optional, so callers return
 * without a second message. Output counts as written only once it is flushed.
 */
#include "cli/commandline.h"

#include "cli/batch.h"
#include "cli/help.h"
#include "cli/options.h"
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
#include "report/sectionjson.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tarvo::cli {

namespace {

// Whether device is a terminal: the standard output of a program run at the prompt.
bool isTerminal(QIODevice &device)
{
    // A device that is no file, such as a buffer in memory, has no descriptor to ask about, and a
    // closed file gives -1; both count as no terminal.
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || !file->isOpen() || file->handle() < 0)
        return false;
#if defined(Q_OS_WIN)
    return _isatty(file->handle()) != 0;
#else
    return isatty(file->handle()) != 0;
#endif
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
    // Whether the next argument belongs to this one: true for "--mu", false for "--mu=120", which
    // carries its value already, and false for an unknown option, whose follower is then sorted on
    // its own.
    const auto takesValue = [&options](const QString &argument) {
        if (!argument.startsWith(QLatin1String("--")) || argument.contains(QLatin1Char('=')))
            return false;
        const QString name = argument.mid(2);
        return std::any_of(options.cbegin(), options.cend(), [&name](const auto &option) {
            return !option.valueName().isEmpty() && option.names().contains(name);
        });
    };
    // "-942" is a value because no option has the name "942", while "-h" stays an option. The
    // whole rest after the dash must be a name, so short options run together, as in "-hv", are
    // taken for a value.
    const auto isValue = [&options](const QString &argument) {
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return true;
        if (argument.startsWith(QLatin1String("--")))
            return false;
        const QString name = argument.mid(1);
        return std::none_of(options.cbegin(), options.cend(),
                            [&name](const auto &option) { return option.names().contains(name); });
    };

    // The parser skips the first entry as the program's name, so that place is filled even when
    // the list is empty: value(0) then gives an empty string.
    QStringList front{arguments.value(0)};
    QStringList values;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // After the user's own "--" everything is a value, even a text like "--tipe". That "--" is
        // dropped here, as the return below puts in one of its own.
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
            // The value goes along whatever it looks like: "--mu -5" keeps its -5, which designOf
            // then judges as a moment instead of it being counted among the section's values.
            front += arguments[++i];
        }
    }
    // For example, "prog 400 --tipe 2 -942" becomes "prog --tipe 2 -- 400 -942".
    return front + QStringList{QStringLiteral("--")} + values;
}

// Why the parser refused the arguments, with the names of unknown options cut as every text of
// the user's is in a message, and no more than a few of them named.
QString parseError(const QCommandLineParser &parser)
{
    // With no unknown option the fault is of another kind, such as an option without its value,
    // and Qt's own text tells it.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    const auto shown = [](const QString &name) {
        return QString::fromStdString(shownText(name.toStdString()));
    };
    if (unknown.size() == 1)
        return Words::tr("Unknown option '%1'.").arg(shown(unknown.constFirst()));
    // Five unknown options give three names and "2 more"; exactly three are all named, with no
    // count after them. The min below is needed because first() must not be asked for more entries
    // than the list has.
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

// A closed device is a failed write, not a call to writeWhole.
bool write(QIODevice &device, const QByteArray &bytes)
{
    return device.isOpen() && writeWhole(device, bytes);
}

// Writes what stdio may still hold; whether everything written got out.
bool flushed(QIODevice &device)
{
    // A full disk may show only when buffered bytes leave the program, so success is not reported
    // before this has been asked. A device that is no file has no such buffer to empty and passes.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}

// One run of the command. It borrows the three streams, which must outlive it, and keeps no other
// state: results pass between the methods as statuses and optionals.
class Program
{
public:
    Program(QIODevice &in, QIODevice &out, QIODevice &err) : m_in(in), m_out(out), m_err(err) { }

    int run(const QStringList &arguments);

private:
    // A message on its own line.
    void say(const QString &message)
    {
        // The outcome of this write is dropped, as a failure to write a message has nowhere else
        // to be told.
        write(m_err, QStringLiteral("%1: %2\n").arg(QLatin1String(kCommandName), message).toUtf8());
    }
    // Always gives kFailure, so that a method with a status can return the call itself; those that
    // give an optional call it for the message and then return nullopt.
    int fail(const QString &message)
    {
        say(message);
        return kFailure;
    }
    // The given status holds only if the bytes got out; a failed write or flush replaces it by
    // kFailure, even where it was kNoResult.
    int print(const QByteArray &bytes, int status)
    {
        if (!write(m_out, bytes) || !flushed(m_out))
            return cannotWrite();
        return status;
    }
    int cannotWrite()
    {
        // A stream that was never open has no failed operation to describe, so its errorString
        // would not tell the cause.
        return fail(Words::tr("cannot write the output: %1")
                            .arg(m_out.isOpen() ? m_out.errorString()
                                                : Words::tr("standard output is closed")));
    }
    // The orientation --tipe gives, as it is written: "1" without it.
    static QString tipeOf(const QCommandLineParser &parser, const Options &o);
    // The batch form and the sheet form, once the design check is read.
    int batchForm(const QCommandLineParser &parser, const Options &o,
                  const std::optional<DesignRequest> &design);
    int sheetForm(const QCommandLineParser &parser, const Options &o,
                  const std::optional<DesignRequest> &design);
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

// The order of the steps decides which answer wins. A parse error comes before version and help,
// version before help, and both before the design options are read, so a help request with a wrong
// --code still prints the help.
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
    const Options o = commandOptions();
    const QList<QCommandLineOption> options = o.all();
    parser.addOptions(options);
    // These entries only shape the help text: the parser does not check how many positional
    // arguments there are, which is left to sectionOf and the forms.
    for (const InputInfo &input : kInputInfo) {
        parser.addPositionalArgument(QString::fromUtf8(input.symbol),
                                     QStringLiteral("%1, %2").arg(calcText(input.meaning),
                                                                  QString::fromUtf8(input.unit)));
    }

    // The same option list serves the reordering and the parser, so both agree on which options
    // take a value. parse() only reports a fault, where process() would print it and end the
    // program itself, past the streams given here.
    if (!parser.parse(valuesAfterOptions(arguments, options)))
        return fail(parseError(parser));
    if (parser.isSet(o.version)) {
        return print(QStringLiteral("%1 %2\n")
                             .arg(QCoreApplication::applicationName(),
                                  QCoreApplication::applicationVersion())
                             .toUtf8(),
                     kSuccess);
    }
    if (parser.isSet(o.help))
        return print(parser.helpText().toUtf8(), kSuccess);

    // Sheet details are refused without --sheet instead of being ignored. This comes before the
    // choice of form, so a detail given with --batch alone also gets this message.
    if (!parser.isSet(o.sheet)) {
        for (const QCommandLineOption &detail : o.details) {
            if (parser.isSet(detail)) {
                return fail(
                        Words::tr("--%1 goes only with --sheet").arg(detail.names().constFirst()));
            }
        }
    }
    // Two levels of optional: an empty outer one means a fault already reported, an empty inner
    // one means that no design check was asked for.
    const std::optional<std::optional<DesignRequest>> design
            = designOf(parser, o.code, o.mu, o.detailing);
    if (!design)
        return kFailure;

    // Asked before --sheet, so that batchForm sees the two together and refuses them.
    if (parser.isSet(o.batch))
        return batchForm(parser, o, *design);
    if (parser.isSet(o.sheet))
        return sheetForm(parser, o, *design);
    return section(parser.positionalArguments(), tipeOf(parser, o), parser.isSet(o.working),
                   parser.isSet(o.json), *design);
}

QString Program::tipeOf(const QCommandLineParser &parser, const Options &o)
{
    return parser.isSet(o.tipe) ? parser.value(o.tipe) : QStringLiteral("1");
}

int Program::batchForm(const QCommandLineParser &parser, const Options &o,
                       const std::optional<DesignRequest> &design)
{
    // The moment and the detailing sizes are refused because they would be single values for a
    // whole file; of the design options only --code goes with a batch, whose rows bring their own
    // Mu in a column.
    for (const QCommandLineOption &other :
         {o.tipe, o.working, o.json, o.sheet, o.mu, o.detailing[0].first, o.detailing[1].first,
          o.detailing[2].first}) {
        if (parser.isSet(other)) {
            return fail(Words::tr("--batch and --%1 do not go together")
                                .arg(other.names().constFirst()));
        }
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(Words::tr("--batch takes no values: they come from its file"));
    // With --mu and the sizes refused above, a design request here can come only from --code, so
    // passing on the code alone loses nothing.
    return batch(parser.value(o.batch),
                 design ? std::optional<DesignCode>(design->code) : std::nullopt);
}

int Program::sheetForm(const QCommandLineParser &parser, const Options &o,
                       const std::optional<DesignRequest> &design)
{
    for (const QCommandLineOption &other : {o.working, o.json}) {
        if (parser.isSet(other)) {
            return fail(Words::tr("--sheet and --%1 do not go together")
                                .arg(other.names().constFirst()));
        }
    }
    // The length is checked first, so a detail that is both too long and on several lines is
    // reported as too long.
    for (const QCommandLineOption &detail : o.details) {
        if (sheetFieldLength(parser.value(detail)) > kSheetFieldMostLength) {
            return fail(Words::tr("--%1: longer than %2 characters")
                                .arg(detail.names().constFirst())
                                .arg(kSheetFieldMostLength));
        }
        const QString value = parser.value(detail);
        // U+2028 and U+2029, the Unicode line and paragraph separators, break a line just as LF
        // and CR do.
        if (std::any_of(value.cbegin(), value.cend(), [](QChar c) {
                return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
            }))
            return fail(Words::tr("--%1: more than one line").arg(detail.names().constFirst()));
    }
    // kSheetFields and o.details are walked by one index, so entry i of both must stand for the
    // same field. Reordering only one of them still compiles and puts texts in the wrong fields.
    SheetDetails details;
    for (std::size_t i = 0; i < kSheetFields.size(); ++i)
        details.*kSheetFields[i].member = parser.value(o.details[i]);
    return sheet(parser.value(o.sheet), parser.positionalArguments(), tipeOf(parser, o), design,
                 details);
}

// Reads the code, then the moment, then the sizes, and stops at the first fault, so a run gets one
// message.
std::optional<std::optional<DesignRequest>>
Program::designOf(const QCommandLineParser &parser, const QCommandLineOption &code,
                  const QCommandLineOption &mu, const std::array<DetailingOption, 3> &detailing)
{
    const bool detailed
            = std::any_of(detailing.cbegin(), detailing.cend(),
                          [&parser](const auto &size) { return parser.isSet(size.first); });
    // This is a filled outer optional around an empty one. A plain std::nullopt here would be read
    // by run as a fault and end the run with kFailure and no message.
    if (!parser.isSet(code) && !parser.isSet(mu) && !detailed)
        return std::optional<DesignRequest>();
    // What is not given keeps the value a DesignRequest starts with. So --mu or a detailing size
    // without --code also asks for a check, to the code the request has by default.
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
        // Reading and range are judged apart, so that a text that is no number and a number that
        // is no design moment each get their own reason.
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
        // size is a pointer to a member of the detailing, paired with its option, so one loop
        // fills the field that belongs to each option.
        request.detailing.*size = *value;
    }
    return std::optional<DesignRequest>(request);
}

int Program::batch(const QString &path, const std::optional<DesignCode> &code)
{
    // Asked before the input is opened or read, so that a closed output ends the run without
    // consuming any input.
    if (!m_out.isOpen())
        return cannotWrite();
    // "-" always means standard input; a file of that name has to be given as "./-".
    if (path == QLatin1String("-")) {
        if (!m_in.isOpen())
            return fail(Words::tr("cannot read the input: standard input is closed"));
        // The empty braces take the default limits: lines of up to 65536 bytes, read and written
        // 262144 bytes at a time.
        return batchOutcome(runBatch(m_in, m_out, {}, code));
    }
    QFile file(path);
    // runBatch already reads in large chunks, so a buffer in QFile would add only a second copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(Words::tr("cannot open %1: %2").arg(shownPath(path), file.errorString()));
    return batchOutcome(runBatch(file, m_out, {}, code));
}

// A failure to read or write outranks the rows. Otherwise a single row without a moment makes the
// whole batch kNoResult, while a file with no rows at all gives kSuccess.
int Program::batchOutcome(const BatchOutcome &outcome)
{
    if (!outcome.error.isEmpty())
        return fail(outcome.error);
    if (!flushed(m_out))
        return cannotWrite();
    return outcome.withoutResult > 0 ? kNoResult : kSuccess;
}

// Checks the orientation first, then for too many values, then each value in order, and reports
// only the first fault.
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
    // Too many values are refused by their count, but too few show only in the loop below, at the
    // first input without one: after three good values the fourth input is named as missing, while
    // a bad second value is reported before that.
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
        // The inputs stand in the order of kInputInfo, which is the order sectionWithInputs must
        // read them in.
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
    // A section without a result is still printed in full; only the exit status tells it apart.
    // With JSON the working option has no effect.
    const int status = calculation.result.hasResult ? kSuccess : kNoResult;
    if (json)
        return print(QByteArray::fromStdString(sectionJson(calculation)), status);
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
    // The sheet shows the check's chart: its curve is asked for.
    const Calculation calculation
            = calculate(section->data, section->type, design, CalculationOptions{.curve = true});
    const int status = calculation.result.hasResult ? kSuccess : kNoResult;
    if (path == QLatin1String("-")) {
        // isTerminal is false for a closed stream, so without this check the PDF would be painted
        // in full before print found that it cannot be written.
        if (!m_out.isOpen())
            return cannotWrite();
        // The bytes of a PDF are no text for a screen, so they are refused before any is made.
        if (isTerminal(m_out))
            return fail(Words::tr("--sheet -: standard output is a terminal; send the PDF to a "
                                  "file or a pipe"));
        // The standard streams carry bytes already (useStandardStreamsAsBytes, at the start).
        return print(sheetPdf(calculation, QDateTime::currentDateTime(), details), status);
    }
    // What an earlier sheet of that name left behind when it was cut off.
    removeStaleTemporaries(path);
    const WriteOutcome written = writeSheetPdf(path, calculation, details);
    // An error text that already names the path gets a message without it, so that the path is not
    // said twice; an empty path always gets the second form.
    if (!written.ok && !path.isEmpty() && written.error.contains(shownPath(path)))
        return fail(Words::tr("cannot write the sheet: %1").arg(written.error));
    if (!written.ok)
        return fail(Words::tr("cannot write %1: %2").arg(shownPath(path), written.error));
    // The sheet is written for a section without a result too, and the status then says kNoResult.
    return status;
}

} // namespace

// Works on the raw arguments, so it can be asked before any application object exists, when the
// kind of application is still to be chosen. It stops at "--", after which "--sheet" would be a
// value, and matches the name whole or followed by "=", so a longer name that merely begins with
// it does not count.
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

// Each call makes its own Program, so the streams need to live only as long as the call; the
// application name and version it sets stay for the process.
int run(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return Program(in, out, err).run(arguments);
}

} // namespace tarvo::cli
