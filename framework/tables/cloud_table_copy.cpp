#include "framework/tables/cloud_table_copy.h"

#include "framework/tables/table_mgr.h"

namespace Velorn {

void CloudTableCopy::Request(const std::string& cloudFileName, const TDTableMetaData& meta,
                             std::function<void(const std::string& text)> onParsed,
                             std::function<void()> onError) {
    auto received = [meta, onParsed, onError](const std::string& text) {
        TableMgr::ReadDownloadedCopy(meta, text, [text, onParsed, onError](bool parsed) {
            if (parsed) {
                if (onParsed) onParsed(text);
            } else if (onError) {
                onError();
            }
        });
    };
    auto failed = [onError](const std::string&) {
        if (onError) onError();
    };
    if (fetch)
        fetch(cloudFileName, received, failed);
    else
        failed(std::string());
}

}  // namespace Velorn
