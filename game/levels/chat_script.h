// ChatScript: how a chat level reads its script from the levels table: which rows a level plays and
// in which order, which jump values end it, how a message's answer list names its answers and how an
// answer names the next message. Rules only; the rows belong to the table.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/td_levels_table.h"

namespace Halvane::Game {

using LevelRow = std::shared_ptr<TDLevels>;

class ChatScript {
  public:
    // The stories the table holds; a higher level replays one of them.
    static constexpr int kStoryCount = 65;

    // The story a level plays when its own number has no rows: level mod 65, 0 read as 65.
    static int StoryOfLevel(int level);
    // The rows level `level` plays, sorted by ParagraphID (a stable sort), the title row first: the
    // rows of story `level` when it is at most 65 and has any, else those of StoryOfLevel(level).
    // Empty when the level has no script.
    static std::vector<LevelRow> RowsOfLevel(const std::vector<LevelRow>& table, int level);
    // False exactly for the jump values "0" (lost) and "1" (won), compared as whole strings.
    static bool JudgeIsContinue(std::string_view jumpto);
    // The parts of an answer list, the full-width "；" read as ";".
    static std::vector<std::string> AnswerListParts(std::string_view jumpto);
    // A row id as the chat reads one: a decimal integer, blanks around it allowed; none otherwise.
    static std::optional<int> ReadRowId(std::string_view text);
    // The first row of `script` with that ParagraphID, or null.
    static LevelRow FindRow(const std::vector<LevelRow>& script, int paragraphID);
    // The answers a message's list names, in the order written. An empty part logs "跳转ID为null:"
    // and a part that is no number an error line; both are skipped, and so is an id that names no
    // row of `script`.
    static std::vector<LevelRow> SplitAnswerID(std::string_view jumpto, const std::vector<LevelRow>& script);
    // The message an answer leads to; null, with an error line naming the story, the answer's row
    // and its jump, when the jump names no row of `script`.
    static LevelRow NextMessage(const TDLevels& answer, const std::vector<LevelRow>& script);
};

}  // namespace Halvane::Game
