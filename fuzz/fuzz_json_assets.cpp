// Fuzz target of the JSON the program reads: any bytes as each configuration asset, as the remote
// configuration's answer and as a saved file (stored plain, stored encrypted, and encrypted from the
// bytes as the saved text). Every read either maps the text or refuses it with its own error; a
// record that maps saves, and what it saved reads back.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "framework/resources/config/app_config.h"
#include "framework/core/dormant/collections/item_pair.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/saves/serialize_helper.h"
#include "framework/tables/ab_remote_key_value_config.h"
#include "framework/tables/dormant/remote_conf_response.h"
#include "framework/tables/sdk_config.h"
#include "fuzz/fuzz_support.h"

using Velorn::SerializeHelper;

namespace {

template <class F>
void Refusable(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
        // A damaged asset: every caller logs it and keeps its defaults.
    }
}

std::unique_ptr<std::istream> Stream(const std::string& text) {
    return std::make_unique<std::istringstream>(text);
}

std::string SavedPath() {
    return fuzz_support::SetUp() + "/saved.json";
}

// A record that mapped saves, and what it saved reads back (or the next start loses the record).
void SavesAndReadsBack(const std::shared_ptr<Velorn::ItemPairHandler>& record, bool encry) {
    if (!record) return;
    (void)record->GetItemMap();
    if (!SerializeHelper::SerializeJson(SavedPath(), record.get(), encry)) return;
    if (!SerializeHelper::DeserializeJson<Velorn::ItemPairHandler>(SavedPath(), encry)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz_support::Bytes(data, size));
    Refusable([&] { (void)Velorn::AppConfig::FromJson(text); });
    Refusable([&] { (void)Velorn::ProjectPathConfig::FromJson(text); });
    Refusable([&] { (void)Velorn::SDKConfig::FromJson(text); });
    Refusable([&] { (void)Velorn::ABRemoteKeyValueConfig::FromJson(text); });
    Refusable([&] { (void)nlohmann::json::parse(text).get<Velorn::RemoteConfResponse>(); });
    for (bool encry : {false, true})
        SavesAndReadsBack(SerializeHelper::DeserializeJson<Velorn::ItemPairHandler>(Stream(text), encry),
                          encry);
    // The bytes as the saved text of a soundly encrypted file.
    if (SerializeHelper::WriteJsonText(SavedPath(), text, true))
        SavesAndReadsBack(SerializeHelper::DeserializeJson<Velorn::ItemPairHandler>(SavedPath(), true), true);
    return 0;
}
