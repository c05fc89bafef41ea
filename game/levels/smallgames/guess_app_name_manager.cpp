/*
 * Asks the player to match an app icon to one of two names, turn after turn. Init prepares a turn:
 * it reads the table, narrows it to the scene's own apps if there are any, and draws a right and a
 * wrong name. OnAnswer then compares the tapped text with m_CurrentAppName; a wrong tap only
 * flashes and shakes, while a right one goes through PassOne, whose delayed callback checks for
 * the win and calls Init again. AppNames lasts across turns and holds back repeats.
 */
#include "game/levels/smallgames/guess_app_name_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "game/shell/ids/event_id.h"
#include "game/tables/td_guessname_table.h"

namespace Halvane::Game {
namespace {

constexpr float kPassPopSeconds = 0.3f;
// Counted from the start of the pop, so the mark stands at full size for 0.7 seconds.
constexpr float kPassShownSeconds = 1.0f;
constexpr float kErrorSeconds = 1.0f;

// The upper bound is excluded, so a count of 3 gives 0, 1 or 2; the count must be above zero.
int Draw(size_t count) {
    return engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace

void GuessAppNameManager::Start() {
    Init();
    // The handlers are attached here and not in Init, which runs every turn and would add them
    // again each time.
    for (auto [button, label] :
         {std::pair{m_FirstBtn, m_FirstBtnText}, std::pair{m_SecondBtn, m_SecondBtnText}}) {
        if (!button) continue;
        engine::Button* b = button.get();
        engine::Text* t = label.get();
        button->onClick += engine::Delegate<void()>::Guarded(this, [this, b, t] { OnAnswer(b, t); });
    }
}

std::shared_ptr<engine::Sprite> GuessAppNameManager::LoadSpriteByName(const std::string& texName) {
    auto loaded = engine::Resources::Load<engine::Sprite>("AppIconTex/" + texName);
    if (!loaded || !loaded->texture()) return nullptr;
    const std::shared_ptr<engine::Texture>& texture = loaded->texture();
    // A fresh sprite over the whole texture with a central pivot, whatever part and pivot the
    // loaded one had.
    return std::make_shared<engine::Sprite>(
        texName, texture,
        engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2{0.5f, 0.5f});
}

void GuessAppNameManager::Init() {
    // Unset means that the scene names no apps of its own and the whole table is in play; the
    // first entry for this scene wins.
    CurDeterminedAppName.reset();
    for (const DeterminedAppNameData& data : DeterminedAppName) {
        if (data.sceneAppIndex == ScenesIndex) {
            CurDeterminedAppName = data.DeterminedAppName;
            break;
        }
    }
    m_AppNameList.clear();
    m_AppIconList.clear();
    for (const auto& row : *TDGuessnameTable::dataList()) {
        m_AppNameList.emplace_back(row->name());
        // Pushed even when null: the two lists must stay parallel, so that one position means the
        // same app in both.
        m_AppIconList.push_back(LoadSpriteByName(std::string(row->icon())));
    }
    // The turn's own lists, again parallel. From here on indices count within them, not within the
    // table: with positions 4 and 7 chosen, index 1 is table row 7.
    std::vector<std::string> names;
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    if (CurDeterminedAppName) {
        for (int position : *CurDeterminedAppName) {
            // A position outside the table is a scene mistake: it offers no app.
            if (position < 0 || position >= static_cast<int>(m_AppNameList.size())) {
                Velorn::Log::e("GuessAppName: no table row at position {0}", position);
                continue;
            }
            names.push_back(m_AppNameList[static_cast<size_t>(position)]);
            icons.push_back(m_AppIconList[static_cast<size_t>(position)]);
        }
    } else {
        names = m_AppNameList;
        icons = m_AppIconList;
    }
    if (names.empty()) {
        Velorn::Log::e("GuessAppName: no apps to ask about");
        // Drawing from an empty list is impossible, so the buttons and the icon stay as they were.
        return;
    }
    const int index = DrawRightAnswer(icons);
    const std::string& right = names[static_cast<size_t>(index)];
    std::vector<std::string> others = names;
    // Taken out by position, so the wrong name is drawn from the other entries only.
    others.erase(others.begin() + index);
    // A single app leaves the other button without a name.
    const std::string wrong =
        others.empty() ? std::string() : others[static_cast<size_t>(Draw(others.size()))];
    m_CurrentAppName = right;
    if (m_AppIconImg) m_AppIconImg->sprite = icons[static_cast<size_t>(index)];
    // Gives 0 or 1, so the right name is as likely on either button.
    const bool rightSecond = engine::Random::Range(0, 2) == 1;
    if (m_FirstBtnText) m_FirstBtnText->text = rightSecond ? wrong : right;
    if (m_SecondBtnText) m_SecondBtnText->text = rightSecond ? right : wrong;
}

// Expects a non-empty list, which Init has made sure of. AppNames holds the indices drawn in
// earlier turns.
int GuessAppNameManager::DrawRightAnswer(const std::vector<std::shared_ptr<engine::Sprite>>& icons) {
    auto asked = [this](int i) { return std::find(AppNames.begin(), AppNames.end(), i) != AppNames.end(); };
    int index = Draw(icons.size());
    // The number of redraws is limited, so once every app has been asked a repeat is accepted
    // instead of looping for ever.
    for (int redraw = 0; redraw < kRepeatDraws && asked(index); ++redraw)
        index = Draw(icons.size());
    AppNames.push_back(index);
    Velorn::Log::i("GuessAppName: app {0}", index);
    for (int redraw = 0; redraw < kMissingIconDraws && !icons[static_cast<size_t>(index)]; ++redraw)
        index = Draw(icons.size());
    if (icons[static_cast<size_t>(index)]) return index;
    // Drawing keeps missing: the next app that has an icon, so that the turn always ends.
    Velorn::Log::e("GuessAppName: app {0} has no icon", index);
    // Walks round the list once: with 5 icons and index 3 it tries 4, 0, 1 and 2.
    for (size_t step = 1; step < icons.size(); ++step) {
        size_t next = (static_cast<size_t>(index) + step) % icons.size();
        if (icons[next]) return static_cast<int>(next);
    }
    // No entry has an icon; the turn then goes ahead with an empty picture.
    return index;
}

void GuessAppNameManager::OnAnswer(engine::Button* button, engine::Text* label) {
    // The text on the button is the answer itself, so whatever changes a label must keep it equal
    // to the table's name.
    if (label && label->text == m_CurrentAppName) {
        PassOne(button);
        return;
    }
    if (label) StartCoroutine(ShowError(label), "ShowError");
}

void GuessAppNameManager::PassOne(engine::Button* button) {
    ++m_GuessCurrentCount;
    // A second tap on the right button while the mark shows would count the same answer twice.
    button->interactable(false);
    if (!passImag) return;
    passImag->gameObject()->SetActive(true);
    engine::Transform* mark = passImag->transform();
    mark->localScale({0, 0, 0});
    auto sequence = engine::tween::NewSequence();
    sequence->Append(
        engine::tween::Scale(mark, 1.0f, kPassPopSeconds)->SetEase(engine::tween::Ease::OutBack));
    sequence->InsertCallback(kPassShownSeconds, engine::Delegate<void()>::Guarded(this, [this] {
                                 // The win is checked before the next turn is drawn, and the
                                 // buttons come back only after Init has set the new names, so no
                                 // tap can meet the old question.
                                 CheckWinOrLose();
                                 Init();
                                 if (m_FirstBtn) m_FirstBtn->interactable(true);
                                 if (m_SecondBtn) m_SecondBtn->interactable(true);
                                 if (passImag) passImag->gameObject()->SetActive(false);
                             }));
    // Ties the sequence to this component as its target.
    sequence->SetTarget(this);
}

engine::Routine GuessAppNameManager::ShowError(engine::Text* label) {
    // The label may be gone when the wait ends, so this reference is tested afterwards; the raw
    // pointer is used only before the wait.
    engine::Ref<engine::Text> flashed(label);
    label->color = engine::Color::red();
    if (m_AppIconImg)
        m_IconShake.Play(engine::tween::ShakePosition(m_AppIconImg->transform(), kErrorSeconds, {10, 10, 10},
                                                      15, 90, true));
    co_await engine::WaitForSeconds{kErrorSeconds};
    // White is taken as the label's normal colour; the colour it had before is not remembered.
    if (flashed) flashed->color = engine::Color::white();
}

void GuessAppNameManager::CheckWinOrLose() {
    // "At least" also covers a total of zero or less, which is met by the first right answer.
    if (m_GuessCurrentCount >= m_GuessTotalCount) Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
