// What the purchase manager tests share: the purchase table of two products, an analytics back end
// that writes each call down as a line ("CustomEvent PurchaseRequest no_ads", "Pay 3 1",
// "CustomEventDic s_payment {value=4.99,...}") together with whether it came on the main thread,
// the SDK events of the purchase managers as they were heard (and on which thread), and a settle
// step that lets the store's thread and the main-thread queue run dry.
#pragma once
#include <any>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/sdk_event_id.h"
#include "framework/sdk/i_data_analysis_adapter.h"
#include "platform/store/store_fake.h"
#include "support/panel_fixture.h"

namespace purchase_testing {

class AnalyticsLines : public Velorn::IDataAnalysisAdapter {
  public:
    explicit AnalyticsLines(std::thread::id mainThread) : m_MainThread(mainThread) {}
    std::string Platform() const override { return "recorder"; }
    void CustomEvent(const std::string& id, const std::any& label) override;
    void CustomEventDic(const std::string& id, const Velorn::EventParams& dic) override;
    void CustomEventDic(const std::string& id, const Velorn::EventObjectParams& dic) override;
    void Pay(double cash, double coin) override;

    // The lines that start with `prefix`.
    std::vector<std::string> With(const std::string& prefix) const;
    // The "pass_time" of the last dictionary event that had one (-1 when none had).
    float LastPassTime() const { return m_LastPassTime; }
    std::vector<std::string> lines;
    bool allOnMainThread = true;

  private:
    void Add(std::string line);
    std::thread::id m_MainThread;
    float m_LastPassTime = -1;
};

// The line with its "pass_time" value written as T.
std::string MaskPassTime(const std::string& line);

struct HeardEvent {
    int id = 0;
    engine::ObjectArray args;
    bool onMainThread = false;
};

class PurchaseTest : public testing_support::PanelTest {
  protected:
    void SetUp() override;
    // A fresh world for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    // The purchase table: "no_ads" (non-consumable, price 3, 1 item) and "coins_small"
    // (consumable, price 1, 500 items), or the given rows (Id, ProductType, Price, ItemNum).
    static void LoadPurchaseTable(const std::vector<std::vector<std::string>>& rows = {
                                      {"no_ads", "1", "3", "1"}, {"coins_small", "0", "1", "500"}});
    // Runs the store's thread and the frames until both are idle.
    static void Settle();
    // The events heard with that id.
    std::vector<HeardEvent> Heard(Velorn::SDKEventID id) const;
    // The product of the purchase-success or restore event at that index of its payload.
    static platform::ProductPtr ProductOf(const HeardEvent& event, size_t index);
    // The products (events) of one kind of call that the store received, in order.
    static std::vector<std::string> StoreCalls(const std::string& call);
    // The toast texts shown now.
    static std::vector<std::string> Toasts();

    std::shared_ptr<AnalyticsLines> analytics;
    std::vector<HeardEvent> heard;
    std::thread::id mainThread;
};

}  // namespace purchase_testing
