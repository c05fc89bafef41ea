// The Java classes of the outside SDKs as the app's fake Java side offers them: the publisher's
// event SDK manager and the event SDK's AppLog with its configuration and picker, and the two Java
// library classes they take (org.json.JSONObject, java.util.HashMap); the game's main activity
// (open UDID, Android version; its cipher helpers hold their keys on the Java side, so here they
// answer null), the install-referrer, share and store helpers, intents and the secure settings
// (no Android id). Builders answer their own object; A/B reads answer their default. Every call
// lands in the shared SDK call log.
#pragma once
#include <optional>

namespace platform {

void InstallStandInJavaClasses();

// The install-referrer helper's verdict (true: organic), delivered on the Java thread after its
// query; none: the helper never answers. Organic until set.
void SetInstallReferrerAnswer(std::optional<bool> isOrganic);

}  // namespace platform
