// DownloadTaskCheck: the refusals every downloader makes of a new task, each logged as an error:
// an empty address or local path, or a missing error or finish callback.
#pragma once
#include <string>

namespace Velorn {

class DownloadTaskCheck {
  public:
    static bool IsComplete(const std::string& uri, const std::string& localPath, bool hasOnError,
                           bool hasOnFinished);
};

}  // namespace Velorn
