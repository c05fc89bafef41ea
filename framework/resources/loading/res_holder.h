// ResHolder: resources kept for the whole run in one loader (never given back), and shaders cached
// by name. A plain singleton.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/shader.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

class ResHolder : public TSingleton<ResHolder> {
  public:
    void OnSingletonInit() override;

    const std::shared_ptr<ResLoader>& loader() const { return m_Loader; }
    // Held for the rest of the run; loads with the loader's next load call.
    void AddRes(const std::string& name);
    void LoadAllShader(const std::vector<std::string>& names);
    // Keeps the first shader of a name; a second logs "Already all Shader:<name>".
    void AddShader(const std::shared_ptr<engine::Shader>& shader);
    // The cached shader, else the engine's lookup by name.
    std::shared_ptr<engine::Shader> FindShader(const std::string& name) const;

  private:
    friend class TSingleton<ResHolder>;
    ResHolder() = default;
    void OnShaderLoadFinish(bool result, IRes* res);

    std::shared_ptr<ResLoader> m_Loader;
    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<engine::Shader>>> m_ShaderMap;
};

}  // namespace Velorn
