// Runs the whole program in-process on a script, with the given start content, the data folder
// `dataDir`/data and the script written to `dataDir`/script.txt; answers its status and what it
// printed.
#pragma once
#include <string>
#include <vector>

#include "app/boot.h"

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramRun RunProgramScript(const app::StartContent& content, const std::string& dataDir,
                            const std::string& script, const std::vector<std::string>& extra = {});

}  // namespace testing_support
