/*
 * Runs rounds of addition. Init draws and shows a pair, and each keypad event adds a digit and
 * compares the whole entry with the sum. A right entry starts ShowSuccessEffect, which blocks the
 * keypad for a moment and then either calls Init again or sends OnPassSmallGame.
 */
#include "game/levels/smallgames/clac_price_manager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/random.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/number_btn.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kRightShownSeconds = 1.0f;
constexpr engine::Color kRightGreen{0.25f, 0.80f, 0.35f, 1};

}  // namespace

void ClacPriceManager::Start() {
    Init();
    Keep(Velorn::Listen(EventID::OnClickNumberBtn,
                        Velorn::OnEvent(this, &ClacPriceManager::OnClickNumberBtnMethod)));
}

void ClacPriceManager::Init() {
    if (resultText) {
        resultText->text.clear();
        resultText->color = engine::Color::white();
    }
    numberA = engine::Random::Range(num_1_min, num_1_max);
    // The limit on redraws ends the loop even when every price in the range has been used; a
    // repeat is then accepted.
    for (int redraw = 0; redraw < kRepeatDraws && CheckSelectedNum(numberA); ++redraw)
        numberA = engine::Random::Range(num_1_min, num_1_max);
    aryNum_1.push_back(numberA);
    // Range leaves out its upper end, hence the + 1: with sumMax 60 and numberA 42, end is 19 and
    // numberB at most 18. num_2_max counts only when sumMax is 0.
    const int end = sumMax != 0 ? sumMax - numberA + 1 : num_2_max;
    numberB = engine::Random::Range(num_2_min, end);
    if (numberAText) numberAText->text = std::to_string(numberA);
    if (numberBText) numberBText->text = std::to_string(numberB);
}

bool ClacPriceManager::CheckSelectedNum(int num) const {
    return std::find(aryNum_1.begin(), aryNum_1.end(), num) != aryNum_1.end();
}

void ClacPriceManager::OnClickNumberBtnMethod(int, const engine::ObjectArray& param) {
    const int* number = engine::ArgAs<int>(param, 0);
    if (!number || m_IsCalcResult || !resultText) return;
    if (*number == NumberBtn::kClear) {
        resultText->text.clear();
        return;
    }
    // Digits join as text and are checked at each press: for a sum of 42, "4" shows red and "42"
    // green.
    resultText->text += std::to_string(*number);
    if (IsSuccess()) {
        resultText->color = kRightGreen;
        StartCoroutine(ShowSuccessEffect(), "ShowSuccessEffect");
    } else {
        resultText->color = engine::Color::red();
    }
}

bool ClacPriceManager::IsSuccess() const {
    int typed = 0;
    if (resultText) {
        const std::string& text = resultText->text;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        // An entry that is empty or too large for an int counts as 0. Leading zeros do no harm:
        // "042" is read as 42.
        if (error != std::errc() || end != text.data() + text.size()) typed = 0;
    }
    return typed == numberA + numberB;
}

engine::Routine ClacPriceManager::ShowSuccessEffect() {
    m_IsCalcResult = true;
    co_await engine::WaitForSeconds{kRightShownSeconds};
    if (resultText) resultText->color = engine::Color::white();
    m_IsCalcResult = false;
    // With a total of 3, counts 1 and 2 bring a new pair and count 3 wins.
    ++m_CurrentCalcCount;
    if (m_CurrentCalcCount < m_CalcTotalCount)
        Init();
    else
        Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
