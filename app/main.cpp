#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/quit_signals.h"
#include "app/terminal_input.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails with an error the writer reports, instead of
    // ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
    app::QuitSignals::Install();
    // Never freed: the console's reader thread may still wait in it while the program ends.
    static auto* in = new std::istream(new app::TerminalInput(STDIN_FILENO));
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = app::RunProgram(args, app::GameContent(), *in, std::cout, std::cerr);
    // Ended by a signal: the shell's convention for it, after the same quit as the command's.
    if (int signal = app::QuitSignals::Received()) return 128 + signal;
    return status;
}
