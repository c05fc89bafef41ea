/*
 * Forwards identity and byte conversion calls to the adapter that Init installs, which reaches
 * static methods of the Java main activity through JavaBridge. The adapter pointer is static and
 * null until Init, so each forwarding method checks it and answers with an empty or zero value
 * instead.
 */
#include "framework/sdk/account_mgr.h"

#include "engine/core/exceptions.h"
#include "engine/io/system_info.h"
#include "platform/android/app_java_classes.h"
#include "platform/android/java_bridge.h"

namespace Velorn {
namespace {

using platform::JavaBridge;

platform::JavaValue CallMainActivity(const std::string& method, platform::JavaArgs args) {
    return JavaBridge::CallStatic(platform::AppJavaClasses::MainActivity, method, args);
}

}  // namespace

std::string AndroidAccountAdapter::GetOpenUdid() {
    return JavaBridge::AsString(CallMainActivity("GetOpenUdid", {JavaBridge::CurrentActivity()}));
}

int AndroidAccountAdapter::GetSystemVersion() {
    return JavaBridge::AsInt(CallMainActivity("GetAndroidVersion", {}));
}

// Compression comes first and its Java result goes straight into the encryption call, without
// being converted to C++ bytes in between. Only the final value is unpacked.
std::vector<uint8_t> AndroidAccountAdapter::Encrypt(const std::string& _json) {
    platform::JavaObject activity = JavaBridge::CurrentActivity();
    platform::JavaValue packed = CallMainActivity("HttpCompress", {activity, _json});
    return JavaBridge::AsBytes(CallMainActivity("HttpEncrypt", {activity, packed}));
}

std::vector<uint8_t> AndroidAccountAdapter::Decrypt(const std::vector<uint8_t>& _data) {
    return JavaBridge::AsBytes(
        CallMainActivity("HttpDecrypt", {JavaBridge::CurrentActivity(), platform::JavaBytes{_data}}));
}

std::string DefauleAccountAdapter::GetOpenUdid() {
    return engine::SystemInfo::deviceUniqueIdentifier();
}

void AccountMgr::Init() {
    m_Adapter = std::make_shared<AndroidAccountAdapter>();
}

std::string AccountMgr::GetOpenUdid() {
    return m_Adapter ? m_Adapter->GetOpenUdid() : std::string();
}

int AccountMgr::GetSystemVersion() {
    return m_Adapter ? m_Adapter->GetSystemVersion() : 0;
}

std::vector<uint8_t> AccountMgr::Encrypt(const std::string& _json) {
    return m_Adapter ? m_Adapter->Encrypt(_json) : std::vector<uint8_t>();
}

std::vector<uint8_t> AccountMgr::Decrypt(const std::vector<uint8_t>& _data) {
    return m_Adapter ? m_Adapter->Decrypt(_data) : std::vector<uint8_t>();
}

// This and InitWithConfig exist because ISDKAdapter demands them, but both throw, so AccountMgr
// must not be handed to code that ranks or initialises adapters through that interface.
int AccountMgr::GetPriorityScore() {
    throw engine::NotImplementedException();
}

bool AccountMgr::InitWithConfig(SDKConfig*, SDKAdapterConfig*) {
    throw engine::NotImplementedException();
}

}  // namespace Velorn
