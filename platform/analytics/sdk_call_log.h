// SdkCallLog: the one record of every call that the outside-service stand-ins (analytics back ends,
// the Java side) received, in the order they arrived, each with its back end, the call, the event
// it names and its parameters. Tests read it; `wendrix --sdk-log FILE` copies each call to a file
// as one JSON line. Keys and tokens handed to a service are never part of it. Any thread.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

// Parameters as a service receives them: a JSON object in the order the entries were added.
using SdkParams = nlohmann::ordered_json;

struct SdkCall {
    std::string backEnd;
    std::string call;
    std::string event;
    SdkParams params;
};

class SdkCallLog {
  public:
    static void Add(std::string backEnd, std::string call, std::string event, SdkParams params = SdkParams());
    static std::vector<SdkCall> Calls();
    // The calls of one back end.
    static std::vector<SdkCall> Calls(const std::string& backEnd);
    static void Clear();

    // {"backEnd":...,"call":...,"event":...,"params":...} on one line.
    static std::string JsonLine(const SdkCall& call);
    // Every later call is also appended to the file (made or emptied now) and flushed at once;
    // false when the file cannot be written.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

}  // namespace platform
