#include "framework/guide/guide_mgr.h"

#include <algorithm>

#include "framework/core/engine_event_id.h"
#include "framework/core/log.h"
#include "framework/core/sdk_event_id.h"
#include "framework/core/string_format.h"
#include "framework/guide/button_command.h"
#include "framework/guide/button_hack_command.h"
#include "framework/guide/delay_command.h"
#include "framework/guide/empty_trigger.h"
#include "framework/guide/event_pause_command.h"
#include "framework/guide/event_trigger.h"
#include "framework/guide/guide.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_hand_command.h"
#include "framework/guide/guide_step.h"
#include "framework/guide/highlight_ui_command.h"
#include "framework/guide/mono_func_call.h"
#include "framework/guide/open_panel_command.h"
#include "framework/guide/play_audio_command.h"
#include "framework/guide/top_panel_trigger.h"
#include "framework/guide/ui_node_visible_trigger.h"
#include "framework/resources/data_record.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_node_finder.h"

namespace Velorn {

namespace {
// Visits the entries that the list holds now, from the last to the first, each only while the list
// still holds it. A visit may remove entries anywhere and append new ones: the appended ones (taken
// care of by whoever appended them) are not visited, and no entry is visited twice.
template <class List, class Visit>
void WalkBackward(const List& list, Visit visit) {
    const List entries = list;
    for (size_t i = entries.size(); i-- > 0;) {
        if (std::find(list.begin(), list.end(), entries[i]) == list.end()) continue;
        visit(entries[i]);
    }
}
}  // namespace

void GuideMgr::OnSingletonInit() {
    RegisterGuideCommand<ButtonHackCommand>();
    RegisterGuideCommand<DelayCommand>();
    RegisterGuideCommand<HighlightUICommand>();
    RegisterGuideCommand<GuideHandCommand>();
    RegisterGuideCommand<PlayAudioCommand>();
    RegisterGuideCommand<EventPauseCommand>();
    RegisterGuideCommand<MonoFuncCall>();
    RegisterGuideCommand<OpenPanelCommand>();
    RegisterGuideCommand<ButtonCommand>();

    RegisterGuideTrigger<TopPanelTrigger>();
    RegisterGuideTrigger<UINodeVisibleTrigger>();
    RegisterGuideTrigger<EventTrigger>();
    RegisterGuideTrigger<EmptyTrigger>();

    RegisterRuntimeParam<UINodeFinder>();
    RegisterRuntimeParam<MonoFuncCall>();

    // The framework's event keys and panels that EventTrigger and OpenPanelCommand cells may name;
    // the game adds its own.
    GuideEnumRegistry::Register("Velorn.EngineEventID", EngineEventID::EngineEventIDMin,
                                EngineEventID::OnRewardAdsSuccess);
    GuideEnumRegistry::Register("Velorn.SDKEventID", SDKEventID::SDKEventIDMin,
                                SDKEventID::OnRefreshTavrinData);
    GuideEnumRegistry::Register("Velorn.EngineUI", EngineUI::Engine, EngineUI::RatePanel);
    GuideEnumRegistry::Register("Velorn.SDKUI", SDKUI::MIN, SDKUI::VideoADPanel);
}

std::string GuideMgr::GetGuideKey(int guideID) {
    return Format("guide_{0}", guideID);
}

std::string GuideMgr::GetLastKeyStepKey(int guideID) {
    return Format("guidekey_{0}", guideID);
}

bool GuideMgr::IsGuideFinish(int guideID) const {
    return DataRecord::S()->GetBool(GetGuideKey(guideID), false);
}

int GuideMgr::GetGuideLastStep(int guideID) const {
    int stored = DataRecord::S()->GetInt(GetLastKeyStepKey(guideID), 0);
    if (stored > 0) return stored;
    TDGuideStepTable::RowPtr first = TDGuideStepTable::GetGuideFirstStep(guideID);
    return first ? first->id() - 1 : -1;
}

void GuideMgr::AddTrackingGuide(const std::shared_ptr<Guide>& guide) {
    if (guide) m_TrackingGuideList.push_back(guide);
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S()->SetBool(GetGuideKey(guideID), true);
    DataRecord::S()->Save();
}

bool GuideMgr::SettleUntracked(const Guide& guide) {
    // An empty Trigger cell is a guide not written yet, not one to count as done for good.
    if (guide.lackTrigger()) {
        TDGuideTable::RowPtr row = TDGuideTable::GetData(guide.guideID());
        if (row && row->trigger().empty()) {
            Log::w("#Guide Without Trigger:{0}", guide.guideID());
            return false;
        }
    }
    SaveFinishGuideID(guide.guideID());
    return true;
}

void GuideMgr::RemoveTracking(const Guide* guide) {
    auto it = std::find_if(m_TrackingGuideList.begin(), m_TrackingGuideList.end(),
                           [guide](const std::shared_ptr<Guide>& g) { return g.get() == guide; });
    if (it != m_TrackingGuideList.end()) m_TrackingGuideList.erase(it);
}

void GuideMgr::RemoveUnTracking(const TDGuideTable::RowPtr& row) {
    auto it = std::find(m_UnTrackingGuide.begin(), m_UnTrackingGuide.end(), row);
    if (it != m_UnTrackingGuide.end()) m_UnTrackingGuide.erase(it);
}

void GuideMgr::StartGuideTrack() {
    for (const TDGuideTable::RowPtr& row : *TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        if (row->requireGuideId() <= 0 || IsGuideFinish(row->requireGuideId()))
            m_TrackingGuideList.push_back(std::make_shared<Guide>(row->id()));
        else
            m_UnTrackingGuide.push_back(row);
    }
    // A guide may run to its end inside StartTrack, which removes it and starts the guides it releases.
    bool dropped = false;
    WalkBackward(m_TrackingGuideList, [&](const std::shared_ptr<Guide>& guide) {
        if (guide->StartTrack()) return;
        RemoveTracking(guide.get());
        dropped = SettleUntracked(*guide) || dropped;
    });
    if (dropped) ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    bool dropped = true;
    while (dropped && !m_UnTrackingGuide.empty()) {
        dropped = false;
        WalkBackward(m_UnTrackingGuide, [&](const TDGuideTable::RowPtr& row) {
            if (row->requireGuideId() <= 0 || !IsGuideFinish(row->requireGuideId())) return;
            auto guide = std::make_shared<Guide>(row->id());
            RemoveUnTracking(row);
            m_TrackingGuideList.push_back(guide);
            if (guide->StartTrack()) return;
            RemoveTracking(guide.get());
            dropped = SettleUntracked(*guide) || dropped;
        });
    }
}

void GuideMgr::FinishGuide(Guide* guide) {
    if (!guide) return;
    const int guideID = guide->guideID();
    // The guide may be running its last callback: it stays alive until that returns.
    std::shared_ptr<Guide> held = std::static_pointer_cast<Guide>(guide->weak_from_this().lock());
    RemoveTracking(guide);
    SaveFinishGuideID(guideID);
    bool dropped = false;
    WalkBackward(m_UnTrackingGuide, [&](const TDGuideTable::RowPtr& row) {
        if (row->requireGuideId() != guideID) return;
        auto next = std::make_shared<Guide>(row->id());
        RemoveUnTracking(row);
        if (next->StartTrack()) {
            // One that already ran to its end inside StartTrack is not kept.
            if (!IsGuideFinish(next->guideID())) m_TrackingGuideList.push_back(next);
        } else {
            dropped = SettleUntracked(*next) || dropped;
        }
    });
    if (dropped) ReCheckUnTrackGuide();
}

void GuideMgr::FinishStep(GuideStep* step) {
    Guide* guide = step ? step->guide() : nullptr;
    if (!guide) return;
    const int guideID = guide->guideID();
    const int stepID = step->stepID();
    const std::string key = GetLastKeyStepKey(guideID);
    const int stored = DataRecord::S()->GetInt(key, 0);
    if (stored >= stepID) return;
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(stepID);
    if (!row) return;
    if (row->keyFrame()) {
        DataRecord::S()->SetInt(key, stepID);
        DataRecord::S()->Save();
        return;
    }
    std::vector<TDGuideStepTable::RowPtr> rows = TDGuideStepTable::GetDataAsGuideID(guideID);
    for (size_t i = rows.size(); i-- > 0;) {
        if (!rows[i]->keyFrame()) continue;
        if (rows[i]->id() <= stored) return;
        if (rows[i]->id() <= stepID) {
            DataRecord::S()->SetInt(key, rows[i]->id());
            DataRecord::S()->Save();
            return;
        }
    }
}

}  // namespace Velorn
