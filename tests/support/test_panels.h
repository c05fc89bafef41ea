// Test-only panels and their registry: a handful of panel kinds (plain, cached, covering, blocking,
// with two canvases, with a sub-page, animated, a dialog with buttons, broken ones) registered
// under the game's loose-file prefix, and a journal into which every test panel and page writes
// its hooks ("PanelA.OnOpen"). RegisterTestPanels() fills the registry and the template registry;
// call it after each world reset (the panel fixture does).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/ui/abstract_anim_panel.h"
#include "framework/ui/abstract_panel.h"

namespace testing_support {

enum class TestUI : int {
    PanelA = 1,          // singleton, not cached; a page over the whole screen
    PanelB = 2,          // singleton, not cached
    PanelC = 3,          // singleton, not cached
    CachedPanel = 4,     // singleton, cache count 1
    MultiPanel = 5,      // not a singleton, cache count 1
    CoverPanel = 6,      // hide mask Hide
    BlockerPanel = 7,    // hide mask UnInteractive
    TwoCanvasPanel = 8,  // not a singleton, two canvases
    PagedPanel = 9,      // carries the page "Page" in its template
    SubPage = 10,        // a page, for AttachPage
    NoPanelClass = 11,   // a template without a panel component
    MissingTemplate = 12,
    PinnedPanel = 13,  // pins itself at the floating-message index
    DialogPanel = 14,  // a title, a "Next" button (opens PanelA) and a "Close" button
    AnimPanel = 15,    // an animated panel with a sub-element "Badge"
    MenuPanel = 16,    // a title and buttons that open the others, a toast and message boxes
};

// Every hook of a test panel or page, in the order they ran.
class PanelJournal {
  public:
    static std::vector<std::string>& Lines();
    static void Add(const std::string& line) { Lines().push_back(line); }
    static void Clear() { Lines().clear(); }
    // The lines that start with `prefix` ("PanelA."), in order.
    static std::vector<std::string> Of(const std::string& prefix);
    // The lines that end with one of `hooks` (".OnOpen"), in order.
    static std::vector<std::string> Hooks(const std::vector<std::string>& hooks);
};

// "a,3" for the strings and ints of an argument array.
std::string ArgText(const engine::ObjectArray& args);

// The hooks every test panel and page writes into the journal, under the name its class gives.
template <class Base>
class Journaled : public Base {
  public:
    // Runs inside OnOpen, after the journal line.
    std::function<void()> onOpen;
    // Runs after every journal line with the hook as written ("OnBecomeVisible", "OnClose").
    std::function<void(const std::string& hook)> onHook;

    virtual std::string JournalName() const = 0;

  protected:
    void Write(const std::string& hook) const {
        PanelJournal::Add(JournalName() + "." + hook);
        if (onHook) onHook(hook);
    }
    void OnUIInit() override { Write("OnUIInit"); }
    void OnOpen() override {
        Write("OnOpen");
        if (onOpen) onOpen();
    }
    void OnClose() override { Write("OnClose"); }
    void OnParamUpdate() override { Write("OnParamUpdate"); }
    void OnSortingLayerUpdate() override { Write("OnSortingLayerUpdate"); }
    void OnViewEvent(Velorn::ViewEvent e, const engine::ObjectArray& args) override {
        Write("OnViewEvent(" + std::to_string(static_cast<int>(e)) + ")");
        Base::OnViewEvent(e, args);
    }
    void BeforDestroy() override {
        Write("BeforDestroy");
        Base::BeforDestroy();
    }
};

class TestPanel : public Journaled<Velorn::AbstractPanel> {
  public:
    Velorn::BackKeyCodeResult backKeyAnswer = Velorn::BackKeyCodeResult::NONE;
    // The back key closes the panel and goes no further (instead of backKeyAnswer).
    bool closeOnBack = false;
    int pinnedSortIndex = -1;
    // Runs inside OnPanelOpen(args), after the journal line.
    std::function<void(TestPanel&, const engine::ObjectArray&)> onPanelOpen;
    engine::ObjectArray lastArgs;

    int sortIndex() const override { return pinnedSortIndex; }
    void OnTransitionFinish(bool mode) override;
    // The registered short name, or the object's name before the panel is bound.
    std::string JournalName() const override;

    using AbstractPage::RegisterEvent;

  protected:
    void OnBecomeHide() override { Write("OnBecomeHide"); }
    void OnBecomeVisible() override { Write("OnBecomeVisible"); }
    Velorn::BackKeyCodeResult OnBackKeyDown() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
};

// A page inside a panel: "<panel>/<page>", the page named by its registration or its object.
class TestPage : public Journaled<Velorn::AbstractPage> {
  public:
    std::string JournalName() const override;
};

class TestAnimPanel : public Velorn::AbstractAnimPanel {
  public:
    using AbstractAnimPanel::m_OnHideCompletedListener;
    using AbstractAnimPanel::m_OnShowBeginListener;
};

// The dialog's "Next" opens PanelA, which then closes on the back key; "Close" closes the dialog.
class TestDialogPanel : public TestPanel {
  protected:
    void OnUIInit() override;
};

// The menu's buttons: "Dialog" (over the mask panel) and "Cover" open those panels, which then close
// on the back key;
// "Toast" shows the toast "Saved"; "Message box" shows a modal question whose "Yes" toasts "Left";
// "Two boxes" shows two boxes in one frame.
class TestMenuPanel : public TestPanel {
  protected:
    void OnUIInit() override;
};

// Fills the panel registry (loose-file mode, prefix "Resources/UI/Panels/{0}") and the templates;
// the framework's own templates and panels (UI root, mask panel, toast panel, message box) are
// registered too.
void RegisterTestPanels();

}  // namespace testing_support
