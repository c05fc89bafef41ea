// FirebaseGetValueMgr: reads remote values once the remote-configuration service has delivered
// them. A plain singleton that nothing in the game creates.
#pragma once
#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class FirebaseGetValueMgr : public Velorn::TSingleton<FirebaseGetValueMgr> {
  public:
    // Listens for the service's completion.
    void Init();
    // 3 until the service has delivered; then its value of "LazadaEntrance_Ipu" (3 as well when it
    // has none or it is no integer).
    int LazadaEntrance_Ipu();
    bool IsRemoteFinish() const { return isRemoteFinish; }
    void IsRemoteFinish(bool value) { isRemoteFinish = value; }

  private:
    void OnFirebaseRemoteFinish(int key, const engine::ObjectArray& param);
    bool isRemoteFinish = false;
    // A second Init is refused by the bus and keeps the first listener.
    engine::ConnectionList m_Connections;
};

}  // namespace Halvane::Game
