#include "app/screenshots.h"

#include <cstdio>
#include <filesystem>

#include "engine/render/canvas_renderer.h"
#include "engine/render/png_encoder.h"

namespace app {

namespace {
// Letters, digits, dots and dashes of the command, each kept (so a minus sign stays: "tap-at--5-9");
// a run of anything else becomes one dash.
std::string FileWord(const std::string& what) {
    std::string out;
    bool apart = false;
    for (char c : what) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-';
        if (!keep) {
            apart = !out.empty();
            continue;
        }
        if (apart) out.push_back('-');
        apart = false;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    if (out.size() > 40) out.resize(40);
    return out.empty() ? "screen" : out;
}
}  // namespace

std::optional<std::string> Screenshots::Take(const std::string& path) const {
    // A mistyped folder would otherwise be made, and the picture looked for elsewhere.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "cannot write the picture " + path + ": there is no folder " + folder.string();
    std::string error;
    if (!engine::PngEncoder::Write(engine::CanvasRenderer::Render(scale_), path, &error))
        return "cannot write the picture " + path + ": " + error;
    return std::nullopt;
}

std::string Screenshots::NextName(const std::string& what) const {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", taken_);
    return (std::filesystem::path(folder_) / (std::string(number) + "-" + FileWord(what) + ".png")).string();
}

std::optional<std::string> Screenshots::TakeNumbered(const std::string& what) {
    if (!numbered()) return std::nullopt;
    std::string path = NextName(what);
    ++taken_;
    return Take(path);
}

}  // namespace app
