/*
 * Maps a resource name or type number to a pooled object of the matching kind. Create by name asks
 * the asset table first and then the prefix list, while Create by type goes straight to the
 * Allocate of the class. All entry points reach the shared state through TheState, which sets pool
 * limits and registers the built-in prefixes when the state is not ready.
 */
#include "framework/resources/loading/res_factory.h"

#include "engine/core/reset_hooks.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/asset_res.h"
#include "framework/resources/loading/hot_update_res.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/local_audio_res.h"
#include "framework/resources/loading/net_image_res.h"
#include "framework/resources/loading/net_text_res.h"
#include "framework/resources/loading/scene_res.h"

namespace Velorn {

struct ResFactory::State {
    bool ready = false;
    std::vector<std::shared_ptr<IResCreatorWrap>> s_CreatorList;
    std::shared_ptr<IResCreatorWrap> s_AssetResCreatorWrap;
};

ResFactory::State& ResFactory::TheState() {
    static State* state = [] {
        auto* s = new State();
        // The reset replaces the contents in place, so references to the state stay valid. It also
        // clears ready, so the next use registers the built-in prefixes again; prefixes added by
        // others are gone until they are registered anew.
        engine::ResetHooks::AddPersistent([s] { *s = State(); });
        return s;
    }();
    if (!state->ready) {
        // Set before the registrations below, because each of them calls TheState again and would
        // otherwise start this block over without end.
        state->ready = true;
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S()->maxCacheCount(20);
        ObjectPool<AssetRes>::S()->maxCacheCount(40);
        ObjectPool<InternalRes>::S()->maxCacheCount(40);
        ObjectPool<NetImageRes>::S()->maxCacheCount(20);
        ObjectPool<LocalAudioRes>::S()->maxCacheCount(5);
        state->s_CreatorList.clear();
        state->s_AssetResCreatorWrap = std::make_shared<AssetResCreatorWrap>();
        RegisterResCreate(InternalRes::PREFIX_KEY, InternalRes::Allocate);
        RegisterResCreate(NetImageRes::PREFIX_KEY, NetImageRes::Allocate);
        RegisterResCreate(NetTextRes::PREFIX_KEY, NetTextRes::Allocate);
        RegisterResCreate(HotUpdateRes::PREFIX_KEY, HotUpdateRes::Allocate);
        RegisterResCreate(LocalAudioRes::PREFIX_KEY, LocalAudioRes::Allocate);
    }
    return *state;
}

bool ResFactory::AssetResCreatorWrap::CheckResType(const std::string& name) const {
    return AssetDataTable::S()->GetAssetData(name) != nullptr;
}

IResPtr ResFactory::AssetResCreatorWrap::CreateRes(const std::string& name) const {
    const AssetData* data = AssetDataTable::S()->GetAssetData(name);
    // A record of any other type makes nothing, without a message.
    if (!data || data->m_AssetType < eResType::kAssetBundle || data->m_AssetType > eResType::kABScene)
        return nullptr;
    // Uses the overload with a type: Create(name) would find the same table record and come back
    // here. A new type value inside the tested range also needs a case in that switch.
    return Create(name, data->m_AssetType);
}

IResPtr ResFactory::Create(const std::string& name) {
    State& s = TheState();
    // A listed name never reaches the prefixes, even when its record makes nothing.
    if (s.s_AssetResCreatorWrap->CheckResType(name)) return s.s_AssetResCreatorWrap->CreateRes(name);
    // Counts down without going below zero: with 3 entries i is 2, 1, 0, and with none the body
    // never runs. The first match decides, so a prefix "Net" registered after "NetImage:" would
    // also take "NetImage:x".
    for (size_t i = s.s_CreatorList.size(); i-- > 0;) {
        if (s.s_CreatorList[i]->CheckResType(name)) return s.s_CreatorList[i]->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

IResPtr ResFactory::Create(const std::string& name, short assetType) {
    // Called for its effect alone: the pool limits must be set before the first object is
    // allocated.
    TheState();
    switch (assetType) {
        case eResType::kAssetBundle:
            return AssetBundleRes::Allocate(name);
        case eResType::kABAsset:
            return AssetRes::Allocate(name);
        case eResType::kABScene:
            return SceneRes::Allocate(name);
        case eResType::kInternal:
            return InternalRes::Allocate(name);
        case eResType::kNetImageRes:
            return NetImageRes::Allocate(name);
        case eResType::kHotUpdateRes:
            return HotUpdateRes::Allocate(name);
        default:
            Log::e("Invalid assetType :{0}", assetType);
            return nullptr;
    }
}

// A key may be registered twice; the later creator then wins, because the search runs backwards.
void ResFactory::RegisterResCreate(const std::string& key, const ResCreator& creator) {
    if (!creator || key.empty()) {
        Log::e("Register InValid Creator.");
        return;
    }
    RegisterResCreateWarp(std::make_shared<ResCreatorWrap>(key, creator));
}

void ResFactory::RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap) {
    if (!wrap) {
        Log::e("Register InValid Wrap.");
        return;
    }
    TheState().s_CreatorList.push_back(std::move(wrap));
}

std::vector<std::string> ResFactory::registeredKeys() {
    std::vector<std::string> keys;
    for (auto& wrap : TheState().s_CreatorList) {
        // Wraps of other kinds have no prefix and are left out.
        if (auto* prefix = dynamic_cast<ResCreatorWrap*>(wrap.get())) keys.push_back(prefix->key());
    }
    return keys;
}

}  // namespace Velorn
