/*
 * Turns incoming analytics calls into text lines and event records that tests can query. Each call
 * passes through Add, which appends the line and notes the calling thread; CustomEvent and both
 * CustomEventDic forms also pass a record to Heard. The query methods filter those two lists and
 * answer copies, so their results stay valid after Clear.
 */
#include "support/recording_analytics.h"

#include <algorithm>

#include "framework/ads/ad_revenue_data.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/analytics_values.h"

namespace testing_support {

// Null turns sharing off. The recorder does not own the list, so whoever sets the pointer must
// reset it before the list goes away.
std::vector<std::string>* RecordingAdapter::sharedLog = nullptr;

// The first entry wins when a key occurs twice. A missing key and an empty value both answer "".
std::string SentEvent::Param(const std::string& key) const {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return "";
}

int SentEvent::Value(const std::string& key) const {
    for (const auto& [k, v] : values)
        if (const int* n = std::any_cast<int>(&v); k == key && n) return *n;
    return -1;
}

RecordingAdapter::RecordingAdapter(std::string platform)
    : m_Platform(std::move(platform)), m_OwnThread(std::this_thread::get_id()) {}

void RecordingAdapter::Add(const std::string& call) {
    // The flag only ever goes from true to false; Clear leaves it alone, so one call from another
    // thread marks the recorder for good.
    if (std::this_thread::get_id() != m_OwnThread) m_AllOnOwnThread = false;
    calls.push_back(call);
    if (sharedLog) sharedLog->push_back(m_Platform + ": " + call);
}

void RecordingAdapter::Heard(SentEvent event) {
    // Asked at arrival, because the level may have moved on by the time the test looks at the
    // record.
    if (levelNow) event.levelThen = levelNow();
    sent.push_back(std::move(event));
}

std::string RecordingAdapter::Text(const Velorn::EventParams& dic) {
    std::string text = "{";
    for (size_t i = 0; i < dic.size(); ++i)
        text += (i ? "," : "") + dic[i].first + "=" + dic[i].second;
    return text + "}";
}

std::string RecordingAdapter::Text(const Velorn::EventObjectParams& dic) {
    std::string text = "{";
    for (size_t i = 0; i < dic.size(); ++i)
        text += (i ? "," : "") + dic[i].first + "=" + Velorn::ObjectText(dic[i].second);
    return text + "}";
}

void RecordingAdapter::SetUserData(const Velorn::EventObjectParams& dic) {
    Add("SetUserData " + Text(dic));
}

void RecordingAdapter::CustomEvent(const std::string& id, const std::any& label) {
    SentEvent event;
    event.name = id;
    event.plain = true;
    // An empty any means no label, which is kept apart from an empty string given as one. With id
    // "RateStar" and int label 3 the line is "CustomEvent RateStar 3"; without a label it ends
    // after the id.
    if (label.has_value()) {
        event.label = Velorn::ObjectText(label);
        event.labelGiven = true;
    }
    // Written before the event is moved into Heard, since the line still reads its label.
    Add("CustomEvent " + id + (event.labelGiven ? " " + event.label : std::string()));
    Heard(std::move(event));
}

void RecordingAdapter::CustomValueEvent(const std::string& id, float value, const std::string& label,
                                        const Velorn::EventParams& dic) {
    // Value events leave only a line in calls. Sent, Count and Names do not see them, so look for
    // them with Calls.
    Add("CustomValueEvent " + id + " " + Velorn::NumberText(value) + " " + label + " " + Text(dic));
}

void RecordingAdapter::CustomValueEvent(const std::string& id, float value, const std::string& label,
                                        const Velorn::EventObjectParams& dic) {
    Add("CustomValueEvent " + id + " " + Velorn::NumberText(value) + " " + label + " " + Text(dic));
}

void RecordingAdapter::CustomEventDuration(const std::string& id, int64_t duration) {
    Add("CustomEventDuration " + id + " " + std::to_string(duration));
}

void RecordingAdapter::Pay(double cash, double coin) {
    Add("Pay " + Velorn::NumberText(cash) + " " + Velorn::NumberText(coin));
}

void RecordingAdapter::AdRevenue(Velorn::AdRevenueData* data) {
    // Copied out of the record, so the name can still be read once the caller's data is gone. The
    // data pointer must not be null.
    lastRevenuePlatform = data->platformName;
    Add("AdRevenue " + Velorn::NumberText(data->revenue) + " " + data->platformName);
}

void RecordingAdapter::CustomEventDic(const std::string& id, const Velorn::EventParams& dic) {
    Add("CustomEventDic " + id + " " + Text(dic));
    SentEvent event;
    event.name = id;
    event.params = dic;
    Heard(std::move(event));
}

void RecordingAdapter::CustomEventDic(const std::string& id, const Velorn::EventObjectParams& dic) {
    Add("CustomEventDic " + id + " " + Text(dic));
    SentEvent event;
    event.name = id;
    event.values = dic;
    // The same entries are kept as text too, so Param and ParamsOf work alike for both forms of
    // the call, while Value needs the original objects.
    for (const auto& [key, value] : dic)
        event.params.emplace_back(key, Velorn::ObjectText(value));
    Heard(std::move(event));
}

std::vector<SentEvent> RecordingAdapter::Sent(const std::string& name) const {
    std::vector<SentEvent> found;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(found),
                 [&](const SentEvent& e) { return e.name == name; });
    return found;
}

std::vector<Velorn::EventParams> RecordingAdapter::ParamsOf(const std::string& name) const {
    std::vector<Velorn::EventParams> out;
    for (const SentEvent& e : Sent(name))
        out.push_back(e.params);
    return out;
}

std::vector<Velorn::EventParams> RecordingAdapter::DicParams() const {
    std::vector<Velorn::EventParams> out;
    for (const SentEvent& e : sent)
        if (!e.plain) out.push_back(e.params);
    return out;
}

Velorn::EventParams RecordingAdapter::LastParams(const std::string& name) const {
    std::vector<Velorn::EventParams> all = ParamsOf(name);
    return all.empty() ? Velorn::EventParams{} : all.back();
}

size_t RecordingAdapter::Count(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(sent.begin(), sent.end(), [&](const SentEvent& e) { return e.name == name; }));
}

size_t RecordingAdapter::Count(const std::string& name, const std::string& label) const {
    return static_cast<size_t>(std::count_if(sent.begin(), sent.end(), [&](const SentEvent& e) {
        // labelGiven is checked as well, so that counting the label "" does not pick up events
        // sent without one.
        return e.plain && e.name == name && e.labelGiven && e.label == label;
    }));
}

std::vector<std::string> RecordingAdapter::Names() const {
    std::vector<std::string> names;
    for (const SentEvent& e : sent)
        names.push_back(e.name);
    return names;
}

std::vector<std::string> RecordingAdapter::Labeled() const {
    std::vector<std::string> out;
    for (const SentEvent& e : sent)
        if (e.plain) out.push_back(e.labelGiven ? e.name + " " + e.label : e.name);
    return out;
}

std::vector<std::string> RecordingAdapter::Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return out;
}

}  // namespace testing_support
