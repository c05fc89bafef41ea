/*
 * Connects the purchase manager's success event to the game and offers the module to the type
 * registry by name. Init must run before any success is reported here; a success is only logged,
 * and adding diamonds is a separate call.
 */
#include "game/shell/modules/purchase_module.h"

#include <string>

#include "framework/core/events/event_connection.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/log/log.h"
#include "framework/purchase/purchase_mgr.h"
#include "framework/tables/td_purchase_table.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {

void PurchaseModule::Init() {
    // Listening starts before the manager does, so a success sent during its start is not missed.
    m_Connections.Add(Velorn::Listen(Velorn::SDKEventID::OnPurchaseSuccess,
                                     Velorn::OnEvent(this, &PurchaseModule::OnPurchaseSuccess)));
    Velorn::PurchaseMgr::S()->Init();
}

void PurchaseModule::OnPurchaseSuccess(int key, const engine::ObjectArray& args) {
    auto* row = engine::ArgAs<Velorn::TDPurchaseTable::RowPtr>(args, 0);
    // Two tests are needed: the argument may be absent or of another type, and a row pointer that
    // is present may itself be null.
    if (!row || !*row) {
        Velorn::Log::e("Iap success without its purchase row");
        return;
    }
    Velorn::Log::i("Iap " + std::string((*row)->id()) + " success");
}

void PurchaseModule::AddDiamondCount(int count) {
    // Without a player record the count is dropped silently.
    if (PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData()) record->AddDiamondNum(count);
}

const Velorn::TypeRegistry::TypeInfo* PurchaseModule::purchaseServiceType() {
    // Only a found type is kept. After a miss the pointer stays null, so the next call searches
    // again and can succeed once RegisterType has run.
    if (!m_PurchaseServiceType) {
        m_PurchaseServiceType = Velorn::TypeRegistry::FindByFullName(TYPE_NAME);
        if (!m_PurchaseServiceType) Velorn::Log::e("Not Find Type:{0}", TYPE_NAME);
    }
    return m_PurchaseServiceType;
}

void PurchaseModule::RegisterType() {
    // The one instance is the singleton's: the registry hands it out without owning it.
    Velorn::TypeRegistry::Register<PurchaseModule>(TYPE_NAME, [] {
        // The empty deleter matters: with the default one, the last shared pointer to go would
        // delete the singleton.
        return std::shared_ptr<PurchaseModule>(PurchaseModule::S(), [](PurchaseModule*) {});
    });
}

}  // namespace Halvane::Game
