/*
 * Offers two lookups: one passes the name on to ResHolder, the other takes the asset of a resource
 * that ResMgr already holds.
 */
#include "framework/resources/dormant/scenes/shader_finder.h"

#include "framework/core/log/log.h"
#include "framework/resources/loading/res_holder.h"
#include "framework/resources/loading/res_mgr.h"

namespace Velorn {

std::shared_ptr<engine::Shader> ShaderFinder::FindShader(const std::string& name) {
    return ResHolder::S()->FindShader(name);
}

std::shared_ptr<engine::Shader> ShaderFinder::FindShaderByFileName(const std::string& name) {
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(name, false) : nullptr;
    // A missing manager, a missing resource and an asset of another type all end as null here, so
    // one check covers them.
    auto shader = res ? std::dynamic_pointer_cast<engine::Shader>(res->asset()) : nullptr;
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
        return nullptr;
    }
    if (!shader->isSupported()) Log::e("Shader Not Support:{0}", name);
    return shader;
}

}  // namespace Velorn
