// What the fuzz targets share: a quiet log, a private data folder for the run, and the bytes of
// one input written where the code under test reads its files.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/debug_log.h"
#include "engine/io/application.h"
#include "framework/core/log/log.h"

namespace fuzz_support {

// Silences the log (every refusal logs a line) and points the persistent folder at a fresh folder
// of this process, removed when it ends.
inline const std::string& SetUp() {
    static const std::string folder = [] {
        engine::Debug::SetConsoleLevel(engine::Debug::ConsoleLevel::None);
        Velorn::Log::Level(Velorn::LogLevel::None);
        std::string pattern = (std::filesystem::temp_directory_path() / "wendrix-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        engine::Application::persistentDataPath(made);
        return made;
    }();
    return folder;
}

// A property the target states about what it read: broken, the run stops with the input kept.
inline void Check(bool holds) {
    if (!holds) std::abort();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes the input as the file `name` of the run's folder and answers its path.
inline std::string WriteInput(const std::string& name, std::string_view bytes) {
    std::string path = SetUp() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz_support
