/*
 * Both lookups go through one bounds-checked search of a single table, and each supplies its own
 * fallback when the search finds no row.
 */
#include "game/levels/smallgames/message_item_data.h"

namespace Halvane::Game {
namespace {

struct MessageColor {
    const char* key;
    engine::Color tint;
};

// A colour id is the row's position, so moving a row changes what ids mean: 0 is red, 3 yellow,
// while 4 or -1 has no row.
const MessageColor kColors[] = {
    {"Color_Red", {239 / 255.0f, 82 / 255.0f, 56 / 255.0f, 1}},
    {"Color_Green", {107 / 255.0f, 208 / 255.0f, 100 / 255.0f, 1}},
    {"Color_Blue", {64 / 255.0f, 174 / 255.0f, 232 / 255.0f, 1}},
    {"", engine::Color::yellow()},
};

const MessageColor* Find(int colorId) {
    return colorId >= 0 && colorId < static_cast<int>(std::size(kColors)) ? &kColors[colorId] : nullptr;
}

}  // namespace

std::string MessageColorKey(int colorId) {
    const MessageColor* c = Find(colorId);
    return c ? c->key : "";
}

engine::Color MessageColorTint(int colorId) {
    const MessageColor* c = Find(colorId);
    return c ? c->tint : engine::Color::white();
}

}  // namespace Halvane::Game
