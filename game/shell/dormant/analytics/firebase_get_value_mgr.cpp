/*
 * Gives callers a remotely configured number, with a built-in default to fall back on. Init
 * subscribes to the completion event, the event handler raises isRemoteFinish, and the getter
 * consults the remote configuration only while that flag is set.
 */
#include "game/shell/dormant/analytics/firebase_get_value_mgr.h"

#include "engine/core/debug_log.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "platform/firebase/remote_config.h"

namespace Halvane::Game {
namespace {
constexpr const char* kLazadaKey = "LazadaEntrance_Ipu";
constexpr int kLazadaDefault = 3;
}  // namespace

void FirebaseGetValueMgr::Init() {
    // Lowering the flag first means that values read after Init are defaults until the event
    // arrives.
    isRemoteFinish = false;
    m_Connections.Add(Velorn::Listen(Velorn::SDKEventID::OnFirebaseRemoteFinish,
                                     Velorn::OnEvent(this, &FirebaseGetValueMgr::OnFirebaseRemoteFinish)));
}

// Neither argument is read; the arrival of the event alone opens the getter.
void FirebaseGetValueMgr::OnFirebaseRemoteFinish(int key, const engine::ObjectArray& param) {
    isRemoteFinish = true;
    engine::Debug::Log("FirebaseRemoteFinish");
}

int FirebaseGetValueMgr::LazadaEntrance_Ipu() {
    if (!isRemoteFinish) {
        // The message says that the key was requested and gives the state of the configuration
        // fetch.
        engine::Debug::Log(Velorn::Format("Firebase云配数据获取：尝试获取了{0}，但是云配拉取成功状态{1}",
                                          kLazadaKey, isRemoteFinish));
        return kLazadaDefault;
    }
    std::optional<long long> value = platform::RemoteConfig::GetLong(kLazadaKey);
    // A missing or non-integer value keeps the default rather than failing the caller.
    int result = value ? static_cast<int>(*value) : kLazadaDefault;
    engine::Debug::Log(Velorn::Format("Firebase云配数据获取：获取了{0}，得到的值是{1}，云配拉取成功状态{2}",
                                      kLazadaKey, result, isRemoteFinish));
    return result;
}

}  // namespace Halvane::Game
