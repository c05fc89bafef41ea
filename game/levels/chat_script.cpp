/*
 * Picks a level's rows from the levels table and follows the jumps between them. RowsOfLevel
 * yields the sorted script the other methods search: SplitAnswerID turns a message's list into
 * answer rows, and NextMessage turns an answer's jump into the next message. Both read ids with
 * ReadRowId and look them up with FindRow. Ask JudgeIsContinue before NextMessage, which would
 * take an ending "0" or "1" for a row id.
 */
#include "game/levels/chat_script.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Halvane::Game {

namespace {

constexpr std::string_view kFullWidthSemicolon = "\xEF\xBC\x9B";  // U+FF1B

std::vector<LevelRow> RowsOfStory(const std::vector<LevelRow>& table, int story) {
    std::vector<LevelRow> rows;
    // Null rows are dropped here; the sort in RowsOfLevel and FindRow dereference rows without a
    // check.
    std::copy_if(table.begin(), table.end(), std::back_inserter(rows),
                 [story](const LevelRow& row) { return row && row->levelID() == story; });
    return rows;
}

}  // namespace

int ChatScript::StoryOfLevel(int level) {
    // Level 66 gives story 1, while 65 and 130 both leave 0 and give story 65.
    const int story = level % kStoryCount;
    return story == 0 ? kStoryCount : story;
}

std::vector<LevelRow> ChatScript::RowsOfLevel(const std::vector<LevelRow>& table, int level) {
    std::vector<LevelRow> rows;
    if (level <= kStoryCount) rows = RowsOfStory(table, level);
    // Level 70 comes straight here and plays story 5. A level from 1 to 65 without rows searches
    // the same story again and stays empty.
    if (rows.empty()) rows = RowsOfStory(table, StoryOfLevel(level));
    // Rows with equal ids keep their table order, so FindRow returns the one that stands first in
    // the table.
    std::stable_sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) {
        return a->paragraphID() < b->paragraphID();
    });
    return rows;
}

bool ChatScript::JudgeIsContinue(std::string_view jumpto) {
    // An empty jump, "01" or " 1" counts as going on, since no blanks or zeros are stripped.
    return jumpto != "0" && jumpto != "1";
}

std::vector<std::string> ChatScript::AnswerListParts(std::string_view jumpto) {
    std::string list(jumpto);
    // Three bytes shrink to one, so the search resumes at the same index and still meets a second
    // mark directly behind the first.
    for (size_t at = list.find(kFullWidthSemicolon); at != std::string::npos;
         at = list.find(kFullWidthSemicolon, at))
        list.replace(at, kFullWidthSemicolon.size(), ";");
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = list.find(';', start)) != std::string::npos; start = end + 1)
        parts.push_back(list.substr(start, end - start));
    // The rest after the last semicolon is added even when empty: "12;13" gives two parts, "12;"
    // gives "12" and an empty one, and an empty list gives a single empty part.
    parts.push_back(list.substr(start));
    return parts;
}

std::optional<int> ChatScript::ReadRowId(std::string_view text) {
    return LevelsWholeNumber(text);
}

LevelRow ChatScript::FindRow(const std::vector<LevelRow>& script, int paragraphID) {
    auto it = std::find_if(script.begin(), script.end(),
                           [paragraphID](const LevelRow& row) { return row->paragraphID() == paragraphID; });
    return it == script.end() ? nullptr : *it;
}

std::vector<LevelRow> ChatScript::SplitAnswerID(std::string_view jumpto,
                                                const std::vector<LevelRow>& script) {
    std::vector<LevelRow> answers;
    for (const std::string& part : AnswerListParts(jumpto)) {
        if (part.empty()) {
            Velorn::Log::e("跳转ID为null:");
            continue;
        }
        std::optional<int> id = ReadRowId(part);
        if (!id) {
            Velorn::Log::e("The answer list {0} names no row id: {1}", jumpto, part);
            continue;
        }
        // An id written twice adds its row twice.
        if (LevelRow row = FindRow(script, *id)) answers.push_back(std::move(row));
    }
    return answers;
}

LevelRow ChatScript::NextMessage(const TDLevels& answer, const std::vector<LevelRow>& script) {
    std::optional<int> id = ReadRowId(answer.jumpto());
    LevelRow next = id ? FindRow(script, *id) : nullptr;
    // Otherwise the chat waits for good with nothing to say why.
    if (!next)
        Velorn::Log::e("Story {0}: the answer {1} jumps to \"{2}\", which is no row of the story",
                       answer.levelID(), answer.paragraphID(), answer.jumpto());
    return next;
}

}  // namespace Halvane::Game
