#include "game/woodblock/main_chest_btn.h"

#include <string>

namespace {

// Two digits below the threshold, as many as needed from it.
std::string Padded(int value, int twoDigitsFrom) {
    return (value < twoDigitsFrom ? "0" : "") + std::to_string(value);
}

}  // namespace

void MainChestBtn::Init() {}

void MainChestBtn::SetLeftTime(int time) {
    engine::Text* minutes = m_TimeText[0].get();
    engine::Text* seconds = m_TimeText[1].get();
    if (!minutes || !seconds) return;
    if (time <= 0) {
        minutes->text = "00";
        seconds->text = "00";
        return;
    }
    minutes->text = Padded(time / 60, 10);
    seconds->text = Padded(time % 60, 10);
}
