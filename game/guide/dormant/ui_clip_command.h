// UIClipCommand: holds every panel still and opens the clip panel on the Top layer, a dark cover
// whose hole shrinks onto the node its finder names. Taps on the node are passed through to it
// and, with finishStep, end the step after the node has had its click.
#pragma once
#include <memory>

#include "engine/core/math.h"
#include "framework/guide/i_ui_node_finder.h"
#include "framework/guide/tap_through_command.h"

namespace Halvane::Game {

class UIClipCommand : public Velorn::TapThroughCommand {
  public:
    // [finder, radius, offset ("x|y|z"), finishStep (lenient, default true)]
    void SetParam(const engine::ObjectArray& pv) override;

    Velorn::IUINodeFinder* GetNodeFinder() const { return m_Finder.get(); }
    bool IsFinishStep() const { return m_FinishStep; }
    engine::Vector3 Offset() const { return m_Offset; }
    float GetRaduis() const { return m_Raduis; }
    bool HasDown() const { return hasDown(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnTap() override;

  private:
    std::shared_ptr<Velorn::IUINodeFinder> m_Finder;
    float m_Raduis = 0;
    engine::Vector3 m_Offset;
    bool m_FinishStep = true;
};

}  // namespace Halvane::Game
