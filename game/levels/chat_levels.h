// The chat levels' part of the game's content: the templates of the chat level, failure and
// background panels and of the chat items, and the chat manager behind the gameplay start's hook.
#pragma once

namespace Halvane::Game {

void RegisterChatLevels();

}  // namespace Halvane::Game
