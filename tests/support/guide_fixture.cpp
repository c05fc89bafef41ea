/*
 * Drives the guide manager from a test through tables, switches and recorded commands. SetUp
 * registers panels, the two test classes and the event listeners; a test then loads guides and
 * steps before it starts the tracking. Started triggers and running commands enter themselves in
 * two shared lists, through which the static methods Set and FinishStepOf reach objects the test
 * did not create itself. What happens lands in the panel journal, where the test reads it back.
 */
#include "support/guide_fixture.h"

#include <algorithm>

#include "engine/core/resettable.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_param.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"
#include "framework/ui/ui_data_table.h"
#include "support/table_fixture.h"

namespace guide_test {

using testing_support::PanelJournal;
using testing_support::TableTest;

// Three heading rows come before the data, and the cells of a row must keep the order of the
// third. The row {1, "EmptyTrigger", ""} becomes "1", "EmptyTrigger", "", "0", "".
void LoadGuides(const std::vector<GuideRow>& rows) {
    std::vector<std::vector<std::string>> lines = {
        {"ID", "T", "C", "R", "J"},
        {"int", "string", "string", "int", "string"},
        {"Id", "Trigger", "CommonParam", "RequireGuideId", "JumpTrigger"}};
    for (const GuideRow& r : rows)
        lines.push_back({std::to_string(r.id), r.trigger, r.common, std::to_string(r.require), r.jump});
    Velorn::TDGuideTable::Parse(TableTest::Table(lines));
}

// Same layout as the guides; `guide` ties a step to the id of its guide row, and the flag is
// written as "1" or "0".
void LoadSteps(const std::vector<StepRow>& rows) {
    std::vector<std::vector<std::string>> lines = {
        {"ID", "G", "T", "C", "P", "R", "K"},
        {"int", "int", "string", "string", "string", "int", "bool"},
        {"Id", "GuideID", "Trigger", "Command", "CommonParam", "RequireStepId", "KeyFrame"}};
    for (const StepRow& r : rows)
        lines.push_back({std::to_string(r.id), std::to_string(r.guide), r.trigger, r.command, r.common,
                         std::to_string(r.require), r.keyFrame ? "1" : "0"});
    Velorn::TDGuideStepTable::Parse(TableTest::Table(lines));
}

namespace {
// An empty type that only serves as a key, giving this state a Resettable instantiation of its
// own.
struct SwitchTag {};
struct Switches {
    std::vector<std::pair<std::string, bool>> states;
    // Not owned: a trigger takes itself out in Stop and in its destructor, so no entry outlives
    // its object.
    std::vector<SwitchTrigger*> started;
};
Switches& TheSwitches() {
    return engine::Resettable<SwitchTag, Switches>();
}

struct RecordTag {};
std::vector<RecordCommand*>& Running() {
    return engine::Resettable<RecordTag, std::vector<RecordCommand*>>();
}

// Does nothing when the trigger is not listed, so stopping twice or destroying a stopped trigger
// is harmless.
void Forget(std::vector<SwitchTrigger*>& list, SwitchTrigger* t) {
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
}
}  // namespace

SwitchTrigger::~SwitchTrigger() {
    Forget(TheSwitches().started, this);
}

// Stores the state before it reports, so a listener that asks isReady sees the new value. Setting
// the value a switch already has reports again.
void SwitchTrigger::Set(const std::string& name, bool on) {
    auto& states = TheSwitches().states;
    auto it = std::find_if(states.begin(), states.end(), [&](auto& s) { return s.first == name; });
    if (it == states.end())
        states.emplace_back(name, on);
    else
        it->second = on;
    // Walks a copy, because a listener may start, stop or destroy triggers and so change the real
    // list.
    std::vector<SwitchTrigger*> started = TheSwitches().started;
    for (SwitchTrigger* t : started) {
        auto& now = TheSwitches().started;
        // The lookup compares pointers only and comes first: a trigger destroyed by an earlier
        // listener is skipped before its name is read.
        if (std::find(now.begin(), now.end(), t) == now.end() || t->m_Name != name) continue;
        // Called through a copy, since a Stop from inside the call clears m_Listener.
        Velorn::GuideTriggerListener listener = t->m_Listener;
        if (listener) listener(on, t);
    }
}

int SwitchTrigger::Started(const std::string& name) {
    int n = 0;
    for (SwitchTrigger* t : TheSwitches().started)
        n += t->m_Name == name;
    return n;
}

// A name that was never set counts as off.
bool SwitchTrigger::isReady() {
    for (auto& [name, on] : TheSwitches().states) {
        if (name == m_Name) return on;
    }
    return false;
}

void SwitchTrigger::SetParam(const engine::ObjectArray& param) {
    m_Name = Velorn::GuideParam::Text(param, 0);
    PanelJournal::Add("Switch.SetParam(" + testing_support::ArgText(param) + ")");
}

// Only keeps the listener; a switch that is already on is not reported here. Starting again moves
// the trigger to the end of the list instead of entering it twice.
void SwitchTrigger::Start(const Velorn::GuideTriggerListener& listener) {
    m_Listener = listener;
    Forget(TheSwitches().started, this);
    TheSwitches().started.push_back(this);
}

void SwitchTrigger::Stop() {
    m_Listener = nullptr;
    Forget(TheSwitches().started, this);
}

// Covers a command destroyed without OnFinish, which would leave a dangling pointer in the list.
RecordCommand::~RecordCommand() {
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void RecordCommand::FinishStepOf(const std::string& name) {
    for (RecordCommand* c : Running()) {
        if (c->m_Name == name) {
            c->FinishStep();
            // Returns at once because finishing a step may run OnFinish, which erases from the
            // list this loop walks.
            return;
        }
    }
    ADD_FAILURE() << "no running command " << name;
}

// With "hit,finish" the name is "hit" and the step ends at its start; any other second text leaves
// it running until FinishStepOf.
void RecordCommand::SetParam(const engine::ObjectArray& pv) {
    m_Name = Velorn::GuideParam::Text(pv, 0);
    m_FinishAtStart = Velorn::GuideParam::Text(pv, 1) == "finish";
}

void RecordCommand::OnStart() {
    PanelJournal::Add(m_Name + ".Start");
    // Entered before the step can finish, so that OnFinish finds the entry to remove; the other
    // way round a finished command would stay listed.
    Running().push_back(this);
    if (m_FinishAtStart) FinishStep();
}

void RecordCommand::OnFinish(bool forceClean) {
    PanelJournal::Add(m_Name + (forceClean ? ".Finish(force)" : ".Finish"));
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void GuideTest::SetUp() {
    WorldTest::SetUp();
    // Runs before the two guide panels are added, so an entry a fixture makes for the same
    // identifier wins.
    RegisterPanels();
    Mgr();
    // As the game registers them at start.
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::HighlightMaskPanel, nullptr,
                                      "Guide/HighlightMaskPanel", true, 0);
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::GuideHandPanel, nullptr, "Guide/GuideHandPanel", true,
                                      0);
    Velorn::GuideMgr::S();
    Velorn::GuideMgr::RegisterGuideCommand<RecordCommand>();
    Velorn::GuideMgr::RegisterGuideTrigger<SwitchTrigger>();
    auto* events = Velorn::EventSystem::S();
    for (Velorn::EngineEventID id :
         {Velorn::EngineEventID::OnGuideIdChange, Velorn::EngineEventID::OnGuideFinish,
          Velorn::EngineEventID::OnGuideStepFinish}) {
        // The id is captured by value, as the loop variable is gone by the time an event arrives.
        events->Register(id, Velorn::OnEvent([id](int, const engine::ObjectArray& payload) {
                             PanelJournal::Add(std::string(Velorn::EnumName(id)) + " " +
                                               testing_support::ArgText(payload));
                         }));
    }
}

// Both tables are filled before tracking starts, with the step's second cell naming guide 1.
void GuideTest::RunOneStep(const std::string& command, const std::string& common,
                           const std::string& trigger) {
    LoadGuides({{1, "EmptyTrigger", ""}});
    LoadSteps({{101, 1, trigger, command, common}});
    Velorn::GuideMgr::S()->StartGuideTrack();
}

// Compares whole lines: "Pointer" does not match "Pointer.Down".
bool GuideTest::Journaled(const std::string& line) {
    const auto& lines = PanelJournal::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> GuideTest::Journal() {
    return PanelJournal::Lines();
}

engine::Vector2 GuideTest::ScreenOf(const engine::RectTransform* node) {
    Velorn::UIRoot* root = Root();
    return engine::RectTransformUtility::WorldToScreenPoint(root ? root->uiCamera() : nullptr,
                                                            node->position());
}

// The touch is only simulated input until a frame runs, hence the Step after it.
void GuideTest::Press(engine::Vector2 screen) {
    engine::Input::SimulateTouchDown(0, screen);
    Step();
}

void GuideTest::Release(engine::Vector2 screen) {
    engine::Input::SimulateTouchUp(0, screen);
    Step();
}

void GuideTest::TapAt(engine::Vector2 screen) {
    Press(screen);
    Release(screen);
}

}  // namespace guide_test
