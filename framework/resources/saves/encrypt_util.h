// EncryptUtil: the AES routine of the saved-data files (AES-128-CBC, PKCS#7, keys derived from
// phrase settings) with Base64 text, and digest, HMAC, Base64 and hexadecimal helpers.
// Failures throw: a phrase too short for a key (ArgumentException), bad Base64 (FormatException),
// a wrong key or damaged cipher text (engine::Exception "Padding is invalid and cannot be removed.").
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class EncryptUtil {
  public:
    // Base64 of the phrase's UTF-8 bytes, its first 16 characters with lower-case letters made
    // upper-case, as 16 bytes.
    static std::string DeriveKey(std::string_view phrase);

    static std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    static std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    // The cipher over bytes, with a 16-byte key and IV as they are.
    static std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

    // Digests of the UTF-8 bytes as upper-case hexadecimal text.
    static std::string Md532(std::string_view value);
    // The MD5 text of value + "『" + salt + "』" (of value alone without a salt).
    static std::string Md532(std::string_view value, const std::string* salt);
    static std::string Sha1(std::string_view value);
    static std::string Sha256(std::string_view value);
    static std::string Sha512(std::string_view value);
    static std::string HmacSha1(std::string_view value, std::string_view key);
    static std::string HmacSha256(std::string_view value, std::string_view key);
    static std::string HmacSha384(std::string_view value, std::string_view key);
    static std::string HmacSha512(std::string_view value, std::string_view key);
    static std::string HmacMd5(std::string_view value, std::string_view key);
    // The raw HMAC-SHA1 bytes.
    static std::string HmacSha1Bytes(std::string_view value, std::string_view key);

    static std::string ToBase64(std::string_view bytes);
    // Standard alphabet with "=" fill; anything else throws FormatException.
    static std::string FromBase64(std::string_view text);
    static std::string ToHex(std::string_view bytes);
    static std::string FromHex(std::string_view text);
};

}  // namespace Velorn
