/*
 * Builds a task from the text cells of its table row and carries it from listening to finished.
 * The constructor looks up the table class, turns the condition, event and reward cells into
 * objects, and only then subscribes. From there an event goes to HandleEvent, which asks the
 * checkers, leaves the event system once they are all done, and tells the owner. An exception
 * while a cell is parsed is logged and costs the rest of that column, not the task. Rewards are
 * paid separately, through ClaimReward.
 */
#include "game/shell/dormant/tasks/task_item.h"

#include "framework/core/events/event_connection.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/modules/type_registry.h"
#include "game/shell/dormant/extensions/string_helper.h"
#include "game/shell/tasks/task_classes.h"

namespace Halvane::Game {
namespace {

// Every piece between "|", empty ones kept: an empty text is one empty piece.
std::vector<std::string> SplitColumn(const std::string& text) {
    if (text.empty()) return {std::string()};
    return Velorn::Helper::String2ListString(text, "|");
}

// A new instance of the class as a Part, given its value through Init.
template <class Part>
std::shared_ptr<Part> MakePart(const Velorn::TypeRegistry::TypeInfo& type, const std::string& valueText,
                               const char* partName) {
    // Init runs before the part is returned, so a list never holds one without its value; if
    // parsing the text throws, the new part is dropped.
    std::shared_ptr<Part> part = type.CreateAs<Part>();
    if (!part) throw engine::InvalidCastException(type.fullName() + " is not an " + partName);
    auto init = std::dynamic_pointer_cast<ITaskValueInit>(part);
    if (!init) throw engine::ArgumentException(type.fullName() + " has no Init method");
    init->Init(ParseTaskValue(valueText));
    return part;
}

// One condition or reward per type of the row, skipping types without a registered class; an
// error ends the column, keeping what was made before it.
template <class Part>
void ParseParts(const std::vector<std::string>& types, const std::vector<std::string>& values,
                const char* suffix, const char* notFound, const char* partName,
                std::vector<std::shared_ptr<Part>>& out) {
    // Types and values pair up by index. With the types "A|B" and the value "5", A gets "5" and B,
    // if its class is registered, throws at i = 1, while A stays in the list.
    for (size_t i = 0; i < types.size(); ++i) {
        std::string className = TaskClassNames::Prefix + types[i] + suffix;
        const Velorn::TypeRegistry::TypeInfo* type = Velorn::TypeRegistry::FindByFullName(className);
        if (!type) {
            Velorn::Log::e("{0}{1}", notFound, className);
            // The index still moves on, so a skipped type uses up its value and later pairs stay
            // aligned.
            continue;
        }
        if (i >= values.size()) throw engine::IndexOutOfRangeException();
        out.push_back(MakePart<Part>(*type, values[i], partName));
    }
}

// One column's parse; an error is logged and ends it, keeping what was made before.
template <class F>
void ParseColumn(F&& parse) {
    try {
        parse();
    } catch (const std::exception& e) {
        Velorn::Log::e(e);
    }
}

}  // namespace

TaskItem::TaskItem(int id, const std::string& tableName, const StateChanged& stateChangedCallback)
    : m_JobId(id), m_StateChangedCallback(stateChangedCallback) {
    if (const auto* table = Velorn::TypeRegistry::FindByFullName(TaskClassNames::Prefix + tableName))
        m_ClassType = table->CreateAs<ITaskTable>();
    // The parse methods read m_ClassType without a check of their own, so construction stops here;
    // the task then has no checkers, events or rewards and listens to nothing.
    if (!m_ClassType) {
        Velorn::Log::e("TaskTableType is null");
        return;
    }
    ParseTaskConditions();
    ParseEvents();
    ParseRewards();
    // Subscribing comes last so that no event can reach HandleEvent while the checkers are still
    // missing.
    RegisterEvent();
}

std::string TaskItem::GetTableValue(const char* columnName) const {
    ITaskTable::Accessor accessor = m_ClassType->GetStaticMethod(columnName);
    if (!accessor)
        throw engine::ArgumentException(std::string("The task table has no accessor ") + columnName);
    return accessor(m_JobId);
}

void TaskItem::ParseTaskConditions() {
    ParseColumn([this] {
        ParseParts(SplitColumn(GetTableValue(TaskDefine::GET_CONDITION_TYPE)),
                   SplitColumn(GetTableValue(TaskDefine::GET_CONDITION_VALUE)), TaskClassNames::CheckerSuffix,
                   "ParseTaskConditions but class not found: ", "IConditionChecker", m_ConditionCheckerList);
    });
}

void TaskItem::ParseRewards() {
    ParseColumn([this] {
        ParseParts(SplitColumn(GetTableValue(TaskDefine::GET_REWARD_TYPE)),
                   SplitColumn(GetTableValue(TaskDefine::GET_REWARD_VALUE)), TaskClassNames::RewardSuffix,
                   "ParseRewards but class not found: ", "IRewardHandler", m_RewardHandlerList);
    });
}

void TaskItem::ParseEvents() {
    ParseColumn([this] {
        for (const std::string& name : SplitColumn(GetTableValue(TaskDefine::GET_EVENT)))
            m_EventList.push_back(StringHelper::ParseStringToEnum<EventID>(name));
    });
}

void TaskItem::RegisterEvent() {
    for (EventID key : m_EventList)
        m_EventConnections.Add(Velorn::Listen(key, Velorn::OnEvent(this, &TaskItem::HandleEvent)));
}

void TaskItem::UnregisterEvent() {
    // Finishing and Release both end here; the flag turns the second call into a no-op.
    if (m_IsEventUnregistered) return;
    m_IsEventUnregistered = true;
    m_EventConnections.Clear();
}

bool TaskItem::CheckConditions() {
    for (const auto& checker : m_ConditionCheckerList) {
        if (!checker->IsFinished()) return false;
    }
    // Also reached with an empty list, so a task without checkers finishes at its first event.
    return true;
}

void TaskItem::HandleEvent(int, const engine::ObjectArray&) {
    // A finished task stays finished: an event that still arrives is neither checked nor reported.
    if (m_IsFinished) return;
    m_IsFinished = CheckConditions();
    Velorn::Log::i("Task:{0} is finished: {1}", m_JobId, Velorn::BoolText(m_IsFinished));
    // Done before the callback, so the owner already finds the task finished and off the event
    // system.
    if (m_IsFinished) UnregisterEvent();
    if (m_StateChangedCallback) m_StateChangedCallback(this);
}

std::string TaskItem::GetCurValue() {
    return m_ConditionCheckerList.empty() ? std::string() : m_ConditionCheckerList.front()->GetCurrentValue();
}

std::string TaskItem::GetTargetValue() {
    return m_ConditionCheckerList.empty() ? std::string() : m_ConditionCheckerList.front()->GetTargetValue();
}

float TaskItem::GetProgressPercent() {
    return m_ConditionCheckerList.empty() ? 0.0f : m_ConditionCheckerList.front()->GetProgressPercent();
}

// No payment is recorded here, so a second call pays again.
void TaskItem::ClaimReward() {
    for (const auto& handler : m_RewardHandlerList)
        handler->OnRewardClaimed();
}

}  // namespace Halvane::Game
