// MonoFuncCall: calls a method of a component on a found node, chosen by class and method name
// from the cells, with text arguments. Both a command (it calls once when it starts) and a node
// finder (the node the method answers). Only methods in MonoFuncRegistry can be called.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_runtime_param.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class UINodeFinder;

class MonoFuncCall : public AbstractGuideCommand, public IRuntimeParam, public IUINodeFinder {
  public:
    // [UINodeFinder, component class full name, method name, arguments...]; fewer than three
    // elements set nothing.
    void SetParam(const engine::ObjectArray& pv) override;
    // Performs the call; the node it answered, or none.
    engine::RectTransform* FindNode(bool search) override;

    const std::string& typeName() const { return m_TypeName; }
    const std::string& funcName() const { return m_FuncName; }
    const std::vector<std::string>& funcParam() const { return m_FuncParam; }
    engine::RectTransform* result() const { return m_Result.get(); }

  protected:
    void OnStart() override { FindNode(false); }

  private:
    engine::RectTransform* Call();

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
    engine::Ref<engine::RectTransform> m_Result;
};

}  // namespace Velorn
