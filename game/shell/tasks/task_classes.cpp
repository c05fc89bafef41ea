/*
 * Makes the default condition checker and reward handler creatable from a table's type text.
 */
#include "game/shell/tasks/task_classes.h"

namespace Halvane::Game {

void RegisterTaskClasses() {
    RegisterConditionChecker<DefaultConditionChecker>("DefaultCondition");
    RegisterRewardHandler<DefaultRewardHandler>("Default");
}

}  // namespace Halvane::Game
