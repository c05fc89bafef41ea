// AccountMgr: device identity for analytics, a plain singleton over a platform account adapter set
// by Init (at the first permission answer) and kept for the process. Before Init the open UDID
// reads as empty and the other reads as nothing. The adapter's Java helpers keep their keys on
// the Java side; nothing here holds key material.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "framework/sdk/abstract_sdk_adapter.h"

namespace Velorn {

class IAccountAdapter {
  public:
    virtual ~IAccountAdapter() = default;
    virtual std::string GetOpenUdid() = 0;
    virtual int GetSystemVersion() = 0;
    // Empty for none.
    virtual std::vector<uint8_t> Encrypt(const std::string& _json) = 0;
    virtual std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& _data) = 0;
};

// Through the game's main activity; its Java errors reach the caller.
class AndroidAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
  public:
    std::string GetOpenUdid() override;
    int GetSystemVersion() override;
    std::vector<uint8_t> Encrypt(const std::string& _json) override;
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& _data) override;
};

class IOSAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
  public:
    std::string GetOpenUdid() override { return "openudid"; }
    int GetSystemVersion() override { return 0; }
    std::vector<uint8_t> Encrypt(const std::string&) override { return {}; }
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>&) override { return {}; }
};

class DefauleAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
  public:
    std::string GetOpenUdid() override;
    int GetSystemVersion() override { return 30; }
    std::vector<uint8_t> Encrypt(const std::string&) override { return {}; }
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>&) override { return {}; }
};

class AccountMgr : public TSingleton<AccountMgr>, public ISDKAdapter {
  public:
    void Init();
    std::string GetOpenUdid();
    int GetSystemVersion();
    std::vector<uint8_t> Encrypt(const std::string& _json);
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& _data);
    int GetPriorityScore() override;
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    static inline std::shared_ptr<IAccountAdapter> m_Adapter;
};

}  // namespace Velorn
