/*
 * Reads the words once from left to right and fills an Options value; a flag that needs a value
 * takes the following word through one shared lambda. The first fault writes its reason to the
 * error text and ends the parse, so the caller gets either complete options or a message. A flag
 * given twice keeps its last value. The rule that joins two flags is checked after the loop.
 */
#include "app/options.h"

#include <charconv>

#include "engine/core/debug_log.h"
#include "framework/core/extensions/custom_extensions.h"

namespace app {

namespace {
// Larger pictures of a 750 x 1334 screen help nobody and take long to draw.
constexpr float kLargestScreenshotScale = 4.0f;

// The whole word, as an int.
bool WholeNumber(const std::string& word, int& out) {
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars reports success for "12x" and stops at the x, so the end pointer must also be the
    // end of the word. An empty word, a leading space or plus sign, and 2147483648 fail through
    // the error code.
    return ec == std::errc() && p == word.data() + word.size();
}
}  // namespace

const char* UsageText() {
    return "usage: wendrix [--frames N] [--fast] [--data-dir DIR] [--assets-dir DIR] [--log-level "
           "none|error|warning|info]\n"
           "               [--script FILE] [--start-time YYYY-MM-DDTHH:MM:SS] [--seed N] [--demo]\n"
           "               [--screenshot-dir DIR] [--screenshot-scale S] [--sdk-log FILE]\n"
           "Without --frames or --script, commands are read from the terminal.\n"
           "--start-time sets the local time the clock shows at start; with --script the clock always\n"
           "runs with the script's frames, from 2026-01-01T09:00:00 unless this says otherwise, and\n"
           "with no time-zone offset, so that a script runs the same in every time zone.\n"
           "--seed seeds the game's random draws (the wooden-block pieces, ...) with the whole number N.\n"
           "--screenshot-dir writes a PNG of the screen after the start and after every command;\n"
           "--screenshot-scale sizes those pictures (1: the screen's own 750 x 1334 pixels).\n"
           "--sdk-log writes every call the analytics and SDK stand-ins receive to FILE, one JSON line "
           "each.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's index onto the value, so the loop does not read that word as a flag.
        // The next word is taken whatever it looks like: "--script --fast" names a script called
        // "--fast". The reference to the flag stays valid, as it points into args and not at the
        // index.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // The parse goes on after this, so a bad word later in the line is still answered with
            // an error instead of the help.
            o.help = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            int n = 0;
            // Zero is accepted and differs from leaving the flag out: the optional is then set,
            // and RunProgram runs headless with no frames.
            if (!WholeNumber(*v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            int n = 0;
            if (!WholeNumber(*v, n)) {
                error = "--seed takes a whole number from -2147483648 to 2147483647, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--start-time") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            try {
                // The parser's exception is turned into the same kind of answer as the other
                // faults, so it does not leave this function.
                o.startTime = Velorn::CustomExtensions::Parse2DateTime(*v);
            } catch (const std::exception&) {
                error =
                    "--start-time takes a local date and time such as 2026-01-01T09:00:00, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot-scale") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            float scale = 0;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), scale);
            // Written as !(scale > 0) and not as scale <= 0 because from_chars also reads "nan",
            // for which both comparisons are false. Infinity is refused by the upper limit.
            if (ec != std::errc() || p != v->data() + v->size() || !(scale > 0) ||
                scale > kLargestScreenshotScale) {
                error = "--screenshot-scale takes a number above 0 and at most 4, not '" + *v + "'";
                return std::nullopt;
            }
            o.screenshotScale = scale;
        } else if (a == "--data-dir" || a == "--assets-dir" || a == "--log-level" || a == "--script" ||
                   a == "--screenshot-dir" || a == "--sdk-log") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // These names repeat the list in the condition above, and the last branch stands for
            // --log-level. A flag added to that list without a branch of its own here would have
            // its value read as a log level.
            if (a == "--data-dir")
                o.dataDir = *v;
            else if (a == "--assets-dir")
                o.assetsDir = *v;
            else if (a == "--script")
                o.script = *v;
            else if (a == "--screenshot-dir")
                o.screenshotDir = *v;
            else if (a == "--sdk-log")
                o.sdkLog = *v;
            else {
                bool ok = false;
                // Called only for its verdict; the options keep the word itself, not the parsed
                // level.
                engine::Debug::ParseConsoleLevel(*v, &ok);
                if (!ok) {
                    error = "--log-level takes none, error, warning or info, not '" + *v + "'";
                    return std::nullopt;
                }
                o.logLevel = *v;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop because the two flags may come in either order. "--frames 0" counts as
    // given here too.
    if (o.frames && !o.screenshotDir.empty()) {
        error =
            "--screenshot-dir pictures follow commands: use it with --script or the terminal, not --frames";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
