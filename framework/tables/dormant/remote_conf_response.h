// RemoteConfResponse: the answer of the remote key-value service, read from JSON members of the
// same names.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Velorn {

struct RemoteConfData {
    std::string app;
    std::string k;
    std::string ns;
    std::string v;
};

struct RemoteConfResponse {
    RemoteConfData data;
    std::string msg;
    bool success = false;
};

// A missing or null member keeps its default; a member of another type throws nlohmann::json's
// type_error.
void from_json(const nlohmann::json& j, RemoteConfData& value);
void to_json(nlohmann::json& j, const RemoteConfData& value);
void from_json(const nlohmann::json& j, RemoteConfResponse& value);
void to_json(nlohmann::json& j, const RemoteConfResponse& value);

}  // namespace Velorn
