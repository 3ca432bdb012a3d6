// The program's start: the command line, then the one window, whose closing ends the program.
#include "formtarvo.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    QApplication::setApplicationVersion(QString::fromLatin1(tarvo::kProgramVersion));
    // The name of the desktop entry, by which the desktop (Wayland's app id, too) pairs the
    // window with the entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvo::kApplicationId));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Nominal moment of a doubly reinforced triangular concrete beam. The "
                           "values are kept in default.txt in the working directory."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The menu entry starts the program this way: its working directory is whatever the
    // desktop chose, and default.txt belongs in one folder of the user's.
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("Keep default.txt in your home folder: work "
                                                 "there, not in the folder started from."));
    parser.addOption(home);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tarvo: unexpected argument \"%s\"\n",
                     qUtf8Printable(parser.positionalArguments().constFirst()));
        return 1;
    }
    if (parser.isSet(home) && !QDir::setCurrent(QDir::homePath())) {
        std::fprintf(stderr, "tarvo: cannot work in the home folder %s\n",
                     qUtf8Printable(QDir::toNativeSeparators(QDir::homePath())));
        return 1;
    }

    formTarvo window;
    window.show();
    return app.exec();
}
