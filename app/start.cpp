#include "app/start.h"

#include "ui/formtarvo.h"
#include "ui/startfault.h"
#include "data/language.h"
#include "data/platform.h"
#include "data/showntext.h"
#include "data/version.h"
#include "draw/bundledfonts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption home;
    QCommandLineOption language;
};

// The program's description and options, given to parser.
Options describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
            "Program",
            "Nominal moment of a doubly reinforced triangular concrete beam. The "
            "values are kept in default.txt in the working directory."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The menu entry starts the program this way: its working directory is whatever the
    // desktop chose, and default.txt belongs in one folder of the user's.
    const QCommandLineOption home(
            QStringLiteral("home"),
            QCoreApplication::translate("Program",
                                        "Keep default.txt in your home folder: work "
                                        "there, not in the folder started from."));
    parser.addOption(home);
    const QCommandLineOption language = tarvo::languageOption();
    parser.addOption(language);
    return {help, version, home, language};
}

// Whether the command line asks for --help or --version, as the window's parse reads it. The
// names of the options alone are read here, the same in every language.
bool asksForHelpOrVersion(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    const Options options = describe(parser);
    return parser.parse(arguments) && (parser.isSet(options.help) || parser.isSet(options.version));
}

} // namespace

namespace tarvo {

StartedProgram::StartedProgram() = default;
StartedProgram::StartedProgram(StartedProgram &&) noexcept = default;
StartedProgram::~StartedProgram() = default;

StartedProgram startProgram(int &argc, char **argv)
{
    tarvo::markRunning();
    tarvo::useStandardStreamsAsBytes();
    QCoreApplication::setApplicationName(QStringLiteral("tarvo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvo::kProgramVersion));

    // --help and --version need no display: they are answered before the window's application
    // is made, which cannot start without one. Arguments this cannot read (Qt's own options
    // for the window, such as -style) are left to the parse below. Only an answer needs an
    // application of its own, for the language of --lang, put in place first so that the help
    // is in it; any other start goes on without making one.
    if (asksForHelpOrVersion(argc, argv)) {
        const QCoreApplication core(argc, argv);
        const QString languageFault = tarvo::setLanguageOfRun(QCoreApplication::arguments());
        QCommandLineParser parser;
        describe(parser);
        if (!languageFault.isEmpty())
            std::fprintf(stderr, "tarvo: %s\n", qUtf8Printable(languageFault));
        parser.process(core); // prints, and ends the program
    }

    StartedProgram started;
    tarvo::chooseWindowPlatform(argc, argv);
    started.application = std::make_unique<QApplication>(argc, argv);
    tarvo::forgetWindowPlatform();
    tarvo::loadBundledFonts();
    // A start refused is told by refuseStart, on the standard error and, where no one reads it,
    // in a message box. A text of the user's in it is shown short and without control
    // characters.
    const auto fail = [&started](const StartFault &fault) {
        started.exitCode = refuseStart(fault);
    };
    const QString optionsRemedy = QCoreApplication::translate(
            "Program", "Start the program without it: \"tarvo --help\" lists its options.");
    // The catalogues belong to the application object: the window's gets them anew. A --lang
    // that names no language is refused as any wrong argument is, as tarvo-cli refuses it.
    if (const QString fault = tarvo::setLanguageOfRun(QCoreApplication::arguments());
        !fault.isEmpty()) {
        fail({fault, optionsRemedy});
        return started;
    }
    // The name of the desktop entry, by which the desktop (Wayland's app id, too) pairs the
    // window with the entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvo::kApplicationId));
    QCommandLineParser parser;
    const Options options = describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        fail({unknown.isEmpty() ? parser.errorText()
                                : QCoreApplication::translate("Program", "unknown option \"%1\"")
                                          .arg(tarvo::shownText(unknown.constFirst())),
              optionsRemedy});
        return started;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail({QCoreApplication::translate("Program", "unexpected argument \"%1\"")
                      .arg(tarvo::shownText(parser.positionalArguments().constFirst())),
              optionsRemedy});
        return started;
    }
    // The user's own folder where it is asked for, and where the program was started in its own
    // folder, which holds no file of the user's.
    if (tarvo::worksInUserFolder(parser.isSet(options.home), QDir::currentPath(),
                                 QCoreApplication::applicationDirPath())) {
        if (const QString folder = tarvo::userWorkingFolder(); !QDir::setCurrent(folder)) {
            fail({QCoreApplication::translate("Program", "cannot work in the home folder %1")
                          .arg(tarvo::shownPath(QDir::toNativeSeparators(folder))),
                  QCoreApplication::translate(
                          "Program",
                          "The program keeps default.txt there. Check that the folder can "
                          "be made and written: on Windows, Controlled folder access or a "
                          "folder kept offline may keep programs out of Documents. Or start "
                          "the program from a folder of your own.")});
            return started;
        }
    }

    started.window = std::make_unique<formTarvo>();
    started.window->show();
    return started;
}

} // namespace tarvo
