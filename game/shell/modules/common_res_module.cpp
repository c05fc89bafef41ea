/*
 * Sets the shared click sound, then loads the held resources synchronously, as soon as the module
 * wakes.
 */
#include "game/shell/modules/common_res_module.h"

#include "framework/resources/loading/res_holder.h"
#include "framework/tables/td_const_table.h"
#include "framework/ui/audio/sound_button.h"
#include "game/tables/const_type.h"

namespace Halvane::Game {

void CommonResModule::HolderCommondAudio() {
    // The empty string is the fallback passed for a missing constant.
    Velorn::SoundButton::defaultClickSound(
        Velorn::TDConstTable::QueryString(ConstType::SOUND_BUTTONCLICK, ""));
    Velorn::ResHolder::S()->loader()->LoadSync();
}

}  // namespace Halvane::Game
