#include "framework/resources/config/deploy_settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/reset_hooks.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/text_case.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {
namespace {

std::optional<std::map<std::string, std::string>>& Values() {
    static auto* values = [] {
        auto* v = new std::optional<std::map<std::string, std::string>>();
        engine::ResetHooks::AddPersistent([v] { v->reset(); });
        return v;
    }();
    return *values;
}

std::map<std::string, std::string> LoadValues() {
    std::map<std::string, std::string> values;
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("DeploySettings");
    auto text = loader->LoadSync<engine::TextAsset>(DeploySettings::PATH);
    loader->Recycle2Cache();
    if (!text) return values;
    try {
        nlohmann::json j = nlohmann::json::parse(text->text());
        for (auto& [key, value] : j.items()) {
            if (value.is_string()) values[key] = value.get<std::string>();
        }
    } catch (const std::exception&) {
        // The parser's message quotes the text it read, which may be a secret: say only where.
        Log::e("Damaged Deploy Settings:{0} is not a JSON object of texts", DeploySettings::PATH);
    }
    return values;
}

}  // namespace

std::string DeploySettings::EnvironmentName(const std::string& name) {
    std::string env = "WENDRIX_";
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0) env += '_';
        env += static_cast<char>(std::toupper(c));
    }
    return env;
}

std::string DeploySettings::Get(const std::string& name) {
    if (const char* env = std::getenv(EnvironmentName(name).c_str()); env && *env) return env;
    auto& values = Values();
    if (!values) values = LoadValues();
    auto it = values->find(name);
    return it == values->end() ? std::string() : it->second;
}

bool DeploySettings::IsOnText(const std::string& value) {
    std::string text = TextCase::ToLower(Helper::TrimWhiteSpace(value));
    return text == "1" || text == "true";
}

void DeploySettings::Reset() {
    Values().reset();
}

}  // namespace Velorn
