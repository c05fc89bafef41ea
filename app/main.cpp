#include <cstdio>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/options.h"
#include "engine/io/application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "wendrix: %s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    app::Boot(*options);
    // Headless: a fixed number of frames, or until the application asks to quit.
    for (int frame = 0; !engine::Application::quitRequested(); ++frame) {
        if (options->frames && frame >= *options->frames) break;
        app::RunFrame(*options);
    }
    app::Shutdown();
    return 0;
}
