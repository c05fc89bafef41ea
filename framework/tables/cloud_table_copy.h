// CloudTableCopy: the downloaded copy of a table from the application's cloud folder. A received
// text is parsed into a fresh table object on a reader thread and swapped in on the main thread;
// then onParsed gets the text. A failed download, or a text that does not parse (the rows read
// before the break stay in the table), ends in onError instead, as the cloud service does for a
// failing success handler.
#pragma once
#include <functional>
#include <string>

#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class CloudTableCopy {
  public:
    using OnText = std::function<void(const std::string& text)>;
    // The cloud text fetch: the file's text to `success`, or an error text to `error`, each at most
    // once, on the main thread.
    static inline std::function<void(const std::string& fileName, OnText success, OnText error)> fetch;

    static void Request(const std::string& cloudFileName, const TDTableMetaData& meta,
                        std::function<void(const std::string& text)> onParsed, std::function<void()> onError);
};

}  // namespace Velorn
