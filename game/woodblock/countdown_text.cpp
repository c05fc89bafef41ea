/*
 * Turns a number of seconds into two text fields, writing both or neither.
 */
#include "game/woodblock/countdown_text.h"

#include <string>

namespace Halvane::Game {

namespace {

std::string Padded(int value, bool padded) {
    return (padded ? "0" : "") + std::to_string(value);
}

}  // namespace

void ShowCountdown(const CountdownTexts& texts, int seconds) {
    engine::Text* minutes = texts[0].get();
    engine::Text* rest = texts[1].get();
    if (!minutes || !rest) return;
    if (seconds <= 0) {
        minutes->text = "00";
        rest->text = "00";
        return;
    }
    // 599 seconds give "09" and "59", 600 give "10" and "00". There is no hour part, so 6000 read
    // "100" and "00".
    minutes->text = Padded(seconds / 60, seconds < 600);
    rest->text = Padded(seconds % 60, seconds % 60 < 10);
}

}  // namespace Halvane::Game
