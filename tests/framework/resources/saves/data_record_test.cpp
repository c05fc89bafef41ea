/*
 * Checks the key and value store that keeps its entries as one "|key:value" text in a player
 * preference. Init parses that text, setters change the copy in memory and mark it dirty, and Save
 * writes it back only when it is dirty. Most tests start from a given stored text and compare
 * either the serialized form or the preference itself; others go through the shared instance
 * behind DataRecord::S().
 */
#include "framework/resources/saves/data_record.h"

#include "engine/io/player_prefs.h"
#include "framework/resources/saves/data_record_default.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::PlayerPrefs;

namespace {

class DataRecordTest : public testing_support::WorldTest {
  protected:
    // The store as a fresh process finds it.
    static DataRecord_Default Loaded(const std::string& stored) {
        // The preference has to be set before Init, which reads it.
        PlayerPrefs::SetString(DataRecord_Default::PREF_KEY, stored);
        DataRecord_Default record;
        record.Init();
        return record;
    }
    // The fallback tells a missing preference from one that holds an empty text, which is what
    // saving after Reset must leave.
    static std::string Stored() { return PlayerPrefs::GetString(DataRecord_Default::PREF_KEY, "<none>"); }
};

}  // namespace

TEST_F(DataRecordTest, AValueSurvivesANewProcess) {
    DataRecord::S()->SetBool("guide_1", true);
    DataRecord::S()->Save();
    testing_support::ResetEverything();
    EXPECT_TRUE(DataRecord::S()->GetBool("guide_1", false));
    // A bool is kept as text, so true can also be read as "1".
    EXPECT_EQ(DataRecord::S()->GetString("guide_1", ""), "1");
}

TEST_F(DataRecordTest, AbsentKeysAnswerTheDefaultAndAddIntCountsFromZero) {
    IDataRecord* record = DataRecord::S();
    EXPECT_EQ(record->GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(record->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(record->GetString("missing", "d"), "d");
    EXPECT_TRUE(record->GetBool("missing", true));
    record->AddInt("count", 3);
    // A missing count starts at 0, so the two calls give 0 + 3 - 1 = 2.
    record->AddInt("count", -1);
    EXPECT_EQ(record->GetString("count", ""), "2");
}

TEST_F(DataRecordTest, AKeyKeepsItsPlaceAndANewKeyGoesToTheEnd) {
    DataRecord_Default record = Loaded("|a:1|b:2");
    record.SetString("a", "10");
    record.SetInt("c", 3);
    record.SetFloat("d", 0.1f);
    EXPECT_EQ(record.Serialize(), "|a:10|b:2|c:3|d:0.1");
    record.Save();
    EXPECT_EQ(Stored(), "|a:10|b:2|c:3|d:0.1");
}

TEST_F(DataRecordTest, StrayBarsAndColonsInValuesReadAsTheCleanForm) {
    // All three texts load as the same two entries. Empty pieces between bars are dropped, and an
    // entry is split at its first colon only, so b keeps "x:y". Tidying the text does not count as
    // a change.
    for (const char* stored : {"|a:1|b:x:y", "a:1|b:x:y", "||a:1||b:x:y|"}) {
        SCOPED_TRACE(stored);
        DataRecord_Default record = Loaded(stored);
        EXPECT_EQ(record.Serialize(), "|a:1|b:x:y");
        EXPECT_EQ(record.GetString("b", ""), "x:y");
        EXPECT_FALSE(record.isDirty());
    }
}

TEST_F(DataRecordTest, SavingWithoutAChangeLeavesThePreferenceAlone) {
    DataRecord_Default record = Loaded("|a:1");
    // Changing the preference behind the store's back reveals whether Save writes at all.
    PlayerPrefs::SetString(DataRecord_Default::PREF_KEY, "changed elsewhere");
    record.Save();
    EXPECT_EQ(Stored(), "changed elsewhere");
    // Setting the value it already has still marks the store dirty, so this Save overwrites the
    // foreign text.
    record.SetInt("a", 1);
    record.Save();
    EXPECT_EQ(Stored(), "|a:1");
}

TEST_F(DataRecordTest, ResetThenSaveStoresAnEmptyText) {
    DataRecord_Default record = Loaded("|a:1|b:2");
    record.Reset();
    EXPECT_EQ(record.GetInt("a", -1), -1);
    record.Save();
    EXPECT_EQ(Stored(), "");
}

TEST_F(DataRecordTest, NumbersAreReadInTheInvariantCulture) {
    // Commas count as group separators and spaces around a number are ignored. An empty value
    // reads as 0, not as the caller's default, because the key does exist.
    DataRecord_Default record = Loaded("|f:1,234.5|e:|i: 42 ");
    EXPECT_FLOAT_EQ(record.GetFloat("f", 0), 1234.5f);
    EXPECT_EQ(record.GetInt("e", 9), 0);
    EXPECT_EQ(record.GetInt("i", 9), 42);
}

// A damaged value answers the caller's default instead of failing every read.
TEST_F(DataRecordTest, ADamagedValueAnswersTheDefaultWithAWarning) {
    DataRecord_Default record = Loaded("|i:twelve|f:abc|big:99999999999");
    EXPECT_EQ(record.GetInt("i", 5), 5);
    EXPECT_EQ(record.GetInt("big", 5), 5);
    EXPECT_FLOAT_EQ(record.GetFloat("f", 2.5f), 2.5f);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the value of i is not an integer: twelve"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the value of f is not a number: abc"));
    // Adding to an unreadable value counts from zero, as for a missing key: 0 + 2 = 2.
    record.AddInt("i", 2);
    EXPECT_EQ(record.GetInt("i", 5), 2);
}

// Keys and values that the "|key:value" form cannot hold are refused instead of breaking the store.
TEST_F(DataRecordTest, KeysAndValuesTheStoredFormCannotHoldAreRefused) {
    DataRecord_Default record = Loaded("|a:1");
    // A bar or colon in a key, or a bar in a value, would change how the text is split: "1|b:2"
    // stored under ok would come back as two entries. Each refusal gives exactly one warning and
    // leaves the store unchanged and not dirty.
    struct Case {
        std::string key, value;
    } cases[] = {{"x|y", "1"}, {"x:y", "1"}, {"ok", "1|b:2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        log().Clear();
        record.SetString(c.key, c.value);
        EXPECT_EQ(log().Messages(engine::LogType::Warning).size(), 1u);
    }
    record.SetInt("x:y", 1);
    record.AddInt("x|y", 1);
    EXPECT_EQ(record.Serialize(), "|a:1");
    EXPECT_FALSE(record.isDirty());
}

TEST_F(DataRecordTest, AnotherStoreCanStandIn) {
    auto other = std::make_shared<DataRecord_Default>();
    other->SetInt("x", 1);
    DataRecord::SetInstance(other);
    // Passing null does not remove the instance set before; it stays in use.
    DataRecord::SetInstance(nullptr);
    EXPECT_EQ(DataRecord::S(), other.get());
    EXPECT_EQ(DataRecord::S()->GetInt("x", 0), 1);
}
