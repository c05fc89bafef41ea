// NetTextRes: a text fetched from the address in its name ("NetText:" + URL), held as rawAsset (a
// std::string) while the resource is held; its asset stays null.
#pragma once
#include <string>

#include "framework/resources/loading/url_fetch_res.h"

namespace Velorn {

class NetTextRes : public NetUrlRes {
  public:
    static constexpr const char* PREFIX_KEY = "NetText:";

    static IResPtr Allocate(const std::string& name) { return AllocateNamed<NetTextRes>(name); }
    void Recycle2Cache() override { RecycleTo<NetTextRes>(); }

  protected:
    void LogNotDone(const std::string& address) const override;
    std::string TakeResult(engine::UrlFetchOperation& fetch) override;
};

}  // namespace Velorn
