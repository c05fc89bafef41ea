/*
 * Animates the loading text in a coroutine while a separate real-time timer decides when to run
 * the callback and close.
 */
#include "game/shell/panels/inter_ad_fake_load_panel.h"

namespace Halvane::Game {

void InterAdFakeLoadPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractPanel::OnPanelOpen(args);
    // Loading never ends by itself once it has a label, so a second opening would otherwise leave
    // two loops adding dots.
    StopAllCoroutines();
    StartCoroutine(Loading());
    const auto* callback = engine::ArgAs<Velorn::Run<>>(args, 0);
    m_Callback = callback ? *callback : Velorn::Run<>();
    m_CloseTimer.PostReally(Velorn::Run<int>(this, &InterAdFakeLoadPanel::OnTimeUp), kShowSeconds);
}

engine::Routine InterAdFakeLoadPanel::Loading() {
    engine::Text* text = m_TxtLoading.get();
    if (!text) co_return;
    text->text = "loading";
    while (true) {
        if (engine::Text* shown = m_TxtLoading.get()) shown->text += ".";
        co_await engine::WaitForSeconds{kDotSeconds};
    }
}

void InterAdFakeLoadPanel::OnTimeUp(int count) {
    m_CloseTimer.Fired();
    // The callback is taken out of the member first, so it runs once and before the panel closes.
    Velorn::Run<> callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) callback();
    CloseSelfPanel();
}

void InterAdFakeLoadPanel::OnClose() {
    AbstractPanel::OnClose();
    m_CloseTimer.Cancel();
}

}  // namespace Halvane::Game
