// RegexHelper: replaces tokens written in angle brackets ("<name>") with the text a registered
// callback gives; keys are registered with their brackets. One object per user, main thread only.
#pragma once
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velorn {

class RegexHelper {
  public:
    using KeyProcess = std::function<std::string()>;

    RegexHelper();

    // Refused with the warning "Already Register Key Process:<key>" when the key is taken.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key);
    void RemoveAllKeyProcess();
    std::string ProcessString(std::string_view rawValue);
    // The callback's text for the key, or the key itself.
    std::string Key2Value(const std::string& key) const;

  private:
    std::regex m_Regex;
    std::string m_Builder;
    std::unique_ptr<std::unordered_map<std::string, KeyProcess>> m_KeyProcess;
};

}  // namespace Velorn
