#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/console_front_end.h"
#include "app/options.h"
#include "engine/io/application.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/file_io.h"
#include "platform/analytics/sdk_call_log.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails with an error the writer reports, instead of
    // ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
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
    std::ifstream script;
    if (!options->script.empty()) {
        script.open(options->script);
        if (!script) {
            std::fprintf(stderr, "wendrix: cannot read the script '%s'\n", options->script.c_str());
            return 2;
        }
    }
    // One program per data folder: two would overwrite each other's saves.
    std::string lockError;
    auto dataLock = engine::DataFolderLock::Acquire(
        options->dataDir.empty() ? engine::Application::persistentDataPath() : options->dataDir, lockError);
    if (!dataLock) {
        std::fprintf(stderr, "wendrix: %s\n", lockError.c_str());
        return 3;
    }
    if (!options->screenshotDir.empty() && !engine::FileIo::MakeFolders(options->screenshotDir)) {
        std::fprintf(stderr, "wendrix: cannot make the screenshot folder '%s'\n",
                     options->screenshotDir.c_str());
        return 2;
    }
    if (!options->sdkLog.empty() && !platform::SdkCallLog::OpenFile(options->sdkLog)) {
        std::fprintf(stderr, "wendrix: cannot write the SDK log '%s'\n", options->sdkLog.c_str());
        return 2;
    }
    app::Screenshots shots(options->screenshotDir, options->screenshotScale);
    app::Boot(*options);
    int status = 0;
    if (options->frames) {
        // Headless: a fixed number of frames, or until the application asks to quit.
        for (int frame = 0; frame < *options->frames && !engine::Application::quitRequested(); ++frame)
            app::RunFrame(*options);
    } else if (script.is_open()) {
        status = app::RunScript(script, std::cout, std::cerr, options->script, shots);
    } else {
        status = app::RunConsole(
            std::cin, std::cout, [&] { app::RunFrame(*options); }, !options->fast, shots);
    }
    app::Shutdown();
    platform::SdkCallLog::CloseFile();
    return status;
}
