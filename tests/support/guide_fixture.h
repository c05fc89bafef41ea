// The fixture of guide tests: a fresh world with the test panels (the guide's hand and mask panels
// among them), the guide manager made, guide tables written from rows, and two test classes
// registered with the engine: SwitchTrigger (ready when the test says) and RecordCommand (writes
// its starts and finishes into the panel journal and ends its step when the test says).
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_trigger.h"
#include "support/panel_fixture.h"

namespace guide_test {

struct GuideRow {
    GuideRow(int id, std::string trigger, std::string common = "", int require = 0, std::string jump = "")
        : id(id),
          trigger(std::move(trigger)),
          common(std::move(common)),
          require(require),
          jump(std::move(jump)) {}
    int id;
    std::string trigger;
    std::string common;
    int require;
    std::string jump;
};

struct StepRow {
    StepRow(int id, int guide, std::string trigger, std::string command, std::string common = "",
            int require = 0, bool keyFrame = false)
        : id(id),
          guide(guide),
          trigger(std::move(trigger)),
          command(std::move(command)),
          common(std::move(common)),
          require(require),
          keyFrame(keyFrame) {}
    int id;
    int guide;
    std::string trigger;
    std::string command;
    std::string common;
    int require;
    bool keyFrame;
};

void LoadGuides(const std::vector<GuideRow>& rows);
void LoadSteps(const std::vector<StepRow>& rows);

// "SwitchTrigger:name": ready while the switch of that name is on (off at first); setting a switch
// reports to every started trigger of that name. Its SetParam writes "Switch.SetParam(<args>)".
class SwitchTrigger : public Velorn::ITrigger {
  public:
    ~SwitchTrigger() override;
    static void Set(const std::string& name, bool on);
    // How many triggers of that name are started now.
    static int Started(const std::string& name);

    bool isReady() override;
    void SetParam(const engine::ObjectArray& param) override;
    void Start(const Velorn::GuideTriggerListener& listener) override;
    void Stop() override;

  private:
    std::string m_Name;
    Velorn::GuideTriggerListener m_Listener;
};

// "RecordCommand:name[,finish]": writes "<name>.Start" and "<name>.Finish" / "<name>.Finish(force)"
// into the journal; with "finish" it ends its step as it starts.
class RecordCommand : public Velorn::AbstractGuideCommand {
  public:
    ~RecordCommand() override;
    // Ends the step of the running command of that name (the first one, when there are several).
    static void FinishStepOf(const std::string& name);
    void SetParam(const engine::ObjectArray& pv) override;

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

  private:
    std::string m_Name;
    bool m_FinishAtStart = false;
};

// Writes the pointer events its object receives into the journal.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
  public:
    void OnPointerDown(engine::PointerEventData&) override {
        testing_support::PanelJournal::Add("Pointer.Down");
    }
    void OnPointerUp(engine::PointerEventData&) override { testing_support::PanelJournal::Add("Pointer.Up"); }
    void OnPointerClick(engine::PointerEventData&) override {
        testing_support::PanelJournal::Add("Pointer.Click");
    }
};

class GuideTest : public testing_support::PanelTest {
  protected:
    void SetUp() override;
    // Fills the panel registry; a fixture whose own panels share identifiers with the test panels
    // registers its own first, as the registry keeps the first entry of an identifier.
    virtual void RegisterPanels() { testing_support::RegisterTestPanels(); }

    // The journal lines of guide events ("OnGuideIdChange 1") and test commands, in order.
    static std::vector<std::string> Journal();
    // Guide 1 (always ready) with its one step 101 of these cells, tracked from now on.
    static void RunOneStep(const std::string& command, const std::string& common = "",
                           const std::string& trigger = "EmptyTrigger");
    // Whether the journal holds that line.
    static bool Journaled(const std::string& line);
    // Where a node shows on the screen.
    static engine::Vector2 ScreenOf(const engine::RectTransform* node);
    // A press and a release at that point, each in its own frame.
    static void TapAt(engine::Vector2 screen);
    static void Press(engine::Vector2 screen);
    static void Release(engine::Vector2 screen);
};

}  // namespace guide_test
