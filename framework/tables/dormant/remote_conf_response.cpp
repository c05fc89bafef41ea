#include "framework/tables/dormant/remote_conf_response.h"

#include "framework/core/format/json_fields.h"

namespace Velorn {

void from_json(const nlohmann::json& j, RemoteConfData& value) {
    ReadField(j, "app", value.app);
    ReadField(j, "k", value.k);
    ReadField(j, "ns", value.ns);
    ReadField(j, "v", value.v);
}

void to_json(nlohmann::json& j, const RemoteConfData& value) {
    j = nlohmann::json{{"app", value.app}, {"k", value.k}, {"ns", value.ns}, {"v", value.v}};
}

void from_json(const nlohmann::json& j, RemoteConfResponse& value) {
    ReadField(j, "data", value.data);
    ReadField(j, "msg", value.msg);
    ReadField(j, "success", value.success);
}

void to_json(nlohmann::json& j, const RemoteConfResponse& value) {
    j = nlohmann::json{{"data", value.data}, {"msg", value.msg}, {"success", value.success}};
}

}  // namespace Velorn
