/*
 * Ties each analytics back end's class name to its C++ type in the TypeRegistry, so that an
 * adapter can be made from a name in the configuration.
 */
#include "framework/sdk/data_analysis_adapters.h"

#include "framework/core/modules/type_registry.h"
#include "framework/sdk/adjust_data_adapter.h"
#include "framework/sdk/appsflyer_data_adapter.h"
#include "framework/sdk/facebook_data_adapter.h"
#include "framework/sdk/plexa_sdk_adapter.h"
#include "framework/sdk/rangers_adapter.h"
#include "framework/sdk/talking_data_adapter.h"
#include "framework/sdk/thinking_data_adapter.h"

namespace Velorn {
namespace {

// T must offer a static ClassName, or this does not compile; both interfaces are registered along
// with the type.
template <class T>
void Register() {
    TypeRegistry::Register<T, IDataAnalysisAdapter, ISDKAdapter>(T::ClassName);
}

}  // namespace

void RegisterDataAnalysisAdapters() {
    Register<ThinkingDataAdapter>();
    Register<AdjustDataAdapter>();
    Register<AppsflyerDataAdapter>();
    Register<FacebookDataAdapter>();
    Register<TalkingDataAdapter>();
    Register<RangersAdapter>();
    Register<PlexaSDKAdapter>();
}

}  // namespace Velorn
