/*
 * Checks that translation components turn a table key into what their element shows, be it a text,
 * one of two rich text forms or a sprite. The fixture writes a small language table, reads it and
 * builds a UI root; each test then hangs an element and its translation component on an object
 * below that root and sets a key. Setting the key looks up the value and writes it to the element
 * at once. The root is also handed to a global hook, from which a new translation of all texts
 * starts, so the hook has to be set and cleared around each test.
 */
#include "framework/tables/auto_translation.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "support/table_fixture.h"

using namespace Velorn;
using testing_support::TableTest;

namespace {

class AutoTranslationTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The language is set before the table is read, because the name of the language table
        // depends on it: English reads "language", while German, for instance, reads
        // "language_de".
        engine::Application::systemLanguage(engine::SystemLanguage::English);
        I18Mgr::S()->Init();
        // Three heading lines come first, then one row per case. The "accent" value starts with a
        // two-byte UTF-8 character, so changing its case has to work on whole characters and not
        // on single bytes.
        WriteTable("language",
                   "ID\tT\ns\ts\nId\tValue\n"
                   "hello\thello there\n"
                   "digit\t9 lives\n"
                   "accent\t\xC3\xA9t\xC3\xA9\n"
                   "score\tScore {0} of {1}\n"
                   "icon\tstar_gold\n");
        TDTableMetaData meta = TDLanguageTable::GetLanguageMetaData();
        TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
        root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        TranslationRoot::uiRoot = [this] { return root.get(); };
    }
    void TearDown() override {
        // The hook is global and its lambda captures this fixture, so it must be cleared before
        // the fixture is gone.
        TranslationRoot::uiRoot = nullptr;
        TableTest::TearDown();
    }
    engine::Text* MakeText(const std::string& name) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, root.get());
        return go->AddComponent<engine::Text>();
    }
    engine::Ref<engine::GameObject> root;
};

}  // namespace

// The two capital types differ in the "accent" rows: Capital1st raises the accented first letter,
// while Capital1stAny leaves it as it is. A digit has no upper case and stays, and a key without a
// row is shown itself.
TEST_F(AutoTranslationTest, PostProcessingByType) {
    struct Case {
        const char* key;
        TransTxtPostType type;
        const char* shown;
    } cases[] = {
        {"hello", TransTxtPostType::None, "hello there"},
        {"hello", TransTxtPostType::ToUpper, "HELLO THERE"},
        {"hello", TransTxtPostType::Capital1st, "Hello there"},
        {"hello", TransTxtPostType::Capital1stAny, "Hello there"},
        {"digit", TransTxtPostType::Capital1st, "9 lives"},
        {"accent", TransTxtPostType::Capital1st, "\xC3\x89t\xC3\xA9"},
        {"accent", TransTxtPostType::Capital1stAny, "\xC3\xA9t\xC3\xA9"},
        {"accent", TransTxtPostType::ToUpper, "\xC3\x89T\xC3\x89"},
        {"missing", TransTxtPostType::None, "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(static_cast<int>(c.type)));
        engine::Text* text = MakeText("t");
        auto* t = text->gameObject()->AddComponent<AutoTranslation>();
        // The type has to be set before the key, since SetKey processes and writes the text right
        // away.
        t->m_Type = c.type;
        t->SetKey(c.key);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(AutoTranslationTest, FormatArgumentsFillTheText) {
    engine::Text* text = MakeText("t");
    auto* t = text->gameObject()->AddComponent<AutoTranslation>();
    t->SetKeyValue("score", {3, 10});
    EXPECT_EQ(text->text, "Score 3 of 10");
    // The new list replaces the old one, so the 10 of the first call is not kept for the second
    // placeholder.
    t->SetKeyValue("score", {3});
    EXPECT_EQ(text->text, "Score 3 of {1}") << "a short argument list leaves the placeholder";
}

// The missing element is reported as soon as the component is added, before any key is set.
TEST_F(AutoTranslationTest, MissingElementIsReported) {
    auto* go = engine::GameObject::Create("Bare", root.get());
    go->AddComponent<AutoTranslation>();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Text Componment On:Bare"));
    auto* img = go->AddComponent<AutoTranslationImg>();
    (void)img;
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Image Componment On:Bare"));
}

TEST_F(AutoTranslationTest, ReTranslationReachesActiveTextsBelowTheRootOnly) {
    engine::Text* active = MakeText("active");
    auto* a = active->gameObject()->AddComponent<AutoTranslation>();
    a->SetKey("hello");
    engine::Text* hidden = MakeText("hidden");
    auto* h = hidden->gameObject()->AddComponent<AutoTranslation>();
    h->SetKey("hello");
    hidden->gameObject()->SetActive(false);
    // Both texts already show the translation, so they are overwritten to make a new translation
    // visible. Only the active one gets its text back.
    active->text = hidden->text = "stale";
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(active->text, "hello there");
    EXPECT_EQ(hidden->text, "stale");
}

// Both forms sit on the same object, and m_TMPType decides which one is written. By default that
// is the UI form. After the switch to World the next key goes to the world text, and the UI text
// keeps its old value.
TEST_F(AutoTranslationTest, RichTextFillsTheChosenForm) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Rich", root.get());
    auto* ui = go->AddComponent<engine::RichText>();
    auto* world = go->AddComponent<engine::WorldText>();
    auto* t = go->AddComponent<AutoTranslationTMP>();
    t->SetKey("hello");
    EXPECT_EQ(ui->text, "hello there");
    t->m_TMPType = TMPType::World;
    t->SetKey("digit");
    EXPECT_EQ(world->text, "9 lives");
    EXPECT_EQ(ui->text, "hello there");
}

// The translated value is used as a sprite name: "icon" gives "star_gold", which is in the atlas,
// and the rect takes over its size of 48 x 32. The key "hello" gives "hello there", which names no
// sprite, so the image keeps the old one.
TEST_F(AutoTranslationTest, ImageTakesTheNamedSpriteAndItsSizeOrStaysAsItWas) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon", root.get());
    auto* image = go->AddComponent<engine::Image>();
    auto* t = go->AddComponent<AutoTranslationImg>();
    t->m_Atlas = std::make_shared<engine::SpriteAtlas>("Icons");
    t->m_Atlas->Add(engine::Sprite::Create("star_gold", 48, 32));
    t->SetKey("icon");
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name(), "star_gold");
    EXPECT_EQ(go->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(48, 32));
    t->SetKey("hello");
    EXPECT_EQ(image->sprite->name(), "star_gold") << "a sprite missing from the atlas changes nothing";
}
