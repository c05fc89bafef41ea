/*
 * Guide table cells are split at three levels: ";" between items or slots, ":" between a name and
 * its parameter list, and "," between parameters. ProcessCommonParam builds the array whose values
 * ProcessParam hands out by index, so the common cell must be processed before the lists that
 * refer to it. It also calls ProcessParam on that same array while still filling it.
 */
#include "framework/guide/guide_config_param_process.h"

#include "framework/guide/guide_factories.h"

namespace Velorn {

std::vector<GuideConfigParamProcess::Item> GuideConfigParamProcess::Items(std::string_view cell) {
    std::vector<Item> items;
    for (const std::string& text : Helper::String2ListString(cell, ";")) {
        if (text.empty()) continue;
        std::vector<std::string> parts = Helper::String2ListString(text, ":");
        Item& item = items.emplace_back();
        item.name = std::move(parts[0]);
        // Parts after the second are dropped. Without a second part param stays unset, which
        // LoadItems treats differently from an empty text.
        if (parts.size() > 1) item.param = std::move(parts[1]);
    }
    return items;
}

std::optional<engine::ObjectArray> GuideConfigParamProcess::ProcessParam(
    std::string_view paramMsg, const engine::ObjectArray* commonParams) {
    if (paramMsg.empty()) return std::nullopt;
    std::vector<std::string> elements = Helper::String2ListString(paramMsg, ",");
    engine::ObjectArray result;
    result.reserve(elements.size());
    for (std::string& element : elements) {
        // Without common values even "#0" stays plain text.
        if (!commonParams || element.empty() || element[0] != '#') {
            result.emplace_back(std::move(element));
            continue;
        }
        // Table data names the reference; a malformed one is refused like one past the end rather
        // than reaching outside the common values.
        std::optional<int64_t> k = Helper::TryParseInt64(std::string_view(element).substr(1));
        if (!k || *k < 0 || *k >= static_cast<int64_t>(commonParams->size())) {
            Log::w("Invalid Param For Process:{0}", paramMsg);
            // The empty element keeps later parameters at their index: with two common values
            // "a,#9,b" still gives three elements, with b at index 2.
            result.emplace_back();
            continue;
        }
        result.push_back((*commonParams)[static_cast<size_t>(*k)]);
    }
    return result;
}

std::optional<engine::ObjectArray> GuideConfigParamProcess::ProcessCommonParam(
    std::string_view common, std::string_view createFailed) {
    if (common.empty()) return std::nullopt;
    std::vector<std::string> slots = Helper::String2ListString(common, ";");
    // Sized in full at once, so that index k is slot k even when an earlier slot fails.
    engine::ObjectArray values(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        // The colon alone marks a runtime parameter, so one that takes no arguments still needs
        // it.
        if (slots[i].find(':') == std::string::npos) {
            values[i] = slots[i];
            continue;
        }
        std::vector<std::string> parts = Helper::String2ListString(slots[i], ":");
        std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::S()->Create(parts[0]);
        if (!param) {
            Log::e(FailPattern(createFailed), parts[0]);
            continue;
        }
        // Only the slots before this one are filled yet, so a parameter refers to earlier ones.
        if (parts.size() > 1)
            param->SetParam(ProcessParam(parts[1], &values).value_or(engine::ObjectArray{}));
        // Stored only after SetParam: in "a;Foo:#1" the reference is within the array's size, so
        // it passes the range check without a warning and yields the still empty slot.
        values[i] = std::move(param);
    }
    return values;
}

}  // namespace Velorn
