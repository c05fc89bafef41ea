/*
 * Builds a whole mail as one MIME string with CRLF line ends. ToMime writes the headers, then
 * either the text part alone or a multipart body with the text and the attachment. The display
 * name, subject and file name are encoded when they are not plain ASCII, and both bodies go
 * through Base64Lines.
 */
#include "framework/features/dormant/mail_message.h"

#include "framework/core/format/string_format.h"
#include "framework/resources/saves/encrypt_util.h"

namespace Velorn {
namespace {

// Never part of Base64 text ("_" and "-" are not in its alphabet), so it cannot occur in a part.
constexpr const char* kBoundary = "=_wendrix_part_boundary";
// MIME allows at most 76 characters on a line of Base64 text.
constexpr size_t kLineLength = 76;

bool PlainAscii(const std::string& text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Quotes and backslashes would break the quoted forms below, and control characters such
        // as CR or LF could start a new header line, so they count as not plain.
        if (u < 0x20 || u > 0x7e || c == '"' || c == '\\') return false;
    }
    return true;
}

// A header value as it stands when it is plain, else as one UTF-8 encoded word.
std::string HeaderText(const std::string& text, bool quoted) {
    if (PlainAscii(text)) return quoted ? "\"" + text + "\"" : text;
    return "=?UTF-8?B?" + EncryptUtil::ToBase64(text) + "?=";
}

// `key="value"` when the value is plain, else `key*=UTF-8''` and the value percent-encoded.
std::string Parameter(const std::string& key, const std::string& value) {
    if (PlainAscii(value)) return key + "=\"" + value + "\"";
    std::string out = key + "*=UTF-8''";
    for (char c : value) {
        auto u = static_cast<unsigned char>(c);
        bool keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '.' ||
                    c == '-' || c == '_';
        // Each UTF-8 byte is escaped by itself: "é.txt" has the bytes C3 A9 for its first letter
        // and becomes %C3%A9.txt.
        out += keep ? std::string(1, c) : Format("%{0:X2}", static_cast<int>(u));
    }
    return out;
}

std::string Base64Lines(const std::string& bytes) {
    std::string encoded = EncryptUtil::ToBase64(bytes);
    std::string out;
    // Room for two line-end bytes per full line and two for a shorter last one: 100 characters
    // reserve 104, which is 76 + 2 + 24 + 2.
    out.reserve(encoded.size() + encoded.size() / kLineLength * 2 + 2);
    for (size_t at = 0; at < encoded.size(); at += kLineLength) {
        out.append(encoded, at, kLineLength);
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string MailMessage::ToMime(engine::DateTime date) const {
    std::string mime;
    mime += "From: " + HeaderText(fromDisplayName, true) + " <" + fromAddress + ">\r\n";
    mime += "To: <" + to + ">\r\n";
    mime += "Subject: " + HeaderText(subject, false) + "\r\n";
    // The offset is fixed at +0000, so the date passed in must be in UTC.
    mime += Format("Date: {0:ddd, dd MMM yyyy HH:mm:ss} +0000\r\n", date);
    mime += "MIME-Version: 1.0\r\n";
    // The part carries its own headers and the blank line after them, so it can follow either the
    // main headers or a boundary line.
    std::string textPart =
        "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
        Base64Lines(body);
    if (!attachment) {
        mime += textPart;
        return mime;
    }
    std::string boundary = kBoundary;
    mime += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    mime += "--" + boundary + "\r\n" + textPart;
    mime += "--" + boundary + "\r\n";
    mime += "Content-Type: application/octet-stream; " + Parameter("name", attachment->fileName) + "\r\n";
    mime += "Content-Transfer-Encoding: base64\r\n";
    mime += "Content-Disposition: attachment; " + Parameter("filename", attachment->fileName) + "\r\n\r\n";
    mime += Base64Lines(attachment->bytes);
    // The two trailing hyphens mark the end of the multipart body; the text before them ends in
    // CRLF, so the boundary starts its own line.
    mime += "--" + boundary + "--\r\n";
    return mime;
}

}  // namespace Velorn
