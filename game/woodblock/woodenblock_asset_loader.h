// How the mode's data assets come from their JSON text in the built-in resources: a class with an
// AssetPath and a FromJson that throws nlohmann::json::exception for a damaged text.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "framework/core/log.h"

// Reports a damaged asset text at `at`.
[[noreturn]] inline void ThrowDamagedAsset(const nlohmann::json& at, const std::string& what) {
    throw nlohmann::json::type_error::create(302, what, &at);
}

// The asset, or nullptr (with an error line) when it is missing or damaged.
template <class T>
std::shared_ptr<T> LoadWoodenblockAsset() {
    auto text = engine::Resources::Load<engine::TextAsset>(T::AssetPath);
    if (!text) {
        Velorn::Log::e("Missing data asset {0}", T::AssetPath);
        return nullptr;
    }
    try {
        auto asset = T::FromJson(text->text());
        asset->name(text->name());
        return asset;
    } catch (const std::exception& e) {
        Velorn::Log::e("Damaged data asset {0}: {1}", T::AssetPath, e.what());
        return nullptr;
    }
}
