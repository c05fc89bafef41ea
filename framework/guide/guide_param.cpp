/*
 * Turns the loosely typed elements of a parameter array into the values that commands and triggers
 * need. Apart from Finder, the readers go through Text, so a missing element and one of another
 * type both reach the conversion as an empty string. What happens to unusable text depends on the
 * reader: StrictBool throws, Float logs and gives 0. EnumMemberOrNone and ReadHand catch
 * exceptions, so a bad table cell ends in a log line.
 */
#include "framework/guide/guide_param.h"

#include <exception>
#include <optional>

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/text_case.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/i_runtime_param.h"

namespace Velorn {

std::string GuideParam::Text(const engine::ObjectArray& pv, size_t index) {
    if (const auto* text = engine::ArgAs<std::string>(pv, index)) return *text;
    // A null C string reads as empty, since building a std::string from null is undefined.
    if (const auto* text = engine::ArgAs<const char*>(pv, index)) return *text ? *text : "";
    return {};
}

std::shared_ptr<IUINodeFinder> GuideParam::Finder(const engine::ObjectArray& pv, size_t index) {
    // A runtime parameter that is no node finder ends here with null; the second test is not tried
    // for it.
    if (const auto* param = engine::ArgAs<std::shared_ptr<IRuntimeParam>>(pv, index))
        return std::dynamic_pointer_cast<IUINodeFinder>(*param);
    if (const auto* finder = engine::ArgAs<std::shared_ptr<IUINodeFinder>>(pv, index)) return *finder;
    return nullptr;
}

bool GuideParam::LenientBool(const engine::ObjectArray& pv, size_t index) {
    return Helper::String2Bool(Text(pv, index));
}

bool GuideParam::StrictBool(const engine::ObjectArray& pv, size_t index) {
    // The untrimmed text is kept for the exception message. " True " passes, while "1" and an
    // empty text throw.
    std::string text = Text(pv, index);
    std::string lower = TextCase::ToLower(Helper::TrimWhiteSpace(text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw engine::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

engine::Vector3 GuideParam::Vector(const engine::ObjectArray& pv, size_t index) {
    return Helper::String2Vector3(Text(pv, index), '|');
}

float GuideParam::Float(const engine::ObjectArray& pv, size_t index) {
    std::string text = Text(pv, index);
    if (std::optional<float> value = Helper::TryParseFloat(text)) return *value;
    // A typo in a table ("2s") would otherwise pass as 0 without a word.
    Log::e("Invalid Number Param:{0}", text);
    return 0;
}

int GuideParam::EnumMember(const engine::ObjectArray& pv, size_t typeIndex, size_t memberIndex) {
    return GuideEnumRegistry::ValueOf(Text(pv, typeIndex), Text(pv, memberIndex));
}

int GuideParam::EnumMemberOrNone(const engine::ObjectArray& pv) {
    try {
        return EnumMember(pv, 0, 1);
    } catch (const std::exception& e) {
        Log::e(e);
        return -1;
    }
}

void GuideParam::ReadHand(const engine::ObjectArray& pv, std::shared_ptr<IUINodeFinder>& finder,
                          bool& needClose, engine::Vector3& offset, const std::function<void()>& rest) {
    if (pv.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    finder = Finder(pv, 0);
    // Outputs are written only for elements that exist, so with two elements offset keeps the
    // caller's default. An exception from rest is logged here too, and a bad offset means rest
    // never runs.
    try {
        if (pv.size() > 1) needClose = LenientBool(pv, 1);
        if (pv.size() > 2) offset = Vector(pv, 2);
        if (rest) rest();
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

}  // namespace Velorn
