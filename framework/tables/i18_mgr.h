// I18Mgr: the current language and its file prefix, the short lower-case code by which the
// language-specific table files are named ("language_en"). Chosen once at start from the stored
// choice ("lan_key") or the device's language; changed only by SwitchLanguage, which stores the
// choice and sends OnLanguageChange. Main thread only.
#pragma once
#include <string>
#include <string_view>

#include "engine/io/application.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class I18Mgr : public TSingleton<I18Mgr> {
  public:
    static constexpr const char* LAN_KEY = "lan_key";

    void Init();
    engine::SystemLanguage language() const { return m_Language; }
    const std::string& langugePrefix() const { return m_LanguagePrefix; }
    void SwitchLanguage(engine::SystemLanguage language);

    // The code of a language value ("fu" for Finnish, "tw_Hant" for traditional Chinese), or an
    // empty text outside 0 to 42.
    static std::string_view LanguageCode(int language);
    // The code cut before its first "_" (unless the "_" stands first) and lower-cased.
    static std::string PrefixOfCode(std::string_view code);

  private:
    friend class TSingleton<I18Mgr>;
    I18Mgr() = default;
    void DecideLanguage();

    engine::SystemLanguage m_Language = engine::SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace Velorn
