// The platform's review handlers. RateHandler asks for nothing; RateHandler_Android (the one in
// use) opens the framework's rate panel and sends the player to the app's store page through the
// social manager; RateHandler_Editor opens the same panel and has no store page. Main thread only.
#pragma once

namespace Velorn::Plugin {

class RateHandler {
  public:
    virtual ~RateHandler() = default;
    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() { return false; }
};

class RateHandler_Android : public RateHandler {
  public:
    // The rate panel on the Top layer, without a callback or arguments.
    void RequestReview() override;
    void OpenRatingPage() override;
};

class RateHandler_Editor : public RateHandler {
  public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

}  // namespace Velorn::Plugin
