// BigIntHelper: separators in a big integer's digit text.
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class BigIntHelper {
  public:
    // A "," after every character that `offset` characters (and at least two) still follow: with 3
    // it groups thousands; 0 inserts nothing.
    static std::string Convert2CurrencyFormat(std::string_view msg, int offset);

  private:
    // Reused by every call (one per thread).
    static thread_local std::string m_Builder;
};

}  // namespace Velorn
