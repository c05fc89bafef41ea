// What the purchase manager tests share: the purchase table of two products, the recording analytics
// back end (made on the main thread, so that it tells whether every call came there), the SDK events of the purchase managers as they were heard (and on which thread), and a settle
// step that lets the store's thread and the main-thread queue run dry.
#pragma once
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/events/sdk_event_id.h"
#include "platform/store/store_fake.h"
#include "support/panel_fixture.h"
#include "support/recording_analytics.h"

namespace purchase_testing {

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
    // The "pass_time" of the last event that had one as a value (-1 when none had).
    float LastPassTime() const;

    std::shared_ptr<testing_support::RecordingAdapter> analytics;
    std::vector<HeardEvent> heard;
    std::thread::id mainThread;
};

}  // namespace purchase_testing
