/*
 * Expands bracketed tokens by finding them in the input and replacing them in a separate working
 * string. Keys without a usable callback stay in the text as written.
 */
#include "framework/core/dormant/format/regex_helper.h"

#include "framework/core/log/log.h"

namespace Velorn {

// A match runs to the last '>' before the next '<', so "<a> b>" is one key.
RegexHelper::RegexHelper() : m_Regex("<([^<]*)>") {}

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess) m_KeyProcess = std::make_unique<std::unordered_map<std::string, KeyProcess>>();
    if (m_KeyProcess->count(key)) {
        Log::w("Already Register Key Process:{0}", key);
        return;
    }
    m_KeyProcess->emplace(key, std::move(process));
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) {
    if (m_KeyProcess) m_KeyProcess->erase(key);
}

void RegexHelper::RemoveAllKeyProcess() {
    if (m_KeyProcess) m_KeyProcess->clear();
}

std::string RegexHelper::Key2Value(const std::string& key) const {
    if (m_KeyProcess) {
        auto it = m_KeyProcess->find(key);
        if (it != m_KeyProcess->end() && it->second) return it->second();
    }
    return key;
}

std::string RegexHelper::ProcessString(std::string_view rawValue) {
    m_Builder.assign(rawValue);
    // The regex iterator points into this copy, which must stay unchanged while m_Builder is
    // edited.
    std::string raw(rawValue);
    for (auto it = std::sregex_iterator(raw.begin(), raw.end(), m_Regex); it != std::sregex_iterator();
         ++it) {
        std::string key = it->str();
        std::string value = Key2Value(key);
        if (value == key) continue;
        // Replaces every occurrence at once. The search resumes behind the inserted text, so a
        // value containing its own key, such as "<n>!" for "<n>", does not loop forever.
        for (size_t at = m_Builder.find(key); at != std::string::npos;
             at = m_Builder.find(key, at + value.size()))
            m_Builder.replace(at, key.size(), value);
    }
    return m_Builder;
}

}  // namespace Velorn
