/*
 * Builds the list of rows for a randomly drawn colour, then judges each deletion that the event
 * system reports. Start draws the colour, sends the title and creates the rows, and only then
 * measures the list. From there on control comes through OnDeleteMessageItemCallBack, which counts
 * right rows towards CollectCount or starts the loss, and then fits the list's height again.
 * m_CurrentNeedDeleteData is the shared state: title, rows and judgement all refer to it.
 */
#include "game/levels/smallgames/delete_message_mgr.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/format/string_format.h"
#include "framework/features/custom_vibration.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/smallgames/message_item.h"
#include "game/shell/ids/define.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kTipPopSeconds = 0.5f;
// Counted from the start of the pop, so the full-sized tip stands for half a second before the
// reload.
constexpr float kReloadAfterSeconds = 1.0f;

}  // namespace

void DeleteMessageMgr::Awake() {
    // Replaces the base's creation: no variant and no waiting for the start.
    if (m_Content) m_ContentLayout = m_Content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    Keep(Velorn::Listen(EventID::OnDeleteMessageItem,
                        Velorn::OnEvent(this, &DeleteMessageMgr::OnDeleteMessageItemCallBack)));
}

void DeleteMessageMgr::Start() {
    // The rows must exist before the height is summed from them.
    Init();
    UpdateContentHeight(true);
}

std::string DeleteMessageMgr::GetColorNameByColorId(int ColorID) {
    const std::string key = MessageColorKey(ColorID);
    return key.empty() ? std::string() : Velorn::TDLanguageTable::Get(key);
}

void DeleteMessageMgr::Init() {
    // At least one colour keeps the random range from being empty; the upper bound is excluded, so
    // 3 colours give ids 0 to 2.
    const int colours = std::max(1, MessageItemColorTotalCount);
    m_CurrentNeedDeleteData = MessageItemData(engine::Random::Range(0, colours));
    Velorn::EventSystem::S()->Send(
        EventID::OnUpdateSmallGameTitleName,
        engine::ObjectArray{Velorn::FormatObjects(
            Velorn::TDLanguageTable::Get("DeletePanel_Delete"),
            engine::ObjectArray{GetColorNameByColorId(m_CurrentNeedDeleteData.ColorID)})});
    // With 3 colours and 1 asked for, this holds 0 and 2, so a filler row can never add to the
    // rows to delete.
    std::vector<int> others;
    for (int id = 0; id < colours; ++id) {
        if (id != m_CurrentNeedDeleteData.ColorID) others.push_back(id);
    }
    std::vector<MessageItemData> rows;
    for (int i = 0; i < MessageItemCount; ++i) {
        // The first CollectCount rows take the asked colour. With 8 rows and 4 to collect, rows 0
        // to 3 are asked and 4 to 7 are fillers. CollectCount must not exceed MessageItemCount, or
        // there are too few rows to win.
        if (i < CollectCount) {
            rows.emplace_back(m_CurrentNeedDeleteData.ColorID);
        } else if (!others.empty()) {
            rows.emplace_back(
                others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]);
        }
        // With one colour in play there is no other to pick: the list holds only the asked rows.
    }
    // Until here the asked rows stand together in front; SortIndex decides the order shown, and
    // rows with equal indices keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const MessageItemData& a, const MessageItemData& b) {
        return a.SortIndex < b.SortIndex;
    });
    // Puts the first matching row at the top by trading places with the row there; the rest stay
    // as sorted.
    auto asked = std::find_if(rows.begin(), rows.end(),
                              [this](const MessageItemData& r) { return r.Equal(m_CurrentNeedDeleteData); });
    if (asked != rows.end()) std::iter_swap(rows.begin(), asked);
    for (const MessageItemData& data : rows) {
        engine::GameObject* row =
            engine::GameObject::Instantiate("MessageItem", messageItemTemplate, messgeItemParent.get());
        if (auto* item = row->GetComponent<MessageItem>()) item->Init(data, this);
    }
}

void DeleteMessageMgr::UpdateContentHeight(bool isInit) {
    if (!m_Content) return;
    engine::Transform* content = m_Content.get();
    // On a deletion the leaving row still counts as a child, so one is taken off. The sum covers
    // the first n children whichever row leaves, which is right as long as the rows are equally
    // high: 8 children of 120 leave 7 * 120 = 840, before gaps and padding.
    const int n = content->childCount() - (isInit ? 0 : 1);
    float height = 0;
    for (int i = 0; i < n; ++i) {
        if (auto* child = engine::AsRectTransform(content->GetChild(i))) height += child->rect().height;
    }
    if (m_ContentLayout) {
        // There is one gap fewer than rows; the lower bound of 0 keeps an empty list from getting
        // a negative gap.
        height += m_ContentLayout->spacing * static_cast<float>(std::max(0, n - 1)) +
                  static_cast<float>(m_ContentLayout->padding.top + m_ContentLayout->padding.bottom);
    }
    m_Content->sizeDelta({m_Content->sizeDelta().x, height});
}

void DeleteMessageMgr::OnDeleteMessageItemCallBack(int, const engine::ObjectArray& param) {
    if (const auto* deleted = engine::ArgAs<MessageItemData>(param, 0)) {
        if (deleted->Equal(m_CurrentNeedDeleteData)) {
            // Equality, not "at least", sends the win once, even if more matching rows were to go.
            if (++m_CurrentCollectCount == CollectCount)
                Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
        } else {
            LoseAndReload();
        }
    }
    UpdateContentHeight(false);
}

void DeleteMessageMgr::LoseAndReload() {
    if (!failureTipsBtn) return;
    engine::Transform* tip = failureTipsBtn->transform();
    failureTipsBtn->gameObject()->SetActive(true);
    tip->localScale({0, 0, 0});
    auto sequence = engine::tween::NewSequence();
    sequence->Append(engine::tween::Scale(tip, 1.0f, kTipPopSeconds)->SetEase(engine::tween::Ease::OutBack));
    // Inserted at a fixed time of the sequence, not appended, so the length of the pop does not
    // delay it.
    sequence->InsertCallback(
        kReloadAfterSeconds, engine::Delegate<void()>::Guarded(this, [] {
            Velorn::CustomVibration::Vibrate();
            const std::string scene = Define::SceneName_DeleteMessage;
            std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(scene);
            // Holds only a copy of the scene's name: the manager goes with the scene being
            // unloaded, so the callback must neither use it nor be guarded by it.
            auto reload = [scene](engine::AsyncOperation*) {
                engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
            };
            // Loading waits for the end of the unload, so that the old and the new copy do not
            // stand side by side. With no operation to wait for, it loads at once.
            if (unload)
                unload->completed += engine::Delegate<void(engine::AsyncOperation*)>(reload);
            else
                reload(nullptr);
        }));
    sequence->SetTarget(this);
}

}  // namespace Halvane::Game
