// MailMessage: one mail with a plain-text body and at most one attached file, written out as the
// MIME text an SMTP server takes (lines ended by CR LF). The body and the file go Base64-encoded,
// and display names, the subject and the file name as encoded words when they are not plain ASCII,
// so that nothing a player typed can end a header or a part early.
#pragma once
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Velorn {

struct MailAttachment {
    std::string fileName;
    std::string bytes;
};

struct MailMessage {
    std::string fromAddress;
    std::string fromDisplayName;
    std::string to;
    std::string subject;
    std::string body;
    std::optional<MailAttachment> attachment;

    // `date`: the universal time of the Date header.
    std::string ToMime(engine::DateTime date) const;
};

}  // namespace Velorn
