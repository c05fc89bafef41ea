/*
 * Turns an ad type into its name for text output.
 */
#include "game/shell/ads/ad_type.h"

namespace Halvane::Game {

std::string_view EnumName(AdType type) {
    // Indexed by enum value, so the order must follow AdType: Supply = 3 picks the fourth name.
    static constexpr std::string_view names[] = {"PowerUp",      "SummonGiant",   "SummonReinforcements",
                                                 "Supply",       "SummonPowerUp", "AutoDoubleSummon",
                                                 "DoubleIncome", "InstantCoin"};
    auto index = static_cast<size_t>(type);
    // A negative value becomes a huge size_t and so also yields the empty view.
    return index < std::size(names) ? names[index] : std::string_view();
}

}  // namespace Halvane::Game
