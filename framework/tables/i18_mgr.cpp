#include "framework/tables/i18_mgr.h"

#include <array>

#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

// Indexed by the engine's language value. Finnish is "fu", not "fi": the shipped file names use it.
constexpr std::array<std::string_view, 43> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fu", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "nn",      "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant", "en"};

}  // namespace

std::string_view I18Mgr::LanguageCode(int language) {
    if (language < 0 || language >= static_cast<int>(kCodes.size())) return {};
    return kCodes[static_cast<size_t>(language)];
}

std::string I18Mgr::PrefixOfCode(std::string_view code) {
    size_t cut = code.find('_');
    std::string prefix(cut != std::string_view::npos && cut > 0 ? code.substr(0, cut) : code);
    for (char& c : prefix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return prefix;
}

void I18Mgr::Init() {
    DecideLanguage();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::DecideLanguage() {
    int value = engine::PlayerPrefs::GetInt(LAN_KEY, -1);
    if (value < 0) value = static_cast<int>(engine::Application::systemLanguage());
    m_Language = static_cast<engine::SystemLanguage>(value);
    if (m_Language == engine::SystemLanguage::Unknown) m_Language = engine::SystemLanguage::English;
    std::string_view code = LanguageCode(value);
    // A stored value outside the table keeps the prefix as it was.
    if (!code.empty()) m_LanguagePrefix = PrefixOfCode(code);
}

void I18Mgr::SwitchLanguage(engine::SystemLanguage language) {
    if (language == m_Language) return;
    m_Language = language;
    engine::PlayerPrefs::SetInt(LAN_KEY, static_cast<int>(language));
    DecideLanguage();
    EventSystem::S()->Send(EngineEventID::OnLanguageChange);
}

}  // namespace Velorn
