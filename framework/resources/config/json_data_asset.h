// Data assets written as JSON among the built-in resources: T::FromJson(text) makes the asset and
// throws on a damaged text. A missing or damaged asset is an error line and nullptr, never a throw.
#pragma once
#include <exception>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "framework/core/log/log.h"

namespace Velorn {

template <class T>
std::shared_ptr<T> LoadJsonDataAsset(const char* path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        Log::e("Missing data asset {0}", path);
        return nullptr;
    }
    try {
        std::shared_ptr<T> asset = T::FromJson(text->text());
        asset->name(text->name());
        return asset;
    } catch (const std::exception& e) {
        Log::e("Damaged data asset {0}: {1}", path, e.what());
        return nullptr;
    }
}

}  // namespace Velorn
