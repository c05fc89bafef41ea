/*
 * Polls the primary button each frame and calls OnClickEmptyArea when both the press and the
 * release pass IsEmptyArea. Awake fills the two lists that this test reads, the raycasters and the
 * white-listed nodes, and the Add methods extend them later. The press result is carried between
 * frames in m_HasDown.
 */
#include "framework/ui/tips/dormant/tips_behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_event_data.h"

namespace Velorn {

std::vector<engine::RaycastResult>& TipsBehaviour::m_Result() {
    static std::vector<engine::RaycastResult> hits;
    return hits;
}

void TipsBehaviour::AddWhiteObject(engine::GameObject* obj, bool findRaycaster) {
    if (!obj) return;
    bool listed = std::any_of(m_WhiteObjectList.begin(), m_WhiteObjectList.end(),
                              [obj](const engine::Ref<engine::GameObject>& w) { return w.get() == obj; });
    if (!listed) m_WhiteObjectList.emplace_back(obj);
    // This search also runs for a node that was already listed, so a second call with
    // findRaycaster can still register its raycaster.
    if (findRaycaster) {
        for (engine::GameObject* at = obj; at; at = at->parent()) {
            if (auto* raycaster = at->GetComponent<engine::GraphicRaycaster>()) {
                AddGraphicRaycaster(raycaster);
                break;
            }
        }
    }
}

void TipsBehaviour::AddGraphicRaycaster(engine::GraphicRaycaster* raycaster) {
    if (!raycaster) return;
    bool listed = std::any_of(
        m_GraphicRayCasterList.begin(), m_GraphicRayCasterList.end(),
        [raycaster](const engine::Ref<engine::GraphicRaycaster>& r) { return r.get() == raycaster; });
    if (!listed) m_GraphicRayCasterList.emplace_back(raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& raycasters) {
    for (size_t i = raycasters.size(); i-- > 0;)
        AddGraphicRaycaster(raycasters[i]);
}

// The component's own object goes on the white list, so hits inside its tree are not outside. An
// override has to call this, or both lists start empty.
void TipsBehaviour::Awake() {
    AddGraphicRaycaster(GetComponentsInChildren<engine::GraphicRaycaster>());
    AddWhiteObject(gameObject(), false);
}

void TipsBehaviour::Update() {
    // With no raycaster there are no hits, and IsEmptyArea would call every point empty.
    if (m_GraphicRayCasterList.empty()) return;
    engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 pointer{mouse.x, mouse.y};
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still counts.
    if (engine::Input::GetMouseButtonDown(0) && IsEmptyArea(pointer)) m_HasDown = true;
    if (engine::Input::GetMouseButtonUp(0) && m_HasDown) {
        m_HasDown = false;
        if (IsEmptyArea(pointer)) OnClickEmptyArea();
    }
}

// Every hit counts, not just the topmost: a white-listed node underneath another graphic still
// makes the point not empty. No hits, or hits only on unlisted nodes, give true.
bool TipsBehaviour::IsEmptyArea(engine::Vector2 screenPosition) {
    engine::PointerEventData eventData;
    eventData.position = screenPosition;
    std::vector<engine::RaycastResult>& hits = m_Result();
    for (size_t r = m_GraphicRayCasterList.size(); r-- > 0;) {
        engine::GraphicRaycaster* raycaster = m_GraphicRayCasterList[r].get();
        if (!raycaster) continue;
        hits.clear();
        raycaster->Raycast(eventData, hits);
        for (size_t h = hits.size(); h-- > 0;) {
            engine::GameObject* hit = hits[h].gameObject.get();
            if (!hit) continue;
            // Going backwards lets a dead node be erased at w without skipping an entry, since
            // only already visited ones shift.
            for (size_t w = m_WhiteObjectList.size(); w-- > 0;) {
                engine::GameObject* white = m_WhiteObjectList[w].get();
                if (!white) {
                    m_WhiteObjectList.erase(m_WhiteObjectList.begin() + static_cast<std::ptrdiff_t>(w));
                    continue;
                }
                if (hit == white || hit->IsChildOf(white)) return false;
            }
        }
    }
    return true;
}

}  // namespace Velorn
