// Letter case of UTF-8 texts, as the invariant culture maps it for the Latin, Greek and Cyrillic
// letters the product's languages use; other characters are kept as they are.
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class TextCase {
  public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // The first character upper-cased, the rest unchanged.
    static std::string UpperFirst(std::string_view text);
};

}  // namespace Velorn
