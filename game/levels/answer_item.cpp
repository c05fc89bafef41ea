/*
 * Fills an answer button from a level row and turns its click into an analytics event, followed by
 * a game event that carries the row. A tap on an item without a row sends nothing.
 */
#include "game/levels/answer_item.h"

#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void AnswerItem::Init(const LevelRow& row) {
    m_LevelData = row;
    if (m_Text && row) m_Text->text = std::string(row->talk());
    if (m_Btn) {
        // Without this, an item initialised twice would report one tap twice.
        m_Btn->onClick.Clear();
        // Bound through the virtual slot: a derived style's tap runs.
        m_Btn->onClick += engine::Delegate<void()>(this, &AnswerItem::OnBtnClickMethod);
    }
    isNomal(true);
}

void AnswerItem::OnBtnClickMethod() {
    if (!m_LevelData) return;
    Velorn::DataAnalysisMgr::CustomEventDic(
        "gt_level_uniqueid",
        Velorn::EventParams{{"level_uniqueid", std::to_string(m_LevelData->paragraphID())}});
    Velorn::EventSystem::S()->Send(EventID::OnUserClickAnswerBtn, engine::ObjectArray{m_LevelData});
}

void AnswerItem::isNomal(bool value) {
    if (m_Image) m_Image->sprite = m_Sprite_AB[value ? 0 : 1];
}

}  // namespace Halvane::Game
