/*
 * Gives each group of icons an app and scatters the icons over the cells. RandomIcon has to run
 * before Init, because it finds the icons as children of their groups and Init moves them out into
 * the cells. After that each OnMoveItemSuccess event asks every row whether it matches, and the
 * game is passed when none objects.
 */
#include "game/levels/smallgames/classification_manager.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "game/levels/smallgames/guess_app_name_manager.h"
#include "game/shell/ids/event_id.h"
#include "game/tables/td_guessname_table.h"

namespace Halvane::Game {

void ClassificationManager::Start() {
    Keep(Velorn::Listen(EventID::OnMoveItemSuccess,
                        Velorn::OnEvent(this, &ClassificationManager::OnMoveItemSuccessMethod)));
    RandomIcon();
    Init();
}

std::shared_ptr<engine::Sprite> ClassificationManager::LoadSpriteByName(const std::string& texName) {
    return GuessAppNameManager::LoadSpriteByName(texName);
}

void ClassificationManager::RandomIcon() {
    sprite.clear();
    // Sprites are kept in table order, so the numbers in ImgIndex are positions in this list.
    for (const auto& row : *TDGuessnameTable::dataList())
        sprite.push_back(LoadSpriteByName(std::string(row->icon())));
    // Without this return the draw would have an empty range and the lookup below no sprite to
    // read.
    if (sprite.empty()) {
        Velorn::Log::e("Classification: the app table is empty");
        return;
    }
    DrawKinds();
    for (size_t kind = 0; kind < iconGroups.size() && kind < ImgIndex.size(); ++kind) {
        if (!iconGroups[kind]) continue;
        engine::Transform* group = iconGroups[kind]->transform();
        for (int i = 0; i < group->childCount(); ++i) {
            if (auto* image = group->GetChild(i)->gameObject()->GetComponent<engine::Image>())
                image->sprite = sprite[static_cast<size_t>(ImgIndex[kind])];
        }
    }
}

void ClassificationManager::DrawKinds() {
    auto fill = [this] {
        for (int& index : ImgIndex) {
            index = engine::Random::Range(0, static_cast<int>(sprite.size()));
            Velorn::Log::i("Classification: app {0}", index);
        }
    };
    fill();
    // Must come before the loop below, which could never end with fewer than three rows to choose
    // from.
    if (sprite.size() < ImgIndex.size()) {
        // Three different apps cannot be drawn: the kinds stay told apart by their names.
        Velorn::Log::e("Classification: {0} apps in the table, fewer than three",
                       static_cast<int>(sprite.size()));
        return;
    }
    // One clash throws out all three numbers: {4, 4, 1} is drawn afresh as a whole. With just
    // three rows, 6 of the 27 possible draws pass.
    while (ImgIndex[0] == ImgIndex[1] || ImgIndex[0] == ImgIndex[2] || ImgIndex[1] == ImgIndex[2])
        fill();
}

void ClassificationManager::Init() {
    std::vector<engine::GameObject*> cells;
    for (const engine::Ref<GroupManager>& row : groupManager) {
        if (!row) continue;
        engine::Transform* t = row->transform();
        for (int i = 0; i < t->childCount(); ++i)
            cells.push_back(t->GetChild(i)->gameObject());
    }
    // Each turn uses up one icon and one cell, so no cell gets two icons. With 12 icons and 16
    // cells, 4 cells stay empty. The icon list is used up too, so a second call would move
    // nothing.
    while (!appIconList.empty() && !cells.empty()) {
        const int place = engine::Random::Range(0, static_cast<int>(cells.size()));
        if (DragAPPIcon* icon = appIconList.front().get()) {
            icon->transform()->SetParent(cells[static_cast<size_t>(place)]->transform(), true);
            // The reparenting keeps the world position, so the icon is then put at its cell's
            // anchor explicitly.
            if (auto* rect = engine::AsRectTransform(icon->gameObject())) rect->anchoredPosition({0, 0});
        }
        appIconList.erase(appIconList.begin());
        cells.erase(cells.begin() + place);
    }
}

void ClassificationManager::OnMoveItemSuccessMethod(int, const engine::ObjectArray&) {
    if (!IsSuccess()) return;
    Velorn::Log::e("success");
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

bool ClassificationManager::IsSuccess() const {
    for (const engine::Ref<GroupManager>& row : groupManager) {
        // A null row is passed over and does not hold back the win.
        if (row && !row->IsMatching()) return false;
    }
    return true;
}

}  // namespace Halvane::Game
