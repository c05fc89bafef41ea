// ABUnit: one asset package ("unit") of the asset-bundle table: its name relative to the asset
// folder, the units it depends on (none is kept as no array), its checksum (which a table may hold
// as null, kept apart from an empty text), build time and size.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/format/string_format.h"

namespace Velorn {

struct ABUnit {
    std::string abName;
    std::optional<std::vector<std::string>> abDepends;
    std::optional<std::string> md5;
    int64_t buildTime = 0;
    int32_t fileSize = 0;

    ABUnit() = default;
    ABUnit(std::string name, const std::optional<std::vector<std::string>>& depends,
           std::optional<std::string> md5Text, int32_t size, int64_t time)
        : abName(std::move(name)), md5(std::move(md5Text)), buildTime(time), fileSize(size) {
        if (depends && !depends->empty()) abDepends = depends;
    }

    // "ABName:name<md5>-<buildTime>-<sizeB>", then " #:dependency" for each dependency.
    std::string ToString() const {
        std::string text =
            Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5.value_or(""), buildTime, fileSize);
        if (abDepends) {
            for (const std::string& depend : *abDepends)
                text += Format(" #:{0}", depend);
        }
        return text;
    }
};

}  // namespace Velorn
