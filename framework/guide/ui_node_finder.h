// UINodeFinder: a guide step's target node, named by the short name of its panel and a path of
// child names below the panel's root. It finds the node in the topmost open instance of that
// panel, and only while the node is active and projects into the viewport of the UI camera, so
// that the guide never aims at what the player cannot see. The guide engine makes it by its
// registered type name ("Velorn.UINodeFinder") and aims it with SetParam.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/guide/i_runtime_param.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class UINodeFinder : public IRuntimeParam, public IUINodeFinder {
  public:
    static constexpr const char* TypeName = "Velorn.UINodeFinder";

    // [panel short name, node path]: a string entry sets its name, any other entry clears it;
    // with one entry the node path stays. An empty array changes nothing (with a warning).
    void SetParam(const engine::ObjectArray& pv) override;
    // `search` is not used: every call looks anew.
    engine::RectTransform* FindNode(bool search) override;
    static engine::RectTransform* FindTransformInPanel(const std::string& targetPanelName,
                                                       const std::string& targetUINodePath);
    std::string ToString() const;

    const std::string& targetPanel() const { return m_TargetPanel; }
    const std::string& targetUINode() const { return m_TargetUINode; }
    // The answer of the last FindNode.
    engine::RectTransform* result() const { return m_Result.get(); }

  private:
    std::string m_TargetPanel;
    // Empty: the panel's root.
    std::string m_TargetUINode;
    engine::Ref<engine::RectTransform> m_Result;
};

}  // namespace Velorn
