#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails with an error the writer reports, instead of
    // ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::RunProgram(args, app::GameContent(), std::cin, std::cout, std::cerr);
}
