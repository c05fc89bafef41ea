// SkipGuideCommand: holds every panel still and shows the skip panel on the Top layer. A tap on its
// skip button ends the whole guide; a tap on anything under the skip button, or on the background
// button when needBg, ends the step. Either tap is then passed on to the skip button as a click.
#pragma once
#include <memory>

#include "framework/guide/tap_through_command.h"
#include "framework/guide/ui_node_finder.h"

namespace Halvane::Game {

class SkipGuideCommand : public Velorn::TapThroughCommand {
  public:
    // [needBg (lenient, default false)]
    void SetParam(const engine::ObjectArray& pv) override;

    bool needBg() const { return m_NeedBg; }
    engine::RectTransform* targetButton() const { return watchedNode(); }
    engine::RectTransform* bgButton() const { return m_BgBtn.get(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    // The skip button (or what lies under it) before the background, wherever each lies.
    bool Passes(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target) override;
    void OnTap() override;

  private:
    std::shared_ptr<Velorn::UINodeFinder> m_Finder = std::make_shared<Velorn::UINodeFinder>();
    engine::Ref<engine::RectTransform> m_BgBtn;
    bool m_FinishGuide = false;
    bool m_NeedBg = false;
};

}  // namespace Halvane::Game
