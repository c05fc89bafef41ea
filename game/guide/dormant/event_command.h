// EventCommand: ends its step on the first of the events its cell names, each as an enumeration's
// full name and a member of it. While running it listens on the global event bus for every named
// event, and it stops listening when the step ends.
#pragma once
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "framework/guide/abstract_guide_command.h"

namespace Halvane::Game {

class EventCommand : public Velorn::AbstractGuideCommand {
  public:
    // [enumeration, member, enumeration, member, ...]; a pair that names no registered member is
    // logged and skipped.
    void SetParam(const engine::ObjectArray& pv) override;

    const std::vector<int>& eventList() const { return m_EventList; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { m_Listening.Clear(); }

  private:
    void OnEvent(int key, const engine::ObjectArray& param);

    std::string m_TypeName;
    std::string m_EnumName;
    std::vector<int> m_EventList;
    // Let go, at the latest, with the command.
    engine::ConnectionList m_Listening;
};

}  // namespace Halvane::Game
