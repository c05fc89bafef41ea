// How the analytics back ends turn the hub's loosely typed values into what their services take:
// an object's text as the reporting has always written it (bools "True"/"False", floats with 7 and
// doubles with 15 significant digits, texts unchanged, nothing for none), and JSON values and maps
// for the service stand-ins.
#pragma once
#include <any>
#include <string>

#include "framework/sdk/i_data_analysis_adapter.h"
#include "platform/analytics/sdk_call_log.h"

namespace Velorn {

std::string ObjectText(const std::any& value);
// A float as the number its text shows (0.1f is 0.1); a map as an object; anything without a JSON
// form as its text.
platform::SdkParams ToSdkValue(const std::any& value);
platform::SdkParams ToSdkParams(const EventParams& dic);
platform::SdkParams ToSdkParams(const EventObjectParams& dic);

}  // namespace Velorn
