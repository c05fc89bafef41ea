// SceneNameStruct: the small-game scenes; a member's name is the name its scene is registered and
// loaded under.
#pragma once
#include <span>
#include <string_view>

#include "framework/tables/td_const_table.h"

namespace Halvane::Game {

enum class SceneNameStruct : int {
    Classification = 0,
    AppOrder = 1,
    ClacPrice = 2,
    CloseClock = 3,
    CuttingSushi = 4,
    DeleteMessage = 5,
    FlyCutters = 6,
    GuessAppName = 7,
    LoveBall = 8,
    PhotoCharging = 9,
    Photo = 10,
    SortingBall = 11,
    UnlockGestures = 12,
    WipePhone = 13,
    PullThePin = 14,
    WaterSortPuzzle = 15,
    LinkLine = 16,
};

// The member's name; "" for a value outside the list.
std::string_view EnumName(SceneNameStruct scene);
// Every member with its value, in ascending order.
std::span<const Velorn::EnumMember> EnumMembers(SceneNameStruct);

}  // namespace Halvane::Game
