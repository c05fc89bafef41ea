/*
 * Tests a task's address, path and callbacks in that order and stops at the first refusal, so a
 * task lacking several of them logs one error.
 */
#include "framework/resources/download/download_task_check.h"

#include "framework/core/log/log.h"

namespace Velorn {

bool DownloadTaskCheck::IsComplete(const std::string& uri, const std::string& localPath, bool hasOnError,
                                   bool hasOnFinished) {
    if (uri.empty()) {
        Log::e("uri is empty");
        return false;
    }
    if (localPath.empty()) {
        Log::e("LocalPath is empty");
        return false;
    }
    // Both callbacks are required; having just one is refused too.
    if (!hasOnError || !hasOnFinished) {
        Log::e("onError & onFinshed should not be null!");
        return false;
    }
    return true;
}

}  // namespace Velorn
