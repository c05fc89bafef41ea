/*
 * Computes digests, HMACs and AES-128-CBC through OpenSSL, and does Base64 and hexadecimal
 * conversion by hand. Strings carry raw bytes here, so results may contain zero bytes unless they
 * are encoded. AesStr derives key and IV from phrases, encrypts and encodes as Base64; UnAesStr
 * runs the same steps backwards. Bad input and OpenSSL failures are reported by exceptions, never
 * by an empty result.
 */
#include "framework/resources/saves/encrypt_util.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "engine/core/exceptions.h"

namespace Velorn {
namespace {

// The position of a character is its 6-bit value, and FromBase64 computes the same mapping by
// ranges, so the two must agree.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The length comes from OpenSSL and the text is twice as long: MD5 gives 16 bytes, hence 32
// upper-case digits.
std::string Digest(const EVP_MD* md, std::string_view value) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(value.data(), value.size(), out, &length, md, nullptr) != 1)
        throw engine::Exception("digest failed");
    return EncryptUtil::ToHex(std::string_view(reinterpret_cast<char*>(out), length));
}

// Returns the raw bytes; callers that want text apply ToHex.
std::string Hmac(const EVP_MD* md, std::string_view value, std::string_view key) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(md, key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(value.data()), value.size(), out, &length))
        throw engine::Exception("HMAC failed");
    return std::string(reinterpret_cast<char*>(out), length);
}

std::string Cipher(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so the lengths must be checked
    // before the call.
    if (key.size() != 16 || iv.size() != 16)
        throw engine::ArgumentException("Specified key is not a valid size for this algorithm.");
    // The smart pointer frees the context on the throwing paths too.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.data()),
                                  reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
        throw engine::Exception("cipher set-up failed");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 plain bytes become 16, and 16
    // become 32.
    std::string out(input.size() + 16, '\0');
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    // Final must write behind what Update produced. When decrypting, it fails if the input is not
    // made of whole blocks or the padding does not fit, which is the usual outcome of a wrong key.
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1)
        throw engine::Exception("Padding is invalid and cannot be removed.");
    // Cuts the buffer to the real length: for 5 plain bytes it shrinks from 21 to 16.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

// Takes the first 16 Base64 characters, which stand for the first 12 bytes of the phrase, and
// upper-cases them: "abcdefghijkl" gives "YWJJZGVMZ2HPAMTS". A phrase needs at least 10 bytes,
// since 9 make only 12 characters. Data already encrypted depends on these exact steps.
std::string EncryptUtil::DeriveKey(std::string_view phrase) {
    std::string text = ToBase64(phrase);
    if (text.size() < 16) throw engine::ArgumentException("The phrase is too short to make a 16-byte key.");
    text.resize(16);
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Key and IV are used as given and must be 16 bytes each; only the AesStr pair derives them from
// phrases.
std::string EncryptUtil::AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Cipher(true, plain, key, iv);
}

std::string EncryptUtil::AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Cipher(false, cipher, key, iv);
}

std::string EncryptUtil::AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return ToBase64(AesEncrypt(value, DeriveKey(keyVal), DeriveKey(ivVal)));
}

// Must mirror AesStr, with the same two phrases in the same order.
std::string EncryptUtil::UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return AesDecrypt(FromBase64(value), DeriveKey(keyVal), DeriveKey(ivVal));
}

std::string EncryptUtil::Md532(std::string_view value) {
    return Digest(EVP_md5(), value);
}

// A null salt means a plain digest, whereas an empty one still adds the two brackets and so
// changes the result. The brackets enter as the bytes of this literal, so the source encoding
// matters.
std::string EncryptUtil::Md532(std::string_view value, const std::string* salt) {
    if (!salt) return Md532(value);
    return Md532(std::string(value) + "『" + *salt + "』");
}

std::string EncryptUtil::Sha1(std::string_view value) {
    return Digest(EVP_sha1(), value);
}
std::string EncryptUtil::Sha256(std::string_view value) {
    return Digest(EVP_sha256(), value);
}
std::string EncryptUtil::Sha512(std::string_view value) {
    return Digest(EVP_sha512(), value);
}
std::string EncryptUtil::HmacSha1(std::string_view value, std::string_view key) {
    return ToHex(Hmac(EVP_sha1(), value, key));
}
std::string EncryptUtil::HmacSha256(std::string_view value, std::string_view key) {
    return ToHex(Hmac(EVP_sha256(), value, key));
}
std::string EncryptUtil::HmacSha384(std::string_view value, std::string_view key) {
    return ToHex(Hmac(EVP_sha384(), value, key));
}
std::string EncryptUtil::HmacSha512(std::string_view value, std::string_view key) {
    return ToHex(Hmac(EVP_sha512(), value, key));
}
std::string EncryptUtil::HmacMd5(std::string_view value, std::string_view key) {
    return ToHex(Hmac(EVP_md5(), value, key));
}
// Gives the 20 raw bytes, where HmacSha1 gives 40 hexadecimal digits.
std::string EncryptUtil::HmacSha1Bytes(std::string_view value, std::string_view key) {
    return Hmac(EVP_sha1(), value, key);
}

// Three bytes become four characters: "Man" is 0x4D616E, split into 19, 22, 5 and 46, which reads
// "TWFu".
std::string EncryptUtil::ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Without the cast, a byte above 0x7F could be negative where char is signed and spoil the
    // bits above it.
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over and padded to a full group: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (size_t rest = bytes.size() - i) {
        uint32_t n = at(i) << 16;
        if (rest == 2) n |= at(i + 1) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Strict decoding: line breaks, spaces and missing padding all throw, while an empty text gives an
// empty result.
std::string EncryptUtil::FromBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0)
        throw engine::FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
            "padding characters, or an illegal character among the padding characters.");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding is accepted only as the third or fourth character of the last group. Once
            // one was seen, the next branch refuses anything else, as in "TQ=A".
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
            } else if (pad > 0 || (v[k] = value(c)) < 0) {
                throw engine::FormatException(
                    "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
                    "than two padding characters, or an illegal character among the padding characters.");
            }
        }
        // Padding counts as zero bits and its bytes are not written: "TQ==" gives 0x4D0000, of
        // which only 0x4D is kept.
        uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((n >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(n & 0xFF);
    }
    return out;
}

std::string EncryptUtil::ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps `b >> 4` within 0 to 15, so it is a valid index.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Accepts both letter cases, though ToHex writes upper case: "4d" gives 4 * 16 + 13 = 77.
std::string EncryptUtil::FromHex(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // An even length also guarantees that `text[i + 1]` exists in the loop.
    if (text.size() % 2) throw engine::FormatException("odd number of hexadecimal digits");
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) throw engine::FormatException("not a hexadecimal digit");
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace Velorn
