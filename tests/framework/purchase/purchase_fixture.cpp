/*
 * Implements the fixture shared by the purchase manager tests: it sets up recording analytics and
 * a product table, listens to the SDK events, and offers queries over what was recorded. SetUp
 * prepares all of this before a test touches a manager. Settle then moves work between the store's
 * thread and the main thread, after which Heard, StoreCalls, LastPassTime and Toasts read the
 * results.
 */
#include "purchase_fixture.h"

#include <regex>

#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/ui/float_message_item.h"
#include "framework/ui/float_message_panel.h"
#include "platform/analytics/sdk_call_log.h"

namespace purchase_testing {
// Replaces everything up to the next comma or closing brace, so "{pass_time=3.02,product_id=gems}"
// becomes "{pass_time=T,product_id=gems}" and the rest of the line stays comparable.
std::string MaskPassTime(const std::string& line) {
    return std::regex_replace(line, std::regex("pass_time=[^,}]*"), "pass_time=T");
}

void PurchaseTest::SetUp() {
    PanelTest::SetUp();
    // Restart runs SetUp again on the same object, so the thread id is taken anew and the events
    // of the previous case are dropped here, before the handlers are registered.
    mainThread = std::this_thread::get_id();
    heard.clear();
    analytics = std::make_shared<testing_support::RecordingAdapter>();
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
    LoadPurchaseTable();
    for (Velorn::SDKEventID id :
         {Velorn::SDKEventID::OnPurchaseInitSuccess, Velorn::SDKEventID::OnPurchaseSuccess,
          Velorn::SDKEventID::OnPurchaseProgressing, Velorn::SDKEventID::OnPurchaseRestore}) {
        Velorn::EventSystem::S()->Register(
            id, Velorn::OnEvent([this](int key, const engine::ObjectArray& args) {
                // The thread is compared while the event is being raised, since afterwards nothing
                // would tell which thread it came from.
                heard.push_back({key, args, std::this_thread::get_id() == mainThread});
            }));
    }
}

// Each row needs four entries. The store keys are derived from the id: no_ads gets ios.no_ads and
// android.no_ads. With no rows only the header lines are parsed, which gives a table without
// products.
void PurchaseTest::LoadPurchaseTable(const std::vector<std::vector<std::string>>& rows) {
    std::string text =
        "ID\tKind\tPrice\tAmount\tiOS\tAndroid\nstring\tint\tint\tint\tstring\tstring\n"
        "Id\tProductType\tPrice\tItemNum\tIOSKey\tAndroidKey\n";
    for (const std::vector<std::string>& row : rows)
        text += row[0] + "\t" + row[1] + "\t" + row[2] + "\t" + row[3] + "\tios." + row[0] + "\tandroid." +
                row[0] + "\n";
    Velorn::TDPurchaseTable::Parse(text);
}

// Waiting first lets the store's thread queue its answer, and the frame then handles it. Handling
// may send the store a new request, such as a confirmation, hence the repetition. The count is
// fixed at four rounds, so a longer chain of hand-overs would need more.
void PurchaseTest::Settle() {
    for (int i = 0; i < 4; ++i) {
        platform::StoreFake::WaitIdle();
        Step();
    }
}

std::vector<HeardEvent> PurchaseTest::Heard(Velorn::SDKEventID id) const {
    std::vector<HeardEvent> out;
    for (const HeardEvent& e : heard)
        if (e.id == static_cast<int>(id)) out.push_back(e);
    return out;
}

// Returns null when the payload has no product at that index. The index differs by manager:
// PurchaseMgr puts the table row at 0 and the product at 1, while PavixIapMgr puts the product at
// 0.
platform::ProductPtr PurchaseTest::ProductOf(const HeardEvent& event, size_t index) {
    const platform::ProductPtr* product = engine::ArgAs<platform::ProductPtr>(event.args, index);
    return product ? *product : nullptr;
}

// Matches on the kind of call and returns the event field, which for purchase and confirmation
// calls holds the product id.
std::vector<std::string> PurchaseTest::StoreCalls(const std::string& call) {
    std::vector<std::string> out;
    for (const platform::SdkCall& c : platform::SdkCallLog::Calls(platform::StoreClient::BackEnd))
        if (c.call == call) out.push_back(c.event);
    return out;
}

// Searches from the newest event backwards. The pointer form of any_cast yields null for another
// type instead of throwing, so a pass_time not stored as a float is passed over.
float PurchaseTest::LastPassTime() const {
    for (auto event = analytics->sent.rbegin(); event != analytics->sent.rend(); ++event)
        for (const auto& [key, value] : event->values)
            if (const float* seconds = std::any_cast<float>(&value); seconds && key == "pass_time") return *seconds;
    return -1;
}

std::vector<std::string> PurchaseTest::Toasts() {
    std::vector<std::string> out;
    auto* panel =
        dynamic_cast<Velorn::FloatMessagePanel*>(Mgr()->FindPanel(Velorn::EngineUI::FloatMessagePanel));
    engine::Transform* root = panel ? panel->m_Root.get() : nullptr;
    // With no message panel open there is no root, and the answer is an empty list.
    if (!root) return out;
    for (size_t i = 0; i < root->gameObject()->childCount(); ++i) {
        engine::GameObject* item = root->gameObject()->GetChild(i);
        // An item that has been destroyed or switched off can still be among the children, but it
        // no longer counts as shown.
        if (item->IsDestroyed() || !item->activeSelf()) continue;
        if (auto* message = item->GetComponent<Velorn::FloatMessageItem>())
            out.push_back(message->m_Text->text);
    }
    return out;
}

}  // namespace purchase_testing
