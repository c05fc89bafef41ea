// EffectActivePanel: a short notice that an effect is now active: a title, a text and a picture
// over the framework's mask. It hides itself with its animation 1.5 s after it opens or when the
// player confirms; the opener's close callback runs once, as the hiding begins.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

// What the opener shows; callbacks may be empty.
struct EffectActivePanelData {
    std::string bgImageName;
    std::string titleText;
    std::string descriptionText;
    std::string contentImageName;
    Velorn::Run<> confirmCallback;
    Velorn::Run<> closeCallback;
};

class EffectActivePanel : public Velorn::AbstractAnimPanel {
  public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr int kEnglishDetailFontSize = 35;
    // Such a panel is open.
    static inline bool s_IsOpening = false;

    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_DetailText;
    engine::Ref<engine::Image> m_ContentImage;
    engine::Ref<engine::Button> m_ConfirmBtn;
    engine::Vector3 m_IconScale{1, 1, 1};

    void Refresh(const EffectActivePanelData& data);
    engine::Routine WaiteToClose();
    void HandleEvent(int id, const engine::ObjectArray& param) {}

  protected:
    void OnUIInit() override;
    // Arguments: the EffectActivePanelData (as a shared_ptr), then optionally the icon scale.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnPanelHideBegin() override;
    void OnPanelHideComplete() override;
    void OnClose() override;

  private:
    Velorn::Run<> m_ClostAction;
};

}  // namespace Halvane::Game
