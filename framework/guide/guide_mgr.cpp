#include "framework/guide/guide_mgr.h"

#include <algorithm>
#include <functional>

#include "framework/core/events/engine_event_id.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/guide/button_command.h"
#include "framework/guide/button_hack_command.h"
#include "framework/guide/delay_command.h"
#include "framework/guide/empty_trigger.h"
#include "framework/guide/event_pause_command.h"
#include "framework/guide/event_trigger.h"
#include "framework/guide/guide_config_param_process.h"
#include "framework/guide/guide.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_hand_command.h"
#include "framework/guide/guide_step.h"
#include "framework/guide/highlight_ui_command.h"
#include "framework/guide/mono_func_call.h"
#include "framework/guide/open_panel_command.h"
#include "framework/guide/play_audio_command.h"
#include "framework/guide/require_cycles.h"
#include "framework/guide/top_panel_trigger.h"
#include "framework/guide/ui_node_visible_trigger.h"
#include "framework/resources/saves/data_record.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/ui/ui_id.h"
#include "framework/guide/ui_node_finder.h"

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

// Read and written at every guide and step end: plain joins, not the general formatter.
std::string GuideMgr::GetGuideKey(int guideID) {
    return "guide_" + std::to_string(guideID);
}

std::string GuideMgr::GetLastKeyStepKey(int guideID) {
    return "guidekey_" + std::to_string(guideID);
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
    SaveRecord();
}

class GuideMgr::SaveBatch {
  public:
    explicit SaveBatch(GuideMgr& mgr) : m_Mgr(mgr) { ++m_Mgr.m_SaveBatches; }
    ~SaveBatch() {
        if (--m_Mgr.m_SaveBatches > 0 || !m_Mgr.m_SavePending) return;
        m_Mgr.m_SavePending = false;
        DataRecord::S()->Save();
    }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

  private:
    GuideMgr& m_Mgr;
};

void GuideMgr::SaveRecord() {
    if (m_SaveBatches > 0)
        m_SavePending = true;
    else
        DataRecord::S()->Save();
}

bool GuideMgr::SettleUntracked(const Guide& guide) {
    // A Trigger cell that makes no trigger (empty, or naming only triggers that do not exist) is a
    // guide not written yet or mistyped, not one to count as done for good.
    if (guide.lackTrigger()) {
        // Every name the cell holds failed to make a trigger: they are what to mend.
        std::string names;
        if (TDGuideTable::RowPtr row = TDGuideTable::GetData(guide.guideID())) {
            for (const GuideConfigParamProcess::Item& item : GuideConfigParamProcess::Items(row->trigger()))
                names += (names.empty() ? "" : ",") + item.name;
        }
        if (names.empty())
            Log::w("#Guide Without Trigger:{0}", guide.guideID());
        else
            Log::w("#Guide Without Trigger:{0}, no such triggers:{1}", guide.guideID(), names);
        return false;
    }
    SaveFinishGuideID(guide.guideID());
    return true;
}

void GuideMgr::RemoveTracking(const Guide* guide) {
    auto it = std::find_if(m_TrackingGuideList.begin(), m_TrackingGuideList.end(),
                           [guide](const std::shared_ptr<Guide>& g) { return g.get() == guide; });
    if (it != m_TrackingGuideList.end()) m_TrackingGuideList.erase(it);
}

std::vector<TDGuideTable::RowPtr> GuideMgr::unTrackingGuide() const {
    std::vector<TDGuideTable::RowPtr> rows;
    for (const WaitingRow& waiting : m_UnTrackingGuide) {
        if (waiting.waiting) rows.push_back(waiting.row);
    }
    return rows;
}

void GuideMgr::StartGuideTrack() {
    SaveBatch batch(*this);
    std::vector<std::pair<int, int>> waits;
    for (const TDGuideTable::RowPtr& row : *TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        if (row->requireGuideId() <= 0 || IsGuideFinish(row->requireGuideId())) {
            m_TrackingGuideList.push_back(std::make_shared<Guide>(row->id()));
            continue;
        }
        m_Dependants[row->requireGuideId()].push_back(m_UnTrackingGuide.size());
        m_UnTrackingGuide.push_back({row});
        waits.emplace_back(row->id(), row->requireGuideId());
    }
    // Guides that wait for one another would otherwise wait for ever without a word.
    for (const std::vector<int>& circle : RequireCycles::Find(waits))
        Log::w("#Guide Waiting On Each Other:{0}", RequireCycles::Text(circle));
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
    Release batch;
    for (size_t i = m_UnTrackingGuide.size(); i-- > 0;) {
        const WaitingRow& waiting = m_UnTrackingGuide[i];
        const int required = waiting.row->requireGuideId();
        if (waiting.waiting && required > 0 && IsGuideFinish(required)) batch.rows.push_back(i);
    }
    if (!batch.rows.empty()) m_Releases.push_back(std::move(batch));
    RunReleases();
}

void GuideMgr::FinishGuide(Guide* guide) {
    if (!guide) return;
    const int guideID = guide->guideID();
    // The guide may be running its last callback: it stays alive until that returns.
    std::shared_ptr<Guide> held = std::static_pointer_cast<Guide>(guide->weak_from_this().lock());
    RemoveTracking(guide);
    SaveFinishGuideID(guideID);
    QueueDependants(std::span<const int>(&guideID, 1));
    RunReleases();
}

void GuideMgr::QueueDependants(std::span<const int> guideIDs) {
    Release batch;
    for (int guideID : guideIDs) {
        auto it = m_Dependants.find(guideID);
        if (it == m_Dependants.end()) continue;
        // This batch releases every row still waiting for the guide.
        batch.rows.insert(batch.rows.end(), it->second.begin(), it->second.end());
        m_Dependants.erase(it);
    }
    if (batch.rows.empty()) return;
    std::sort(batch.rows.begin(), batch.rows.end(), std::greater<>());
    m_Releases.push_back(std::move(batch));
}

void GuideMgr::RunReleases() {
    if (m_Releasing) return;
    SaveBatch saves(*this);
    m_Releasing = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_Releasing};
    while (!m_Releases.empty()) {
        // Batches queued by the releases below sit on top of this one and go first; this one
        // stays at its depth until it is done.
        const size_t depth = m_Releases.size() - 1;
        Release& top = m_Releases[depth];
        if (top.next == top.rows.size()) {
            std::vector<int> dropped = std::move(top.dropped);
            m_Releases.pop_back();
            QueueDependants(dropped);
            continue;
        }
        const size_t position = top.rows[top.next++];
        if (ReleaseRow(position)) m_Releases[depth].dropped.push_back(m_UnTrackingGuide[position].row->id());
    }
}

bool GuideMgr::ReleaseRow(size_t position) {
    if (!m_UnTrackingGuide[position].waiting) return false;
    m_UnTrackingGuide[position].waiting = false;
    auto guide = std::make_shared<Guide>(m_UnTrackingGuide[position].row->id());
    m_TrackingGuideList.push_back(guide);
    if (guide->StartTrack()) return false;
    RemoveTracking(guide.get());
    return SettleUntracked(*guide);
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
        SaveRecord();
        return;
    }
    std::vector<TDGuideStepTable::RowPtr> rows = TDGuideStepTable::GetDataAsGuideID(guideID);
    for (size_t i = rows.size(); i-- > 0;) {
        if (!rows[i]->keyFrame()) continue;
        if (rows[i]->id() <= stored) return;
        if (rows[i]->id() <= stepID) {
            DataRecord::S()->SetInt(key, rows[i]->id());
            SaveRecord();
            return;
        }
    }
}

}  // namespace Velorn
