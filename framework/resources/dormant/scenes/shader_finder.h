// ShaderFinder: a shader by its name (through the holder's cache, then the engine) or by the name
// of the resource the manager holds for it.
#pragma once
#include <memory>
#include <string>

#include "engine/render/shader.h"

namespace Velorn {

class ShaderFinder {
  public:
    static std::shared_ptr<engine::Shader> FindShader(const std::string& name);
    // nullptr (logged "Not Find Shader:<name>") when the manager holds no such resource or its
    // asset is not a shader; a shader the device does not support is logged and still answered.
    static std::shared_ptr<engine::Shader> FindShaderByFileName(const std::string& name);
};

}  // namespace Velorn
