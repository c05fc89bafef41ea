// An analytics back end for tests: it writes down every call that reaches it as one line of text
// ("CustomEvent AppStart coldLa", "CustomEventDic w_guide {item_id=3,type=a}", "Pay 3 1") and every
// event (plain or with parameters) as a record, under the platform name it was given, with helpers
// that find and count what it heard.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/sdk/i_data_analysis_adapter.h"

namespace testing_support {

// One event as a back end heard it.
struct SentEvent {
    std::string name;
    // The parameters as text (an object form's values written as text); none for a plain event.
    Velorn::EventParams params;
    // The object form's values as they were sent.
    Velorn::EventObjectParams values;
    // A plain event's label as text, "" without one; `labelGiven` says whether it had one at all.
    std::string label;
    bool labelGiven = false;
    bool plain = false;
    // What the recorder's `levelNow` answered as the event arrived (0 without it).
    int levelThen = 0;
    // A parameter as text, or "" without it.
    std::string Param(const std::string& key) const;
    // An int value of the object form, or -1 without it.
    int Value(const std::string& key) const;
};

class RecordingAdapter : public Velorn::IDataAnalysisAdapter {
  public:
    explicit RecordingAdapter(std::string platform = "recorder");
    std::string Platform() const override { return m_Platform; }
    void OnApplicationQuit() override { Add("OnApplicationQuit"); }
    void OnApplicationFocus() override { Add("OnApplicationFocus"); }
    void SetUserData(const Velorn::EventObjectParams& dic) override;
    void LevelBegin(const std::string& id) override { Add("LevelBegin " + id); }
    void LevelComplate(const std::string& id) override { Add("LevelComplate " + id); }
    void LevelFailed(const std::string& id, const std::string& reason) override {
        Add("LevelFailed " + id + " " + reason);
    }
    void CustomEvent(const std::string& id, const std::any& label) override;
    void CustomValueEvent(const std::string& id, float value, const std::string& label,
                          const Velorn::EventParams& dic) override;
    void CustomValueEvent(const std::string& id, float value, const std::string& label,
                          const Velorn::EventObjectParams& dic) override;
    void CustomEventDurationStart(const std::string& id) override { Add("CustomEventDurationStart " + id); }
    void CustomEventDuration(const std::string& id, int64_t duration) override;
    void CustomEventMapValue(const std::string& key, const std::string& value) override {
        Add("CustomEventMapValue " + key + " " + value);
    }
    void CustomEventMapSend(const std::string& id) override { Add("CustomEventMapSend " + id); }
    void Pay(double cash, double coin) override;
    void AdRevenue(Velorn::AdRevenueData* data) override;
    void SetUserLevel(int level) override { Add("SetUserLevel " + std::to_string(level)); }
    void CustomEventDic(const std::string& id, const Velorn::EventParams& dic) override;
    void CustomEventDic(const std::string& id, const Velorn::EventObjectParams& dic) override;
    void CheckRemoteConfig() override { Add("CheckRemoteConfig"); }

    static std::string Text(const Velorn::EventParams& dic);
    static std::string Text(const Velorn::EventObjectParams& dic);

    // The events of that name, in order.
    std::vector<SentEvent> Sent(const std::string& name) const;
    // The parameters of the events of that name, in order.
    std::vector<Velorn::EventParams> ParamsOf(const std::string& name) const;
    // The parameters of every event sent with them, in order.
    std::vector<Velorn::EventParams> DicParams() const;
    // The parameters of the last event of that name, or none.
    Velorn::EventParams LastParams(const std::string& name) const;
    // How many events of that name arrived, and how many of them were plain with that label.
    size_t Count(const std::string& name) const;
    size_t Count(const std::string& name, const std::string& label) const;
    // The names of every event in order.
    std::vector<std::string> Names() const;
    // Each plain event with its label, if any: "RateStar 3".
    std::vector<std::string> Labeled() const;
    // The call lines that start with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const;
    // Forgets everything heard so far.
    void Clear() {
        calls.clear();
        sent.clear();
    }
    // Whether every call came on the thread that made the recorder.
    bool AllOnOwnThread() const { return m_AllOnOwnThread; }

    // Every call in order, as a line.
    std::vector<std::string> calls;
    // Every event in order.
    std::vector<SentEvent> sent;
    // The platform name of the last revenue record heard.
    std::string lastRevenuePlatform;
    // Where a fixture wants each event stamped with the player's level of the moment.
    std::function<int()> levelNow;
    // Every back end's calls in the order they were heard, "platform: call".
    static std::vector<std::string>* sharedLog;

  private:
    void Add(const std::string& call);
    void Heard(SentEvent event);
    std::string m_Platform;
    std::thread::id m_OwnThread;
    bool m_AllOnOwnThread = true;
};

}  // namespace testing_support
