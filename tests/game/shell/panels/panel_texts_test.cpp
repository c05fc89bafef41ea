// Every text the shell's panels show comes from the language table, in each shipped language.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "framework/tables/auto_translation.h"
#include "framework/tables/td_language_table.h"
#include "support/shell_panel_fixture.h"

namespace {

using PanelTextsTest = testing_support::ShellPanelTest;

// Collects the translation keys from the built templates and adds those that the code uses
// directly, then looks each one up in both languages. A panel is covered only if its path is in
// the list, so a new one has to be added by hand.
TEST_F(PanelTextsTest, EveryKeyOfTheTemplatesAndTheCodeIsInEveryShippedLanguage) {
    const char* templates[] = {"SettingPanel/SettingPanel",
                               "ReviewPanel/ReviewPanel",
                               "CheckNetWorkPanel/CheckNetWorkPanel",
                               "CheatPlayVideoPanel/CheatPlayVideoPanel",
                               "LogOutConfirmPanel/LogoutConfirmPanel",
                               "LogOutPanel/LogoutPanel",
                               "PrivacyAgreementPanel/PrivacyAgreementPanel",
                               "HealthGameTipPanel/HealthGameTipPanel",
                               "EffectActivePanel/EffectActivePanel"};
    // These keys sit on no label the scan relies on, so they are listed here; the set drops
    // duplicates.
    std::set<std::string> keys = {"rate_panel_rateContent", "rate_panel_rate_tip", "RateTitle",
                                  "RateDescription"};
    for (const char* path : templates) {
        SCOPED_TRACE(path);
        auto prefab =
            engine::Resources::Load<engine::PrefabAsset>(std::string("UI/Panels/GamePanels/") + path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* built = prefab->Instantiate(nullptr, false);
        auto labels = built->GetComponentsInChildren<Velorn::AutoTranslation>(true);
        // A template that yields no labels would otherwise add nothing and pass unnoticed.
        EXPECT_FALSE(labels.empty());
        for (Velorn::AutoTranslation* label : labels)
            keys.insert(label->m_Key);
        // The keys were copied into the set, so the object can go before they are looked up.
        engine::Object::Destroy(built);
    }
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::French}) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        UseLanguage(language);
        std::string text;
        // A key fails when it is missing and also when its text is empty.
        for (const std::string& key : keys)
            EXPECT_TRUE(Velorn::TDLanguageTable::TryGet(key, text) && !text.empty()) << key;
    }
}

}  // namespace
