// AdTimeControl: the timing table of the two pop-ad positions (1 and 2): the next cool-down, its
// limits and the cool-down used after the first, in seconds. A plain singleton.
#pragma once
#include <map>

#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class AdTimeControl : public Velorn::TSingleton<AdTimeControl> {
  public:
    void OnSingletonInit() override;
    void StartPopAd();
    void StartPostion1Ad();
    void StartPostion2Ad();
    // Positions 1 and 2 only: lengthens the position's later cool-down within its limits and wakes
    // its pop ad.
    void AddPositionTime(int position, int seconds);

    static inline std::map<int, int> m_AdTimeDic;
    static inline std::map<int, int> m_AdTimeDiclimitMax;
    static inline std::map<int, int> m_AdTimeDiclimitMin;
    static inline std::map<int, int> m_AdTimeDicStart;

    int ShowPopTime = 30;
    int _1PostionID = 1;
    int _2PostionID = 1;
};

}  // namespace Halvane::Game
