/*
 * Builds the test panels from code and records what the framework does to them. RegisterTestPanels
 * walks one table of entries and feeds both the panel registry and the template registry; a
 * builder later fills a root object with the panel component and its child nodes. Once a panel
 * lives, its hooks append lines to the one shared journal, which tests read whole or filtered.
 * Buttons are tied to their actions by child name, so the names in the builders and in the
 * OnUIInit methods must agree.
 */
#include "support/test_panels.h"

#include <any>

#include "engine/anim/ui_element_animation.h"
#include "engine/assets/resources.h"
#include "engine/core/reset_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/float_message.h"
#include "framework/ui/msg_box.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace testing_support {

using Velorn::PanelHideMask;
using Velorn::ViewEvent;

// The list is made once and never freed, so it outlives other static objects. The reset hook is
// added in the same initialiser, hence once per process, and it clears the list in place, so a
// reference returned earlier stays valid across a reset.
std::vector<std::string>& PanelJournal::Lines() {
    static auto* lines = [] {
        auto* l = new std::vector<std::string>();
        engine::ResetHooks::AddPersistent([l] { l->clear(); });
        return l;
    }();
    return *lines;
}

std::vector<std::string> PanelJournal::Of(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& line : Lines()) {
        // Searching backwards from position 0 can match only at the start of the line. The dot in
        // a prefix matters: "PagedPanel." leaves out the lines of its page, which start with
        // "PagedPanel/".
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

std::vector<std::string> PanelJournal::Hooks(const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (auto& line : Lines()) {
        for (auto& hook : hooks) {
            // The size check comes first because the subtraction is unsigned and would wrap for a
            // line shorter than the hook. Hooks with arguments need them in the suffix:
            // ".OnPanelOpen(a,3)" matches, ".OnPanelOpen" does not.
            if (line.size() >= hook.size() &&
                line.compare(line.size() - hook.size(), hook.size(), hook) == 0) {
                out.push_back(line);
                // A line that ends with several of the hooks is still listed once.
                break;
            }
        }
    }
    return out;
}

// any_cast matches the exact type, with no conversion, so text is looked for both as std::string
// and as const char*. Any other type, such as a float or a bool, shows as "?": {"a", 3, 1.5f}
// gives "a,3,?".
std::string ArgText(const engine::ObjectArray& args) {
    std::string out;
    for (const std::any& a : args) {
        if (!out.empty()) out += ",";
        if (auto* s = std::any_cast<std::string>(&a)) {
            out += *s;
        } else if (auto* c = std::any_cast<const char*>(&a)) {
            out += *c;
        } else if (auto* i = std::any_cast<int>(&a)) {
            out += std::to_string(*i);
        } else {
            out += "?";
        }
    }
    return out;
}

// ------------------------------------------------------------------------------------ panels

std::string TestPanel::JournalName() const {
    std::string name = uiName();
    return name.empty() ? gameObject()->name() : name;
}

Velorn::BackKeyCodeResult TestPanel::OnBackKeyDown() {
    // Written before the panel closes, so this line precedes those of the hooks that closing runs.
    Write("OnBackKeyDown");
    if (!closeOnBack) return backKeyAnswer;
    CloseSelfPanel();
    return Velorn::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void TestPanel::OnPanelOpen(const engine::ObjectArray& args) {
    // Stored before the journal line, since Write calls onHook: both that callback and onPanelOpen
    // already find the new arguments in lastArgs.
    lastArgs = args;
    Write("OnPanelOpen(" + ArgText(args) + ")");
    if (onPanelOpen) onPanelOpen(*this, args);
}

void TestPanel::OnTransitionFinish(bool mode) {
    Write(std::string("OnTransitionFinish(") + (mode ? "true" : "false") + ")");
}

std::string TestPage::JournalName() const {
    std::string own = uiName();
    if (own.empty()) own = gameObject()->name();
    // The parent is asked for at each line, so a page without one is journaled under its bare
    // name.
    Velorn::AbstractPage* parent = parentPage();
    return parent ? parent->uiName() + "/" + own : own;
}

namespace {
// A button the template lacks is skipped silently, but a child that is found must carry a Button,
// as the component is used unchecked. The lookup goes by object name, not by label: the menu's
// "MessageBox" is the button that reads "Message box".
void OnClick(Velorn::AbstractPanel* owner, const char* button, std::function<void()> action) {
    if (auto* go = owner->gameObject()->FindChild(button))
        go->GetComponent<engine::Button>()->onClick +=
            engine::Delegate<void()>::Guarded(owner, std::move(action));
}

// With `masked`, the mask panel darkens what lies below the panel.
void OpenClosingOnBack(TestUI id, Velorn::PanelType type, bool masked = false) {
    // closeOnBack is false in a new TestPanel, so it is set on the opened instance through the
    // callback; the same panel opened directly by a test keeps answering backKeyAnswer. The flag
    // masked is captured by value, because the callback may outlive this call.
    Velorn::UIMgr::S()->OpenPanel(id, type, Velorn::UIMgr::PanelCallback([masked](Velorn::AbstractPanel* p) {
                                      auto* panel = dynamic_cast<TestPanel*>(p);
                                      // Covers both a null panel and one of another class, for
                                      // which the cast gives null.
                                      if (!panel) return;
                                      panel->closeOnBack = true;
                                      if (masked) panel->OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
                                  }));
}
}  // namespace

void TestDialogPanel::OnUIInit() {
    // The base method writes the "OnUIInit" journal line; without this call the dialog's journal
    // would lack it.
    TestPanel::OnUIInit();
    OnClick(this, "Next", [] { OpenClosingOnBack(TestUI::PanelA, Velorn::PanelType::Auto); });
    OnClick(this, "Close", [this] { CloseSelfPanel(); });
}

void TestMenuPanel::OnUIInit() {
    TestPanel::OnUIInit();
    using Velorn::MsgBox;
    using Velorn::MsgBoxUIStyle;
    OnClick(this, "Dialog", [] { OpenClosingOnBack(TestUI::DialogPanel, Velorn::PanelType::Auto, true); });
    OnClick(this, "Cover", [] { OpenClosingOnBack(TestUI::CoverPanel, Velorn::PanelType::Top); });
    OnClick(this, "Toast", [] { Velorn::FloatMessage::S()->ShowMsg("Saved"); });
    OnClick(this, "MessageBox", [] {
        MsgBox::S()->Show(
            "Leave?", "Go back to the start?", true, MsgBoxUIStyle::Default,
            [] { Velorn::FloatMessage::S()->ShowMsg("Left"); }, nullptr, "Yes", "No");
    });
    // Both boxes are asked for within one click, so the second request arrives before a frame has
    // passed since the first.
    OnClick(this, "TwoBoxes", [] {
        MsgBox::S()->Show("First", "One of two", false, MsgBoxUIStyle::S_Title_Context_OK, nullptr, nullptr,
                          "", "");
        MsgBox::S()->Show("Second", "Two of two", false, MsgBoxUIStyle::S_Title_Context_OK, nullptr, nullptr,
                          "Done", "");
    });
}

// ------------------------------------------------------------------------------------ templates

namespace {

// The common start of the panel builders: it prepares the root, adds the panel component and sets
// the hide mask. Child nodes are added by the builder afterwards, so a panel class must look them
// up in OnUIInit and not in its constructor. The returned panel lets a builder set further fields,
// as the pinned panel's does.
template <class P>
P* PanelRoot(engine::GameObject* root, PanelHideMask mask = PanelHideMask::None) {
    Velorn::UITemplates::MakePanelRoot(root);
    P* panel = root->AddComponent<P>();
    panel->hideMask(mask);
    return panel;
}

constexpr engine::Color kButtonColor{0.3f, 0.4f, 0.6f, 1.0f};
constexpr engine::Color kCardColor{0.18f, 0.2f, 0.26f, 1.0f};
constexpr engine::Color kPageColor{0.12f, 0.3f, 0.25f, 1.0f};

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                           engine::Vector2 center) {
    return Velorn::UITemplates::LabelledButton(name, parent, label, {300, 100}, center, kButtonColor);
}

// A panel showing its name at the top of the screen; the title takes no taps.
template <class P>
P* TitledPanel(engine::GameObject* root, const std::string& title, PanelHideMask mask = PanelHideMask::None) {
    P* panel = PanelRoot<P>(root, mask);
    engine::GameObject* holder =
        Velorn::UITemplates::CenteredNode("Title", root, {600, 80}, {0, 560})->gameObject();
    Velorn::UITemplates::LabelText(holder, title, 40, engine::Color::white());
    return panel;
}

// One row of the registry. The path serves twice: as the path in the panel data and, behind
// "UI/Panels/", as the template's key.
struct TestPanelEntry {
    TestUI id;
    const char* path;
    bool singleton;
    int cacheCount;
    engine::TemplateBuilder builder;  // empty: no template
};

// The builders capture nothing and work only on the root they are given, so they can outlive the
// returned list.
std::vector<TestPanelEntry> Entries() {
    return {
        {TestUI::PanelA, "Test/PanelA", true, 0,
         [](engine::GameObject* r) {
             // A page over the whole screen.
             Velorn::UITemplates::StretchedNode("Backdrop", r)
                 ->gameObject()
                 ->AddComponent<engine::Image>()
                 ->color = kPageColor;
             TitledPanel<TestPanel>(r, "PanelA");
         }},
        {TestUI::PanelB, "Test/PanelB", true, 0, [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::PanelC, "Test/PanelC", true, 0, [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::CachedPanel, "Test/CachedPanel", true, 1,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::MultiPanel, "Test/MultiPanel", false, 1,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::CoverPanel, "Test/CoverPanel", true, 0,
         [](engine::GameObject* r) { TitledPanel<TestPanel>(r, "Cover", PanelHideMask::Hide); }},
        {TestUI::BlockerPanel, "Test/BlockerPanel", true, 0,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r, PanelHideMask::UnInteractive); }},
        {TestUI::TwoCanvasPanel, "Test/TwoCanvasPanel", false, 0,
         [](engine::GameObject* r) {
             PanelRoot<TestPanel>(r);
             Velorn::UITemplates::StretchedNode("Inner", r)->gameObject()->AddComponent<engine::Canvas>();
         }},
        {TestUI::PagedPanel, "Test/PagedPanel", true, 1,
         [](engine::GameObject* r) {
             auto* panel = PanelRoot<TestPanel>(r);
             auto* page =
                 Velorn::UITemplates::StretchedNode("Page", r)->gameObject()->AddComponent<TestPage>();
             // A page built into the template is told its panel here; without this its journal
             // lines would lack the "<panel>/" part.
             page->parentPage(panel);
         }},
        {TestUI::SubPage, "Test/SubPage", false, -1,
         [](engine::GameObject* r) {
             Velorn::UITemplates::StretchRoot(r);
             // No parent is set, unlike for the page above: this template is built on its own,
             // before a panel to attach it to is known.
             r->AddComponent<TestPage>();
         }},
        {TestUI::NoPanelClass, "Test/NoPanelClass", true, 0,
         [](engine::GameObject* r) { Velorn::UITemplates::StretchRoot(r); }},
        {TestUI::MissingTemplate, "Test/MissingTemplate", true, 0, nullptr},
        {TestUI::PinnedPanel, "Test/PinnedPanel", true, 0,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r)->pinnedSortIndex = 20000001; }},
        {TestUI::DialogPanel, "Test/DialogPanel", true, 0,
         [](engine::GameObject* r) {
             PanelRoot<TestDialogPanel>(r);
             // The card is 480 high around -100, so it spans 140 to -340. Title (100 to 20), Next
             // (-50 to -150) and Close (-200 to -300) all fit inside; keep that when moving one.
             engine::GameObject* card =
                 Velorn::UITemplates::CenteredNode("Card", r, {440, 480}, {0, -100})->gameObject();
             Velorn::UITemplates::Plate(card, kCardColor);
             engine::GameObject* title =
                 Velorn::UITemplates::CenteredNode("Title", r, {400, 80}, {0, 60})->gameObject();
             Velorn::UITemplates::LabelText(title, "Dialog", 40, engine::Color::white());
             MakeButton("Next", r, "Next", {0, -100});
             MakeButton("Close", r, "Close", {0, -250});
         }},
        {TestUI::AnimPanel, "Test/AnimPanel", true, 0,
         [](engine::GameObject* r) {
             PanelRoot<TestAnimPanel>(r);
             r->AddComponent<engine::UIElementAnimation>()->elementName = "AnimPanel";
             auto* badge = Velorn::UITemplates::StretchedNode("Badge", r)->gameObject();
             badge->AddComponent<engine::UIElementAnimation>()->elementName = "Badge";
         }},
        {TestUI::MenuPanel, "Test/MenuPanel", true, 0,
         [](engine::GameObject* r) {
             TitledPanel<TestMenuPanel>(r, "Menu");
             // Centres 120 apart with buttons 100 high leave a gap of 20 between the first four.
             MakeButton("Dialog", r, "Dialog", {0, 380});
             MakeButton("Cover", r, "Cover", {0, 260});
             MakeButton("Toast", r, "Toast", {0, 140});
             MakeButton("MessageBox", r, "Message box", {0, 20});
             MakeButton("TwoBoxes", r, "Two boxes", {0, -400});
         }},
    };
}

}  // namespace

void RegisterTestPanels() {
    // Brings the templates behind the mask, toast and message box panels that are registered at
    // the end; they have no entry in the table above.
    Velorn::RegisterFrameworkUITemplates();
    Velorn::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Velorn::PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Velorn::UIDataTable::SetABMode(false);
    for (const TestPanelEntry& e : Entries()) {
        if (e.id == TestUI::SubPage) {
            // Page data takes neither the singleton flag nor the cache count, so the values in the
            // SubPage row have no effect.
            Velorn::UIDataTable::AddPageData(e.id, nullptr, e.path);
        } else {
            Velorn::UIDataTable::AddPanelData(e.id, nullptr, e.path, e.singleton, e.cacheCount);
        }
        // The key leaves out the "Resources/" of the prefix: "Test/PanelA" has the panel path
        // "Resources/UI/Panels/Test/PanelA" and the template key "UI/Panels/Test/PanelA". An entry
        // with a null builder gets its panel data but no template, which is how MissingTemplate
        // comes about.
        if (e.builder) engine::Resources::RegisterTemplate(std::string("UI/Panels/") + e.path, e.builder);
    }
    // The dialog button opens the mask panel as a dependent, and the toast and message box buttons
    // go through their own managers, so the menu relies on these three entries.
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::FloatMessagePanel, nullptr,
                                      "Common/FloatMessagePanel1", true, 1);
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
}

}  // namespace testing_support
