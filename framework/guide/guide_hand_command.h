// GuideHandCommand: opens the guide hand panel pointing at its target node. The panel's own tap
// (sent only when it points at nothing in particular) ends the step. While running it owns the hand
// panel and one listener for that tap, which it gives up when the step ends.
#pragma once
#include <memory>

#include "engine/core/connection.h"
#include "engine/core/math.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class GuideHandCommand : public AbstractGuideCommand {
  public:
    // [finder, needClose (lenient, default true), offset ("x|y|z"), flip ("true"/"false")]
    void SetParam(const engine::ObjectArray& pv) override;

    bool needClose() const { return m_NeedClose; }
    engine::Vector3 offset() const { return m_Offset; }
    bool flip() const { return m_Flip; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

  private:
    void OnHandClick(int key, const engine::ObjectArray& param);

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Vector3 m_Offset;
    bool m_Flip = false;
    engine::Connection m_HandClick;
};

}  // namespace Velorn
