/*
 * Changes letter case by taking a text apart into code points, mapping each one and writing it
 * back as UTF-8. Decode and Encode share a private convention for bytes that are not valid UTF-8:
 * these travel as values near the top of the 32-bit range, which no case rule matches, and so come
 * out unchanged.
 */
#include "framework/core/format/text_case.h"

#include <cstdint>

namespace Velorn {
namespace {

// Decodes one UTF-8 character at text[i]; a malformed byte stands for itself.
char32_t Decode(std::string_view text, size_t& i) {
    // The lead byte's high bits give the length, and 0 marks a byte that cannot start a character.
    // A sequence cut off by the end of the text also counts as malformed, so no read passes the
    // end.
    unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFFFFFF - c;  // marks a raw byte, written back unchanged
    }
    // The mask keeps the lead byte's payload bits. For 0xC3 0xA9 the length is 2: 0xC3 & 0x1F is
    // 3, then (3 << 6) | 0x29 gives 0xE9, "é".
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is given up; the next call starts at the byte after it, so a valid
        // character there is still read.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF - c;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    // Undoes Decode's marker: byte 0xC3 travels as 0xFFFFFF3C and becomes 0xC3 again. This test
    // must stay first, or the marker would be encoded as a character.
    if (cp >= 0xFFFFFF00) {
        out.push_back(static_cast<char>(0xFFFFFFFF - cp));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // In this block a capital sits directly before its small letter. Capitals are even in most
        // of it, but odd in these two ranges: 0x13A goes to 0x139, while 0x101 goes to 0x100.
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
        return c;
    }
    // 0x3C2, the final sigma, stays as it is, because 32 below it there is no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

template <class Map>
std::string MapAll(std::string_view text, Map map, bool firstOnly) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        char32_t c = Decode(text, i);
        Encode(first || !firstOnly ? map(c) : c, out);
        first = false;
    }
    return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) {
    return MapAll(text, Upper, false);
}
std::string TextCase::ToLower(std::string_view text) {
    return MapAll(text, Lower, false);
}
std::string TextCase::UpperFirst(std::string_view text) {
    return MapAll(text, Upper, true);
}

}  // namespace Velorn
