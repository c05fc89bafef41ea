// How the chat level reads a story from the level table, written out for the content tests: which
// rows a level plays, how answer lists and jumps are read, and what makes a story unplayable. The
// reading follows the chat script's rules (a title row, an opening message, answer lists split on
// ";" or "；", "0" lost and "1" won as whole strings, every other jump a row id of the same story).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/td_levels_table.h"

namespace testing_support {

using LevelRow = std::shared_ptr<Halvane::Game::TDLevels>;

// The stories the chat level reads directly; a higher level replays story level mod 65.
constexpr int kStoryCount = 65;
// The highest level the player record holds before it wraps to level 1.
constexpr int kHighestLevel = 128;

// The story number the chat level plays at `level`.
int StoryOfLevel(int level);
// The rows the chat level takes for `level`, sorted by ParagraphID (title row first): the rows of
// story `level`, or of story level mod 65 (0 read as 65) above level 65.
std::vector<LevelRow> RowsOfLevel(const std::vector<LevelRow>& table, int level);
// A decimal row id with blanks around it allowed, as the chat reads a jump; nothing otherwise.
std::optional<int> ReadRowId(std::string_view text);

// Every reason the rows of one story (as RowsOfLevel gives them) cannot be played through, one line
// each naming the row; empty for a playable story. Beyond what would break the chat, our content
// rules are checked too: every row has its text, every message offers two or three answers, every
// row can be reached, a row is either a message or an answer, and every path can still end.
std::vector<std::string> StoryFaults(const std::vector<LevelRow>& rows);

}  // namespace testing_support
