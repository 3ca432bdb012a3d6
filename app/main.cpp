// The program's start: the one window, whose closing ends the program.
#include "formtarvo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formTarvo window;
    window.show();
    return app.exec();
}
