/*
 * Gives the small-game scenes their names at run time, from one table that serves both the single
 * lookup and the full listing.
 */
#include "game/levels/scene_name_struct.h"

namespace Halvane::Game {
namespace {

// Values run from 0 to 16 without a gap, matching the enum, so a new scene needs a row here too.
constexpr Velorn::EnumMember kMembers[] = {
    {0, "Classification"},  {1, "AppOrder"},      {2, "ClacPrice"},   {3, "CloseClock"},
    {4, "CuttingSushi"},    {5, "DeleteMessage"}, {6, "FlyCutters"},  {7, "GuessAppName"},
    {8, "LoveBall"},        {9, "PhotoCharging"}, {10, "Photo"},      {11, "SortingBall"},
    {12, "UnlockGestures"}, {13, "WipePhone"},    {14, "PullThePin"}, {15, "WaterSortPuzzle"},
    {16, "LinkLine"},
};

}  // namespace

std::string_view EnumName(SceneNameStruct scene) {
    return Velorn::DenseEnumName(kMembers, static_cast<int>(scene));
}

std::span<const Velorn::EnumMember> EnumMembers(SceneNameStruct) {
    return kMembers;
}

}  // namespace Halvane::Game
