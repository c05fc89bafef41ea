/*
 * Copies the text character by character and places separators by how many characters still
 * follow: "1234567" with offset 3 becomes "1,234,567", with none after the last digit.
 */
#include "framework/core/dormant/numbers/big_int_helper.h"

namespace Velorn {

thread_local std::string BigIntHelper::m_Builder;

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    m_Builder.clear();
    const int length = static_cast<int>(msg.size());
    for (int i = 0; i < length; ++i) {
        m_Builder.push_back(msg[static_cast<size_t>(i)]);
        const int following = length - 1 - i;
        if (offset != 0 && following >= 2 && following % offset == 0) m_Builder.push_back(',');
    }
    return m_Builder;
}

}  // namespace Velorn
