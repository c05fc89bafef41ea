/*
 * Turns object-valued parameters into text as events are recorded, so tests can compare them as
 * strings.
 */
#include "sent_analytics.h"

#include "framework/core/string_format.h"

namespace woodblock_testing {

void SentAnalytics::CustomEventDic(const std::string& eventID, const Velorn::EventObjectParams& dic) {
    Velorn::EventParams texts;
    for (const auto& [key, value] : dic)
        texts.emplace_back(key, Velorn::FormatObjects("{0}", engine::ObjectArray{value}));
    sent_.push_back({eventID, texts});
}

// Matches the whole name and gives an empty list if no such event was sent.
std::vector<Velorn::EventParams> ParamsOf(const SentEvents& sent, const std::string& name) {
    std::vector<Velorn::EventParams> out;
    for (const auto& [event, params] : sent)
        if (event == name) out.push_back(params);
    return out;
}

}  // namespace woodblock_testing
