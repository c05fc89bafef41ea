/*
 * Takes the program from its command line to its exit status: options, the files and folders the
 * run needs, Boot, one of three loops, Shutdown. The checks that return early stand before Boot,
 * so they owe no Shutdown. They answer 2, or 3 when the data folder's lock is not obtained.
 */
#include "app/program.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "app/console_front_end.h"
#include "app/options.h"
#include "app/quit_signals.h"
#include "engine/io/application.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/file_io.h"
#include "platform/analytics/sdk_call_log.h"

namespace app {

int RunProgram(const std::vector<std::string>& args, const StartContent& content, std::istream& in,
               std::ostream& out, std::ostream& err) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        err << "wendrix: " << error << "\n" << UsageText();
        return 2;
    }
    if (options->help) {
        out << UsageText();
        return 0;
    }
    // Declared out here because its open state later selects the script loop.
    std::ifstream script;
    if (!options->script.empty()) {
        script.open(options->script);
        if (!script) {
            err << "wendrix: cannot read the script '" << options->script << "'\n";
            return 2;
        }
    }
    // One program per data folder: two would overwrite each other's saves.
    std::string lockError;
    // Held in a local until the function returns, so Shutdown still runs under the lock.
    auto dataLock = engine::DataFolderLock::Acquire(
        options->dataDir.empty() ? engine::Application::persistentDataPath() : options->dataDir, lockError);
    if (!dataLock) {
        err << "wendrix: " << lockError << "\n";
        return 3;
    }
    if (!options->screenshotDir.empty() && !engine::FileIo::MakeFolders(options->screenshotDir)) {
        err << "wendrix: cannot make the screenshot folder '" << options->screenshotDir << "'\n";
        return 2;
    }
    // Opened before Boot, so that calls made while booting can be logged too.
    if (!options->sdkLog.empty() && !platform::SdkCallLog::OpenFile(options->sdkLog)) {
        err << "wendrix: cannot write the SDK log '" << options->sdkLog << "'\n";
        return 2;
    }
    Screenshots shots(options->screenshotDir, options->screenshotScale);
    Boot(*options, content);
    int status = 0;
    // The frame count is tested first, so it takes precedence when a script is given as well.
    if (options->frames) {
        // Headless: a fixed number of frames, or until the application or a signal asks to quit.
        for (int frame = 0;
             frame < *options->frames && !engine::Application::quitRequested() && !QuitSignals::Received();
             ++frame)
            RunFrame(*options);
    } else if (script.is_open()) {
        status = RunScript(script, out, err, options->script, shots);
    } else {
        status = RunConsole(
            in, out, [&] { RunFrame(*options); }, !options->fast, shots);
    }
    Shutdown();
    // Closed after Shutdown, so that calls made while shutting down can still reach the log.
    platform::SdkCallLog::CloseFile();
    return status;
}

}  // namespace app
