/*
 * Writes the script to disk, runs the program on it with string streams in place of the console,
 * and returns what they collected.
 */
#include "support/script_run.h"

#include <fstream>
#include <sstream>

#include "app/program.h"

namespace testing_support {

ProgramRun RunProgramScript(const app::StartContent& content, const std::string& dataDir,
                            const std::string& script, const std::vector<std::string>& extra) {
    const std::string path = dataDir + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(path) << script;
    std::vector<std::string> args{"--log-level", "none", "--data-dir", dataDir + "/data", "--script", path};
    args.insert(args.end(), extra.begin(), extra.end());
    std::istringstream in;
    std::ostringstream out, err;
    ProgramRun run;
    run.status = app::RunProgram(args, content, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace testing_support
