/*
 * Turns the analytics table of ratios round into a language lookup, which getRatio searches with
 * the device's language, and passes a fixed length to the vibration feature.
 */
#include "framework/application/dormant/utility_mgr.h"

#include "engine/io/application.h"
#include "framework/core/log/log.h"
#include "framework/features/custom_vibration.h"
#include "framework/sdk/data_analysis_define.h"

namespace Velorn {

void UtilityMgr::FillRatios() {
    // The source lists languages under each ratio. Since try_emplace leaves existing keys alone,
    // filling again overwrites nothing.
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        for (const std::string& language : languages)
            ratioDic.try_emplace(language, ratio);
    }
}

float UtilityMgr::getRatio() {
    if (ratioDic.empty()) FillRatios();
    std::string language = engine::SystemLanguageName(engine::Application::systemLanguage());
    if (auto it = ratioDic.find(language); it != ratioDic.end()) {
        Log::i("lang ==>{0}ratio ==>{1}", language, it->second);
        return it->second;
    }
    Log::i("nodic lang ==>{0}ratio ==>{1}", language, kDefaultRatio);
    return kDefaultRatio;
}

void UtilityMgr::Vibrate() {
    CustomVibration::Vibrate(kVibrateMilliseconds);
}

}  // namespace Velorn
