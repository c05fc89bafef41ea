// Shader: a named shader. The engine knows the shaders registered with it (built in or added by a
// test); Find answers one of those by name, or nullptr.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class Shader : public Asset {
  public:
    explicit Shader(std::string shaderName, bool supported = true)
        : Asset(std::move(shaderName)), supported_(supported) {}
    bool isSupported() const { return supported_; }

    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(const std::shared_ptr<Shader>& shader);

  private:
    bool supported_;
};

}  // namespace engine
