// MyFloatMessagePanel: the game's simple toast panel: one message object that rises to the end
// position and fades out; a new message restarts it from the start. It never closes itself; the
// message object stays, faded out, after its animation.
#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_root.h"

class MyFloatMessagePanel : public Velorn::AbstractPanel {
  public:
    // Set in the template.
    engine::Ref<engine::GameObject> m_Prefab;
    engine::Vector3 m_EndPos;
    float m_AnimTime = 1.0f;

    int sortIndex() const override { return Velorn::UIRoot::FLOAT_PANEL_INDEX; }

    // Plays a message; none (nullopt) is ignored.
    void ShowMsg(const std::optional<std::string>& msg);
    // Nothing once the application quits.
    void PlayFloatMessage(const std::string& msg);

    engine::Text* valueText() const { return m_ValueText.get(); }
    const engine::tween::SequencePtr& sequence() const { return m_Sequence; }

  protected:
    void OnUIInit() override { Prepare(); }

  private:
    // The text, the fader and the animation, once; a message handed over before the panel's first
    // activation prepares them early.
    void Prepare();
    void InitFloatMessage();

    engine::Ref<engine::Text> m_ValueText;
    engine::Color m_InitColor;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::tween::SequencePtr m_Sequence;
};
