/*
 * Chains a download through CloudMgr to a parse through TableMgr and lets the outcome pick the
 * callback. Either callback may be empty, so each is tested before it is called.
 */
#include "framework/tables/cloud_table_copy.h"

#include "framework/resources/net/cloud_mgr.h"
#include "framework/tables/table_mgr.h"

namespace Velorn {

void CloudTableCopy::Request(const std::string& cloudFileName, const TDTableMetaData& meta,
                             std::function<void(const std::string& text)> onParsed,
                             std::function<void()> onError) {
    CloudMgr* cloud = CloudMgr::TryS();
    // With no cloud manager neither callback runs, so a caller cannot count on hearing back.
    if (!cloud) return;
    cloud->GetCloudTextRes(
        cloudFileName,
        [meta, onParsed, onError](const std::string& text) {
            TableMgr::ReadDownloadedCopy(meta, text, [text, onParsed, onError](bool parsed) {
                if (parsed) {
                    if (onParsed) onParsed(text);
                } else if (onError) {
                    onError();
                }
            });
        },
        [onError](const std::string&) {
            if (onError) onError();
        });
}

}  // namespace Velorn
