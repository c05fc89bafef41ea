// The fixture of tests of the game's shell panels: a fresh world with the framework's and the
// shell's templates, the game's panel registrations, the shipped language table, the panel manager
// and an analytics recorder; helpers to open a panel and to tap its widgets as a player would.
#pragma once
#include <memory>

#include "engine/core/object_array.h"
#include "engine/io/application.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_mgr.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace testing_support {

// The framework's and the shell's panel templates, the game's panel registrations, the shipped
// English language table, the panel manager, and `analytics` as the analytics back end.
void PrepareShellPanels(const std::shared_ptr<RecordingAdapter>& analytics);

class ShellPanelTest : public WorldTest {
  protected:
    // A little longer than a panel's show animation.
    static constexpr float kShowSeconds = 0.35f;

    void SetUp() override;
    // The program ends (its preferences written) and starts again on the same data folder.
    void Restart();

    // Opens on top and lets the open hooks run; the open panel of that identifier as a P, or null.
    template <class P, class Id>
    P* OpenTop(Id id, const engine::ObjectArray& args = {}) {
        Velorn::UIMgr::S()->OpenTopPanel(id, nullptr, args);
        Step();
        return Find<P>(id);
    }
    // The same for an animated panel, which takes taps once its show animation is over.
    template <class P, class Id>
    P* OpenShown(Id id, const engine::ObjectArray& args = {}) {
        P* panel = OpenTop<P>(id, args);
        StepSeconds(kShowSeconds);
        return panel;
    }
    template <class P, class Id>
    static P* Find(Id id) {
        return dynamic_cast<P*>(Velorn::UIMgr::S()->FindPanel(id));
    }
    static bool IsOpen(int uiID);
    // A primary-button click as the pointer delivers it (ignored by a widget that cannot be used).
    static void Tap(engine::Button* button);
    static void Tap(engine::Toggle* toggle);
    // The back key pressed once: whether a panel took it.
    static bool PressBack();
    // Which of the stars are on.
    static std::vector<bool> Lit(const std::vector<engine::Ref<engine::Toggle>>& stars);
    // Re-reads the language table for the given language.
    static void UseLanguage(engine::SystemLanguage language);

    std::shared_ptr<RecordingAdapter> analytics = std::make_shared<RecordingAdapter>("thinkingdata");

  private:
    friend void PrepareShellPanels(const std::shared_ptr<RecordingAdapter>& analytics);
    void Prepare();
};

}  // namespace testing_support
