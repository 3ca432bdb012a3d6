// The window program's start, up to its event loop: the command line, the application, the
// languages and the one window, shown. main runs the event loop after it; the start-up
// benchmark measures it.
#pragma once

#include <QApplication>

#include <memory>

class formTarvo;

namespace tarvo {

// What the start leaves running: the application and its window, or, when the program ends
// before the window (a wrong option), no window and the program's exit code. --help and
// --version print and end the program inside the start.
struct StartedProgram
{
    StartedProgram();
    StartedProgram(StartedProgram &&) noexcept;
    ~StartedProgram();

    std::unique_ptr<QApplication> application;
    std::unique_ptr<formTarvo> window; // shown; the program ends when it is closed
    int exitCode = 0;                  // without a window
};

// Starts the program on its command line; argc must outlive the application.
StartedProgram startProgram(int &argc, char **argv);

} // namespace tarvo
