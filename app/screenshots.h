// Screenshots: pictures of the screen as PNG files, for a person to look at what the console shows.
// With a folder, the front end writes one after its start and after every command, numbered in
// order and named after the command ("0003-tap-2.png"); `shot FILE` writes one anywhere. A value
// owned by the front end.
#pragma once
#include <optional>
#include <string>

namespace app {

class Screenshots {
  public:
    Screenshots() = default;
    // `folder` empty: no numbered pictures. `scale`: picture pixels a screen pixel.
    Screenshots(std::string folder, float scale) : folder_(std::move(folder)), scale_(scale) {}

    bool numbered() const { return !folder_.empty(); }
    float scale() const { return scale_; }
    // Writes the screen to `path`, in a folder that exists; answers what went wrong, or nothing.
    std::optional<std::string> Take(const std::string& path) const;
    // The next numbered picture in the folder, named after `what` happened; nothing without a folder.
    std::optional<std::string> TakeNumbered(const std::string& what);
    // The file name the next numbered picture gets.
    std::string NextName(const std::string& what) const;

  private:
    std::string folder_;
    float scale_ = 1.0f;
    int taken_ = 0;
};

}  // namespace app
