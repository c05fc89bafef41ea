// The Java classes of the outside SDKs as the app's fake Java side offers them: the publisher's
// event SDK manager and the event SDK's AppLog with its configuration and picker, and the two Java
// library classes they take (org.json.JSONObject, java.util.HashMap); the system's intent and the
// maker's share and store helpers that the social manager calls. Builders answer their own object;
// A/B reads answer their default. Every call lands in the shared SDK call log.
#pragma once

namespace platform {

void InstallStandInJavaClasses();

}  // namespace platform
