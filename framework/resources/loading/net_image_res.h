// NetImageRes: an image fetched from the address in its name ("NetImage:" + URL); its asset is the
// decoded texture, kept in memory while the resource is held.
#pragma once
#include <string>

#include "framework/resources/loading/url_fetch_res.h"

namespace Velorn {

class NetImageRes : public NetUrlRes {
  public:
    static constexpr const char* PREFIX_KEY = "NetImage:";

    static IResPtr Allocate(const std::string& name) { return AllocateNamed<NetImageRes>(name); }
    void Recycle2Cache() override { RecycleTo<NetImageRes>(); }

  protected:
    void LogNotDone(const std::string& address) const override;
    std::string TakeResult(engine::UrlFetchOperation& fetch) override;
};

}  // namespace Velorn
