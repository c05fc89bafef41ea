/*
 * Turns the texts of a cell into a method call. Call resolves node, class, component and method in
 * that order and answers null at the first one missing. A command start and a finder query both go
 * through FindNode, so they share its error handling and its stored result.
 */
#include "framework/guide/mono_func_call.h"

#include <exception>

#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"
#include "framework/guide/mono_func_registry.h"
#include "framework/guide/ui_node_finder.h"

namespace Velorn {

void MonoFuncCall::SetParam(const engine::ObjectArray& pv) {
    if (pv.size() < 3) return;
    // Any other kind of finder casts to null, and Call then answers null without logging.
    m_Finder = std::dynamic_pointer_cast<UINodeFinder>(GuideParam::Finder(pv, 0));
    m_TypeName = GuideParam::Text(pv, 1);
    m_FuncName = GuideParam::Text(pv, 2);
    m_FuncParam.clear();
    // With five elements, elements 3 and 4 become arguments 0 and 1.
    for (size_t i = 3; i < pv.size(); ++i)
        m_FuncParam.push_back(GuideParam::Text(pv, i));
}

engine::RectTransform* MonoFuncCall::FindNode(bool search) {
    engine::RectTransform* node = nullptr;
    try {
        node = Call();
    } catch (const std::exception& e) {
        Log::e(e);
        node = nullptr;
    }
    // Also stored after a caught exception, so result() does not keep the node of an earlier call.
    m_Result = node;
    return node;
}

engine::RectTransform* MonoFuncCall::Call() {
    engine::RectTransform* target = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!target) return nullptr;
    const MonoFuncRegistry::ComponentClass* type = MonoFuncRegistry::FindClass(m_TypeName);
    if (!type) {
        Log::e("Not Find Type Class:{0}", m_TypeName);
        return nullptr;
    }
    engine::Component* component = type->find ? type->find(target->gameObject()) : nullptr;
    if (!component) {
        Log::e("Not Find Componment:{0}", m_TypeName);
        return nullptr;
    }
    auto method = type->methods.find(m_FuncName);
    if (method == type->methods.end() || !method->second) {
        Log::e("Not Find Method Info:{0}", m_FuncName);
        return nullptr;
    }
    return method->second(*component, m_FuncParam);
}

}  // namespace Velorn
