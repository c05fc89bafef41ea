#include "support/test_panels.h"

#include <any>

#include "engine/anim/ui_element_animation.h"
#include "engine/assets/resources.h"
#include "engine/core/reset_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace testing_support {

using Velorn::PanelHideMask;
using Velorn::ViewEvent;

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
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

std::vector<std::string> PanelJournal::Hooks(const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (auto& line : Lines()) {
        for (auto& hook : hooks) {
            if (line.size() >= hook.size() &&
                line.compare(line.size() - hook.size(), hook.size(), hook) == 0) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}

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
    Write("OnBackKeyDown");
    return backKeyAnswer;
}

void TestPanel::OnPanelOpen(const engine::ObjectArray& args) {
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
    Velorn::AbstractPage* parent = parentPage();
    return parent ? parent->uiName() + "/" + own : own;
}

void TestDialogPanel::OnUIInit() {
    TestPanel::OnUIInit();
    if (auto* next = gameObject()->FindChild("Next")) {
        next->GetComponent<engine::Button>()->onClick +=
            engine::Delegate<void()>::Guarded(this, [] { Velorn::UIMgr::S()->OpenPanel(TestUI::PanelA); });
    }
    if (auto* close = gameObject()->FindChild("Close")) {
        close->GetComponent<engine::Button>()->onClick +=
            engine::Delegate<void()>::Guarded(this, [this] { CloseSelfPanel(); });
    }
}

// ------------------------------------------------------------------------------------ templates

namespace {

template <class P>
P* PanelRoot(engine::GameObject* root, PanelHideMask mask = PanelHideMask::None) {
    Velorn::UITemplates::MakePanelRoot(root);
    P* panel = root->AddComponent<P>();
    panel->hideMask(mask);
    return panel;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                           engine::Vector2 center) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = engine::AsRectTransform(go);
    rect->sizeDelta({300, 100});
    rect->anchoredPosition(center);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    engine::GameObject* textGo = Velorn::UITemplates::StretchedNode("Text", go)->gameObject();
    auto* text = textGo->AddComponent<engine::Text>();
    text->text = label;
    text->raycastTarget = false;
    return button;
}

struct TestPanelEntry {
    TestUI id;
    const char* path;
    bool singleton;
    int cacheCount;
    engine::TemplateBuilder builder;  // empty: no template
};

std::vector<TestPanelEntry> Entries() {
    return {
        {TestUI::PanelA, "Test/PanelA", true, 0, [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::PanelB, "Test/PanelB", true, 0, [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::PanelC, "Test/PanelC", true, 0, [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::CachedPanel, "Test/CachedPanel", true, 1,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::MultiPanel, "Test/MultiPanel", false, 1,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r); }},
        {TestUI::CoverPanel, "Test/CoverPanel", true, 0,
         [](engine::GameObject* r) { PanelRoot<TestPanel>(r, PanelHideMask::Hide); }},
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
             page->parentPage(panel);
         }},
        {TestUI::SubPage, "Test/SubPage", false, -1,
         [](engine::GameObject* r) {
             Velorn::UITemplates::StretchRoot(r);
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
             auto* title =
                 Velorn::UITemplates::StretchedNode("Title", r)->gameObject()->AddComponent<engine::Text>();
             title->text = "Dialog";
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
    };
}

}  // namespace

void RegisterTestPanels() {
    Velorn::RegisterFrameworkUITemplates();
    Velorn::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Velorn::PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Velorn::UIDataTable::SetABMode(false);
    for (const TestPanelEntry& e : Entries()) {
        if (e.id == TestUI::SubPage) {
            Velorn::UIDataTable::AddPageData(e.id, nullptr, e.path);
        } else {
            Velorn::UIDataTable::AddPanelData(e.id, nullptr, e.path, e.singleton, e.cacheCount);
        }
        if (e.builder) engine::Resources::RegisterTemplate(std::string("UI/Panels/") + e.path, e.builder);
    }
    Velorn::UIDataTable::AddPanelData(Velorn::EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
}

}  // namespace testing_support
