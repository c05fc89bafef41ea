// UniClipboard: the clipboard front. Its board is made on first use (the Android one) and kept for
// the process; a test reset forgets it. Main thread only.
#pragma once
#include <string>

#include "framework/features/clip_board.h"

namespace Velorn {

class UniClipboard {
  public:
    static IClipBoard* board();
    static void SetText(const std::string& str) { board()->SetText(str); }
    static std::string GetText() { return board()->GetText(); }
};

}  // namespace Velorn
