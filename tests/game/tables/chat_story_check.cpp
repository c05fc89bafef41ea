/*
 * Searches one story as a graph and gathers its faults as text lines, going on after a fault
 * wherever it can. Run checks the title and opening rows, then works through m_Order as a queue,
 * which Follow extends by way of FollowJump and Reach until no new row turns up. The search leaves
 * behind the kind of each row, the jumps between rows and the endings; the closing checks read
 * these and so must run after it. The state is never reset, so one StoryWalk serves one run.
 */
#include "chat_story_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace testing_support {

namespace {

using Halvane::Game::ChatScript;

// Not stored in the row: the kind follows from how a row is reached. The opening row and the
// target of an answer are messages, and the parts of a message's list are answers.
enum class RowKind { Message, Answer };

const char* KindName(RowKind kind) {
    return kind == RowKind::Message ? "message" : "answer";
}

class StoryWalk {
  public:
    // Keeps a reference to the caller's rows, which must outlive the walk, but copies the script
    // rows. The test for empty rows avoids forming begin() + 1 on an empty vector.
    explicit StoryWalk(const std::vector<LevelRow>& rows)
        : m_Rows(rows), m_Script(rows.empty() ? rows.begin() : rows.begin() + 1, rows.end()) {}

    std::vector<std::string> Run() {
        if (m_Rows.empty()) return {"the story has no rows"};
        const LevelRow& title = m_Rows.front();
        if (title->keyword().empty()) Fault(*title, "the title row has no title (Keyword)");
        if (title->icon().empty()) Fault(*title, "the title row has no player head (Icon)");
        // There is no second row to read below, so the walk ends here with the title faults found
        // so far.
        if (m_Rows.size() < 2) {
            m_Faults.push_back("the story has no opening message after its title row");
            return m_Faults;
        }
        const LevelRow& opening = m_Rows[1];
        if (opening->name().empty()) Fault(*opening, "the opening message has no partner name (Name)");
        if (opening->icon().empty()) Fault(*opening, "the opening message has no partner head (Icon)");
        // The opening has no row before it, so no jump is recorded for it.
        Reach(opening->paragraphID(), RowKind::Message, nullptr);
        // Runs by index because Follow appends to m_Order meanwhile, which could invalidate
        // iterators. Each id is queued once, so a story with loops still ends the walk. Find
        // cannot be null here, as only ids found in the script are queued.
        for (size_t next = 0; next < m_Order.size(); ++next)
            Follow(*Find(m_Order[next]));
        CheckEveryRowIsReached();
        CheckEveryPathCanEnd();
        if (m_Wins == 0) m_Faults.push_back("no path wins the story (no \"1\" can be reached)");
        if (m_Losses == 0) m_Faults.push_back("no path loses the story (no \"0\" can be reached)");
        return m_Faults;
    }

  private:
    // The first row of the story without its title row, as the chat looks a jump up.
    const Halvane::Game::TDLevels* Find(int id) const { return ChatScript::FindRow(m_Script, id).get(); }

    void Fault(const Halvane::Game::TDLevels& row, const std::string& what) {
        m_Faults.push_back("row " + std::to_string(row.paragraphID()) + ": " + what);
    }

    // Records the jump even to a row already known, since the check for endings needs every edge.
    // The first use fixes the kind; a later use of the other kind is a fault and changes nothing.
    void Reach(int id, RowKind kind, const Halvane::Game::TDLevels* from) {
        if (from) m_Next[from->paragraphID()].push_back(id);
        auto [it, isNew] = m_Kinds.emplace(id, kind);
        if (isNew) {
            m_Order.push_back(id);
        } else if (it->second != kind) {
            Fault(*Find(id),
                  std::string("is used both as ") + KindName(it->second) + " and as " + KindName(kind));
        }
    }

    void Follow(const Halvane::Game::TDLevels& row) {
        const RowKind kind = m_Kinds.at(row.paragraphID());
        if (row.talk().empty()) Fault(row, std::string("the ") + KindName(kind) + " has no text (Talk)");
        const std::string_view jumpto = row.jumpto();
        if (!ChatScript::JudgeIsContinue(jumpto)) {
            (jumpto == "1" ? m_Wins : m_Losses)++;
            m_Endings.insert(row.paragraphID());
            return;
        }
        // The jump of an answer is read whole as one id and not split as a list.
        if (kind == RowKind::Answer) {
            FollowJump(row, jumpto, RowKind::Message);
            return;
        }
        // Holds the ids that could be followed, compared as numbers. With "102;103;102" it ends at
        // two, so the repeat is reported but the count is not.
        std::set<int> offered;
        for (const std::string& part : ChatScript::AnswerListParts(jumpto)) {
            if (part.empty()) {
                Fault(row, "the answer list \"" + std::string(jumpto) + "\" has an empty part");
                continue;
            }
            if (std::optional<int> id = FollowJump(row, part, RowKind::Answer)) {
                if (!offered.insert(*id).second) Fault(row, "offers answer " + part + " twice");
            }
        }
        if (offered.size() < 2 || offered.size() > 3)
            Fault(row, "offers " + std::to_string(offered.size()) + " answers (\"" + std::string(jumpto) +
                           "\"), not two or three");
    }

    std::optional<int> FollowJump(const Halvane::Game::TDLevels& row, std::string_view jump, RowKind kind) {
        std::optional<int> id = ChatScript::ReadRowId(jump);
        if (!id) {
            Fault(row, "the jump \"" + std::string(jump) + "\" is neither \"0\", \"1\" nor a row id");
        } else if (!Find(*id)) {
            Fault(row, "jumps to " + std::to_string(*id) + ", which names no row of this story");
            // Cleared after the message has used it, so that the caller does not count a jump to
            // nowhere as an offered answer.
            id.reset();
        } else {
            Reach(*id, kind, &row);
        }
        return id;
    }

    void CheckEveryRowIsReached() {
        // Starts at 1 because no jump can lead to the title row.
        for (size_t i = 1; i < m_Rows.size(); ++i)
            if (!m_Kinds.count(m_Rows[i]->paragraphID())) Fault(*m_Rows[i], "no path of the chat reaches it");
    }

    // A row from which no ending can be reached leaves the player talking in circles for good.
    void CheckEveryPathCanEnd() {
        // Works backwards from the endings, adding any row with a jump into the set until a pass
        // adds nothing. If 103 and 104 end the chat, 101 joins through 103 and 102 through 104. A
        // row whose jump could not be followed has no edge, so it is reported here too.
        std::set<int> canEnd = m_Endings;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [from, targets] : m_Next)
                if (!canEnd.count(from) && std::any_of(targets.begin(), targets.end(),
                                                       [&](int to) { return canEnd.count(to) > 0; })) {
                    canEnd.insert(from);
                    grew = true;
                }
        }
        for (int id : m_Order)
            if (!canEnd.count(id)) Fault(*Find(id), "from here the chat can never end");
    }

    const std::vector<LevelRow>& m_Rows;
    // The rows after the title row, where the chat looks its jumps up.
    const std::vector<LevelRow> m_Script;
    std::vector<std::string> m_Faults;
    // Also serves as the set of visited rows.
    std::map<int, RowKind> m_Kinds;
    std::vector<int> m_Order;  // rows in the order they were first reached
    std::map<int, std::vector<int>> m_Next;
    std::set<int> m_Endings;
    int m_Wins = 0;
    int m_Losses = 0;
};

}  // namespace

std::vector<std::string> StoryFaults(const std::vector<LevelRow>& rows) {
    return StoryWalk(rows).Run();
}

}  // namespace testing_support
