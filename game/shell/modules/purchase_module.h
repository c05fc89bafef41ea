// PurchaseModule: the game's side of purchases: it reports each granted purchase and can add
// diamonds to the player record. A plain singleton that nothing in the game starts.
#pragma once
#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/modules/type_registry.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class PurchaseModule : public Velorn::TSingleton<PurchaseModule> {
  public:
    static constexpr const char* TYPE_NAME = "Halvane.Game.PurchaseModule";

    // Listens for granted purchases and starts the purchase manager.
    void Init();
    void AddDiamondCount(int count);
    // The registered type of this module, looked up once; nullptr with an error line when the
    // type registry does not have it.
    const Velorn::TypeRegistry::TypeInfo* purchaseServiceType();
    // Makes the module findable by its type name.
    static void RegisterType();

  private:
    void OnPurchaseSuccess(int key, const engine::ObjectArray& args);
    const Velorn::TypeRegistry::TypeInfo* m_PurchaseServiceType = nullptr;
    // A second Init is refused by the bus and keeps the first listener.
    engine::ConnectionList m_Connections;
};

}  // namespace Halvane::Game
