// tarvo-cli's start: the program on the process's standard input, output and error.
#include "commandline.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Only the sheet paints: it takes a QGuiApplication, on the offscreen platform unless one
    // is chosen, so that no display is needed.
    std::unique_ptr<QCoreApplication> app;
    if (tarvo::cli::wantsSheet(argc, argv)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return tarvo::cli::run(QCoreApplication::arguments(), in, out, err);
}
