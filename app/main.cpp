// The program's start: the command line, then the one window, whose closing ends the program.
#include "formtarvo.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption home;
};

// The program's description and options, given to parser.
Options describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
            QStringLiteral("Nominal moment of a doubly reinforced triangular concrete beam. The "
                           "values are kept in default.txt in the working directory."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The menu entry starts the program this way: its working directory is whatever the
    // desktop chose, and default.txt belongs in one folder of the user's.
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("Keep default.txt in your home folder: work "
                                                 "there, not in the folder started from."));
    parser.addOption(home);
    return {help, version, home};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("tarvo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvo::kProgramVersion));

    // --help and --version need no display: they are answered before the window's application
    // is made, which cannot start without one. Arguments this cannot read (Qt's own options
    // for the window, such as -style) are left to the parse below.
    {
        const QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        const Options options = describe(parser);
        if (parser.parse(QCoreApplication::arguments())
            && (parser.isSet(options.help) || parser.isSet(options.version)))
            parser.process(core); // prints, and ends the program
    }

    QApplication app(argc, argv);
    // The name of the desktop entry, by which the desktop (Wayland's app id, too) pairs the
    // window with the entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvo::kApplicationId));

    QCommandLineParser parser;
    const Options options = describe(parser);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tarvo: unexpected argument \"%s\"\n",
                     qUtf8Printable(parser.positionalArguments().constFirst()));
        return 1;
    }
    if (parser.isSet(options.home) && !QDir::setCurrent(QDir::homePath())) {
        std::fprintf(stderr, "tarvo: cannot work in the home folder %s\n",
                     qUtf8Printable(QDir::toNativeSeparators(QDir::homePath())));
        return 1;
    }

    formTarvo window;
    window.show();
    return app.exec();
}
