/*
 * Looks tools up in the PATH folders and keeps one process-wide flag for skipped tests. Nothing
 * here clears that flag, so a single skip marks the whole run.
 */
#include "support/required_tools.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

namespace testing_support {
namespace {

std::atomic<bool> g_skipped{false};

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    // An unset PATH yields no folders, so every tool then counts as missing.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry, as in "/bin::/usr/bin", means the current folder by POSIX convention.
        if (folder.empty()) folder = ".";
        if (::access((folder + "/" + tool).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

std::string MissingTools(std::initializer_list<const char*> tools) {
    std::string missing;
    for (const char* tool : tools) {
        if (OnPath(tool)) continue;
        if (!missing.empty()) missing += ", ";
        missing += tool;
    }
    return missing;
}

bool AllToolsRequired() {
    const char* value = std::getenv("WENDRIX_REQUIRE_ALL_TOOLS");
    return value && std::string(value) == "1";
}

void NoteSkippedForTools() {
    g_skipped = true;
}

bool SkippedForTools() {
    return g_skipped;
}

}  // namespace testing_support
