/*
 * Both handlers ask for a review through one helper, which does nothing while there is no UIMgr.
 * They differ in the rating page: Android goes through SocialMgr, the editor only logs a line.
 */
#include "framework/features/dormant/rate_handler.h"

#include "framework/core/log/log.h"
#include "framework/sdk/social_mgr.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn::Plugin {
namespace {

void OpenRatePanel() {
    if (UIMgr* ui = UIMgr::TryS()) ui->OpenTopPanel(EngineUI::RatePanel);
}

}  // namespace

void RateHandler_Android::RequestReview() {
    OpenRatePanel();
}

void RateHandler_Android::OpenRatingPage() {
    SocialMgr::S()->OpenMarketRatePage();
}

void RateHandler_Editor::RequestReview() {
    OpenRatePanel();
}

void RateHandler_Editor::OpenRatingPage() {
    Log::i("No rating page for editor.");
}

}  // namespace Velorn::Plugin
