// MyGuideTipsPanel: the guide's dialogue: a guide character and a bubble that types its pages one by
// one; a tap on the continue button, once a page is typed and has stood for a moment, goes to the
// next page, and after the last one closes the panel and calls the end callback. Its tweens end
// with the panel's object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class MyGuideTipsPanel : public Velorn::AbstractPanel {
  public:
    // Shows the whole page being typed at once.
    void CompleteTextImmediately();

    // Set on the template.
    engine::Ref<engine::Text> m_GuideTips;
    engine::Ref<engine::RectTransform> m_Root;
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::Image> m_GuideManImg, m_GuideTextBgImg, m_NextImg;

    engine::Vector3 m_Offset;
    std::vector<std::string> m_StringArray;
    int m_TextIndex = 0;
    Velorn::Run<> m_EndCallBack;
    engine::tween::TweenPtr m_TextTween, m_FirstImgTween, m_SecondImgTween, m_NextTween;
    engine::tween::SequencePtr m_ShowAnimeSequence;
    bool m_IsTypewriting = false;
    bool m_IsEndTypeWriting = false;
    bool m_IsCanContinueNext = false;

  protected:
    void OnUIInit() override;
    // [pages (vector of strings), end callback (Run<>), root offset (3-vector)], each optional from
    // the end.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void BeforDestroy() override;

  private:
    void TypePage();
    void OnPageTyped();
    void AllowContinue();
    void OnContinueClick();
};

}  // namespace Halvane::Game
