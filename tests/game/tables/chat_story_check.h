// What makes a story of the level table unplayable, for the content tests: a walk through a story
// by the chat script's own rules (which rows a level plays, how answer lists and jumps are read),
// checking our content rules on the way.
#pragma once
#include <string>
#include <vector>

#include "game/levels/chat_script.h"

namespace testing_support {

using Halvane::Game::LevelRow;

// Every reason the rows of one story (as RowsOfLevel gives them) cannot be played through, one line
// each naming the row; empty for a playable story. Beyond what would break the chat, our content
// rules are checked too: every row has its text, every message offers two or three answers, every
// row can be reached, a row is either a message or an answer, and every path can still end.
std::vector<std::string> StoryFaults(const std::vector<LevelRow>& rows);

}  // namespace testing_support
