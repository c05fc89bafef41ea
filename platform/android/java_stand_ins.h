// The Java classes of the outside SDKs as the app's fake Java side offers them: the publisher's
// event SDK manager and the event SDK's AppLog with its configuration and picker, and the two Java
// library classes they take (org.json.JSONObject, java.util.HashMap). Builders answer their own
// object; A/B reads answer their default. Every call lands in the shared SDK call log.
#pragma once

namespace platform {

void InstallStandInJavaClasses();

}  // namespace platform
