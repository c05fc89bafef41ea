#include "framework/resources/config/color_config.h"

#include <nlohmann/json.hpp>

namespace Velorn {
namespace {

float Component(const nlohmann::json& color, const char* key, float missing) {
    auto it = color.find(key);
    if (it == color.end()) return missing;
    if (!it->is_number())
        throw nlohmann::json::type_error::create(
            302, std::string("colour component ") + key + " is not a number", &*it);
    return it->get<float>();
}

}  // namespace

std::shared_ptr<ColorConfig> ColorConfig::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "the colour configuration is not an object", &j);
    auto config = std::make_shared<ColorConfig>();
    auto list = j.find("colors");
    if (list == j.end() || list->is_null()) return config;
    if (!list->is_array()) throw nlohmann::json::type_error::create(302, "colors is not a list", &*list);
    for (const nlohmann::json& c : *list) {
        if (!c.is_object()) throw nlohmann::json::type_error::create(302, "a colour is not an object", &c);
        config->colors.emplace_back(Component(c, "r", 0), Component(c, "g", 0), Component(c, "b", 0),
                                    Component(c, "a", 1));
    }
    return config;
}

}  // namespace Velorn
