// CloudTableCopy: the downloaded copy of a table from the application's cloud folder. A received
// text is parsed into a fresh table object on a reader thread and swapped in on the main thread;
// then onParsed gets the text. A failed download, or a text that does not parse (the rows read
// before the break stay in the table), ends in onError instead: a broken copy counts as a failed
// download.
#pragma once
#include <functional>
#include <string>

#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class CloudTableCopy {
  public:
    static void Request(const std::string& cloudFileName, const TDTableMetaData& meta,
                        std::function<void(const std::string& text)> onParsed, std::function<void()> onError);
};

}  // namespace Velorn
