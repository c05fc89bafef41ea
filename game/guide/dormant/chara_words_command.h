// CharaWordsCommand: opens the guide words panel on the Top layer with its whole cell, for as long
// as its step runs; it never ends the step by itself.
#pragma once
#include "engine/core/object_array.h"
#include "framework/guide/abstract_guide_command.h"

namespace Halvane::Game {

class CharaWordsCommand : public Velorn::AbstractGuideCommand {
  public:
    // [show mask ("true"/"false"), text key, ...]: handed to the panel whole.
    void SetParam(const engine::ObjectArray& pv) override;

    bool m_NeedClose = true;
    const engine::ObjectArray& params() const { return m_Params; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

  private:
    engine::ObjectArray m_Params;
};

}  // namespace Halvane::Game
