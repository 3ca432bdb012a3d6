// The program's start: the command line, then the one window, whose closing ends the program.
#include "app/start.h"

int main(int argc, char *argv[])
{
    tarvo::StartedProgram started = tarvo::startProgram(argc, argv);
    if (!started.window)
        return started.exitCode;
    return started.application->exec();
}
