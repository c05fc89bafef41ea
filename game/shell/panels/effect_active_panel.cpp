/*
 * Fills the effect notice from the opener's data and takes it down again. Opening applies the data
 * and starts a timed coroutine; the confirm button and that coroutine both lead to
 * HideSelfWithAnim, whose begin step runs the close callback and whose complete step closes the
 * panel.
 */
#include "game/shell/panels/effect_active_panel.h"

#include "framework/tables/i18_mgr.h"
#include "framework/ui/ui_id.h"
#include "game/shell/loaders/sprite_loader.h"

namespace Halvane::Game {

void EffectActivePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (engine::Text* detail = m_DetailText.get()) {
        if (Velorn::I18Mgr::S()->langugePrefix() == "en") detail->fontSize = kEnglishDetailFontSize;
    }
}

void EffectActivePanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
    // The scale is read before the data, because Refresh applies m_IconScale to the picture.
    if (const auto* scale = engine::ArgAs<engine::Vector3>(args, 1)) m_IconScale = *scale;
    if (const auto* data = engine::ArgAs<std::shared_ptr<EffectActivePanelData>>(args, 0); data && *data)
        Refresh(**data);
    s_IsOpening = true;
    StartCoroutine(WaiteToClose());
}

void EffectActivePanel::Refresh(const EffectActivePanelData& data) {
    // An empty image name leaves the sprite and its scale as they were.
    if (engine::Image* content = m_ContentImage.get(); content && !data.contentImageName.empty()) {
        content->sprite = SpriteLoader::S()->GetSpriteByName(data.contentImageName);
        content->SetNativeSize();
        content->transform()->localScale(m_IconScale);
    }
    if (engine::Text* title = m_TitleText.get()) title->text = data.titleText;
    if (engine::Text* detail = m_DetailText.get()) detail->text = data.descriptionText;
    if (engine::Button* confirm = m_ConfirmBtn.get()) {
        // Handlers of an earlier Refresh are dropped, or one press would run the old callback as
        // well.
        confirm->onClick.Clear();
        // The lambda keeps its own copy, since data is only a reference and the press comes later.
        Velorn::Run<> onConfirm = data.confirmCallback;
        confirm->onClick += engine::Delegate<void()>::Guarded(this, [this, onConfirm] {
            if (onConfirm) onConfirm();
            HideSelfWithAnim();
        });
    }
    if (data.closeCallback) m_ClostAction = data.closeCallback;
}

engine::Routine EffectActivePanel::WaiteToClose() {
    co_await engine::WaitForSeconds{kShowSeconds};
    HideSelfWithAnim();
}

void EffectActivePanel::OnPanelHideBegin() {
    AbstractAnimPanel::OnPanelHideBegin();
    // Once: the timed hide may begin again after a confirmed one.
    Velorn::Run<> action = std::move(m_ClostAction);
    // A moved-from callback need not be empty, so the member is cleared before the call.
    m_ClostAction = nullptr;
    if (action) action();
}

void EffectActivePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void EffectActivePanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // A close without a hide animation drops the callback without running it.
    m_ClostAction = nullptr;
    s_IsOpening = false;
}

}  // namespace Halvane::Game
