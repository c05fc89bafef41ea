/*
 * Keeps a registry of functions by name and, on a button click, runs the one named by the panel's
 * first open argument. The lookup is made at the click, so a method registered after the panel
 * opened is still found.
 */
#include "game/guide/dormant/world_guide_click_panel.h"

#include <map>

#include "engine/core/resettable.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"

namespace Halvane::Game {

namespace {
struct Tag {};
using Methods = std::map<std::string, WorldGuideClickPanel::Method, std::less<>>;
}  // namespace

void WorldGuideClickPanel::RegisterMethod(const std::string& name, Method method) {
    // Registering a name again replaces its earlier method.
    engine::Resettable<Tag, Methods>()[name] = std::move(method);
}

void WorldGuideClickPanel::OnUIInit() {
    if (engine::Button* button = m_GuideBtn.get())
        button->onClick += engine::Delegate<void()>(this, &WorldGuideClickPanel::OnGuideBtnClick);
}

void WorldGuideClickPanel::OnPanelOpen(const engine::ObjectArray& args) {
    m_MethodName = Velorn::GuideParam::Text(args, 0);
}

void WorldGuideClickPanel::OnGuideBtnClick() {
    const Methods& methods = engine::Resettable<Tag, Methods>();
    auto found = methods.find(m_MethodName);
    // An empty function counts as not found, since calling an empty std::function throws.
    if (found == methods.end() || !found->second) {
        Velorn::Log::e("Not Find Method Info:{0}", m_MethodName);
        m_GuideBtnMethod = nullptr;
        return;
    }
    m_GuideBtnMethod = found->second;
    m_GuideBtnMethod(*this);
}

}  // namespace Halvane::Game
