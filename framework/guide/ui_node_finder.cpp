/*
 * Looks a node up in steps: panel data by short name, open panel by id, child by path, then the
 * check against the UI camera. FindTransformInPanel does this without touching any instance, and a
 * missing piece ends it with null. FindNode passes it the stored names and records the answer, so
 * a failed search also replaces the last result.
 */
#include "framework/guide/ui_node_finder.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_data.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

namespace {
// A string entry's text; null (empty) for anything else.
std::string TextOf(const std::any& entry) {
    // any_cast matches the exact stored type, so std::string and const char* each need their own
    // test.
    if (const auto* s = std::any_cast<std::string>(&entry)) return *s;
    if (const auto* s = std::any_cast<const char*>(&entry)) return *s ? std::string(*s) : std::string();
    return {};
}

bool InUnitRange(float v) {
    // Both ends count, so a point exactly on the edge is inside; NaN fails the comparisons and is
    // outside.
    return v >= 0 && v <= 1;
}
}  // namespace

void UINodeFinder::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    m_TargetPanel = TextOf(pv[0]);
    if (pv.size() >= 2) m_TargetUINode = TextOf(pv[1]);
}

engine::RectTransform* UINodeFinder::FindNode(bool search) {
    engine::RectTransform* node = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    m_Result = node;
    return node;
}

engine::RectTransform* UINodeFinder::FindTransformInPanel(const std::string& targetPanelName,
                                                          const std::string& targetUINodePath) {
    UIData* data = UIDataTable::Get(targetPanelName);
    UIMgr* mgr = UIMgr::Existing();
    if (!data || !mgr) return nullptr;
    AbstractPanel* panel = mgr->FindPanel(data->uiID());
    if (!panel || panel->IsDestroyed() || !panel->gameObject()) return nullptr;
    engine::GameObject* root = panel->gameObject();
    // The root is returned before the active and viewport checks, which apply only to nodes below
    // it.
    if (targetUINodePath.empty()) return engine::AsRectTransform(root);

    engine::GameObject* found = root->FindChild(targetUINodePath);
    engine::RectTransform* node = engine::AsRectTransform(found);
    // Only the node's own flag counts, not its parents'.
    if (!node || !found->activeSelf()) return nullptr;
    UIRoot* uiRoot = mgr->uiRoot();
    engine::UICamera* camera = uiRoot ? uiRoot->uiCamera() : nullptr;
    if (!camera) return nullptr;
    engine::Vector3 viewport = camera->WorldToViewportPoint(node->position());
    // Only the node's position is tested, not its area: a viewport point of (1.2, 0.5) is rejected
    // even if part of the node's rectangle still shows.
    return InUnitRange(viewport.x) && InUnitRange(viewport.y) ? node : nullptr;
}

std::string UINodeFinder::ToString() const {
    return Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode);
}

}  // namespace Velorn
