// Shader: a named shader. The engine knows the shaders registered with it (built in or added by a
// test); Find answers one of those by name, or nullptr. A shader may carry a pixel program, which
// the screen picture runs for what is drawn with it (raw images, sprites, meshes).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

class Material;

// Where a pixel of the picture lies.
struct PixelPlace {
    // On the screen (or the camera's target): 0 to 1 from the lower left.
    Vector2 viewport;
    // In the world; for a canvas graphic, in its canvas's world space.
    Vector3 world;
};

class Shader : public Asset {
  public:
    // The colour of one pixel from the colour painted there (texture times tint), the pixel's place
    // and the material's parameters.
    using PixelProgram = std::function<Color(const Material& material, const PixelPlace& at, Color painted)>;

    explicit Shader(std::string shaderName, bool supported = true)
        : Asset(std::move(shaderName)), supported_(supported) {}
    bool isSupported() const { return supported_; }

    // None: what is painted is what shows.
    PixelProgram pixelProgram;

    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(const std::shared_ptr<Shader>& shader);

  private:
    bool supported_;
};

}  // namespace engine
