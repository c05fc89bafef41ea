// The hand-off from the language tables to the on-screen text components: after the language table
// was replaced (a language switch, a downloaded copy) its readers ask the components to translate
// themselves again. The text components fill the hook when the interface layer sets them up.
#pragma once
#include <functional>

namespace Velorn {

class TranslationRefresh {
  public:
    static inline std::function<void()> reTranslationAll;
    static void ReTranslationAll() {
        if (reTranslationAll) reTranslationAll();
    }
};

}  // namespace Velorn
