/*
 * Turns JSON text into a list of colours, passing each channel through one helper that supplies
 * the default. One malformed colour throws and the whole list is dropped.
 */
#include "framework/ui/panels/color_config.h"

#include <nlohmann/json.hpp>

namespace Velorn {

namespace {
// A null channel counts as missing; a string throws. Values are not clamped, so 1.5 stays 1.5.
float Channel(const nlohmann::json& colour, const char* name, float fallback) {
    auto it = colour.find(name);
    return it == colour.end() || it->is_null() ? fallback : it->get<float>();
}
}  // namespace

std::shared_ptr<ColorConfig> ColorConfig::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the colour list is not an object", &j);
    auto config = std::make_shared<ColorConfig>();
    auto list = j.find("colors");
    // A missing or null list gives an empty config, not an error.
    if (list == j.end() || list->is_null()) return config;
    if (!list->is_array())
        throw nlohmann::json::type_error::create(302, "\"colors\" is not an array", &*list);
    for (const nlohmann::json& colour : *list) {
        if (!colour.is_object())
            throw nlohmann::json::type_error::create(302, "a colour is not an object", &colour);
        config->colors.push_back({Channel(colour, "r", 0), Channel(colour, "g", 0), Channel(colour, "b", 0),
                                  Channel(colour, "a", 1)});
    }
    return config;
}

}  // namespace Velorn
