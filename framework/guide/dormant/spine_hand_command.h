// SpineHandCommand: the parameters of an animated pointing hand (never registered: a cell naming it
// makes nothing). It reads them, looks for its node when it starts, and shows nothing.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class SpineHandCommand : public AbstractGuideCommand {
  public:
    // [finder, needClose (lenient, default true), offset, move-to (both "x|y|z"), animation name,
    // show-button (lenient)]
    void SetParam(const engine::ObjectArray& pv) override;

    bool needClose() const { return m_NeedClose; }
    engine::Vector3 offset() const { return m_Offset; }
    engine::Vector3 moveTo() const { return m_MoveTo; }
    const std::string& animationName() const { return m_AnimationName; }
    bool showButton() const { return m_ShowButton; }

  protected:
    void OnStart() override;

  private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Vector3 m_Offset;
    engine::Vector3 m_MoveTo;
    std::string m_AnimationName;
    bool m_ShowButton = false;
};

}  // namespace Velorn
