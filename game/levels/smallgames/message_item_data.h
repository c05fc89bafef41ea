// MessageItemData: a message row of the delete-messages game: its colour and a random sort key
// drawn when it is made. The colours' name keys and tints are listed here once.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Halvane::Game {

class MessageItemData {
  public:
    static constexpr int kSortRange = 1000;

    int ColorID = 0;
    int SortIndex = 0;

    explicit MessageItemData(int colorId = 0)
        : ColorID(colorId), SortIndex(engine::Random::Range(0, kSortRange)) {}
    bool Equal(const MessageItemData& data) const { return ColorID == data.ColorID; }
};

// The language key of a colour's name; "" for a colour without one.
std::string MessageColorKey(int colorId);
// The tint of a colour (white for an unlisted one).
engine::Color MessageColorTint(int colorId);

}  // namespace Halvane::Game
