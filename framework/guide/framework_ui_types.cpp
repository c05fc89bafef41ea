/*
 * Registers the node finder under its own type name, along with the two interfaces passed as
 * template arguments.
 */
#include "framework/guide/framework_ui_types.h"

#include "framework/core/modules/type_registry.h"
#include "framework/guide/i_runtime_param.h"
#include "framework/guide/i_ui_node_finder.h"
#include "framework/guide/ui_node_finder.h"

namespace Velorn {

void RegisterFrameworkUITypes() {
    TypeRegistry::Register<UINodeFinder, IRuntimeParam, IUINodeFinder>(UINodeFinder::TypeName);
}

}  // namespace Velorn
