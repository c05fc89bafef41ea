// The game tables that no preload list names and nothing reads: they stay empty and every lookup
// in them misses (with a warning). The level and guide variants share the columns of the level
// table and of the framework's guide and guide step tables.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"
#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"
#include "game/tables/td_levels_table.h"

namespace Halvane::Game {

// Rows of the same columns as another row class, under their own class name.
template <class Base, const char* Name>
class TDRowVariant : public Base {
  public:
    // Name is a null-terminated constant array, so the view's length is worked out at compile
    // time. The variant adds no field and inherits Columns() from Base, so the same column setters
    // fill it.
    static constexpr std::string_view ClassName = Name;
};

// A table keyed by the int "Id"-like column that KeyOf of its row family answers.
template <class Row, const char* File, auto Key>
class TDUnloadedTable : public Velorn::TDTable<TDUnloadedTable<Row, File, Key>, Row, int> {
  public:
    static constexpr std::string_view TableName = File;
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // Key takes the family's base row: a TDLevelsEn converts to const TDLevels& for LevelKey, so
    // one key function serves both level variants.
    static int KeyOf(const Row& row) { return Key(row); }
};

namespace names {
// These are named arrays because a string literal cannot be a template argument. As inline
// variables they have one address in the whole program, which makes TDRowVariant<TDLevels,
// names::TDLevelsEn> the same type in each source file that includes this header.
inline constexpr char TDLevelsEn[] = "TDLevelsEn", TDLevelsId[] = "TDLevelsId";
// File names for TDUnloadedTable. Row names and file names are paired only by the aliases below,
// so a new variant needs an entry in both lists.
inline constexpr char levels_en[] = "levels_en", levels_id[] = "levels_id";
inline constexpr char TDGuideA[] = "TDGuideA", TDGuideB[] = "TDGuideB", TDGuideC[] = "TDGuideC",
                      TDGuideSpeed[] = "TDGuideSpeed";
inline constexpr char guide_a[] = "guide_a", guide_b[] = "guide_b", guide_c[] = "guide_c",
                      guide_speed[] = "guide_speed";
inline constexpr char TDGuideStepA[] = "TDGuideStepA", TDGuideStepB[] = "TDGuideStepB",
                      TDGuideStepC[] = "TDGuideStepC", TDGuideStepSpeed[] = "TDGuideStepSpeed";
inline constexpr char guide_step_a[] = "guide_step_a", guide_step_b[] = "guide_step_b",
                      guide_step_c[] = "guide_step_c", guide_step_speed[] = "guide_step_speed";
// Only table names are needed here: both achievement rows are classes of their own with their own
// ClassName.
inline constexpr char achievement[] = "achievement", achievement_type[] = "achievement_type";
}  // namespace names

// Keys by paragraph, as TDLevelsTable::KeyOf does; levelID() is not part of the key.
inline int LevelKey(const TDLevels& row) {
    return row.paragraphID();
}
// Serves the four guide variants, each of which converts to its TDGuide base.
inline int GuideKey(const Velorn::TDGuide& row) {
    return row.id();
}
// The parameter type is what differs from GuideKey; the four step variants convert to it.
inline int GuideStepKey(const Velorn::TDGuideStep& row) {
    return row.id();
}

using TDLevelsEn = TDRowVariant<TDLevels, names::TDLevelsEn>;
using TDLevelsId = TDRowVariant<TDLevels, names::TDLevelsId>;
using TDLevelsEnTable = TDUnloadedTable<TDLevelsEn, names::levels_en, LevelKey>;
using TDLevelsIdTable = TDUnloadedTable<TDLevelsId, names::levels_id, LevelKey>;

using TDGuideA = TDRowVariant<Velorn::TDGuide, names::TDGuideA>;
using TDGuideB = TDRowVariant<Velorn::TDGuide, names::TDGuideB>;
using TDGuideC = TDRowVariant<Velorn::TDGuide, names::TDGuideC>;
using TDGuideSpeed = TDRowVariant<Velorn::TDGuide, names::TDGuideSpeed>;
using TDGuideATable = TDUnloadedTable<TDGuideA, names::guide_a, GuideKey>;
using TDGuideBTable = TDUnloadedTable<TDGuideB, names::guide_b, GuideKey>;
using TDGuideCTable = TDUnloadedTable<TDGuideC, names::guide_c, GuideKey>;
using TDGuideSpeedTable = TDUnloadedTable<TDGuideSpeed, names::guide_speed, GuideKey>;

using TDGuideStepA = TDRowVariant<Velorn::TDGuideStep, names::TDGuideStepA>;
using TDGuideStepB = TDRowVariant<Velorn::TDGuideStep, names::TDGuideStepB>;
using TDGuideStepC = TDRowVariant<Velorn::TDGuideStep, names::TDGuideStepC>;
using TDGuideStepSpeed = TDRowVariant<Velorn::TDGuideStep, names::TDGuideStepSpeed>;
using TDGuideStepATable = TDUnloadedTable<TDGuideStepA, names::guide_step_a, GuideStepKey>;
using TDGuideStepBTable = TDUnloadedTable<TDGuideStepB, names::guide_step_b, GuideStepKey>;
using TDGuideStepCTable = TDUnloadedTable<TDGuideStepC, names::guide_step_c, GuideStepKey>;
using TDGuideStepSpeedTable = TDUnloadedTable<TDGuideStepSpeed, names::guide_step_speed, GuideStepKey>;

// Keyed by id() through AchievementKey. Describe is the only text column; the rest are ints, Title
// included.
class TDAchievement : public Velorn::TDRow<TDAchievement> {
  public:
    static constexpr std::string_view ClassName = "TDAchievement";
    int id() const { return m_Id; }
    int group() const { return m_Group; }
    int rewardGold() const { return m_RewardGold; }
    std::string_view describe() const { return m_Describe; }
    int condition1() const { return m_Condition1; }
    int title() const { return m_Title; }
    int condition2() const { return m_Condition2; }

    static std::span<const Velorn::TDColumn<TDAchievement>> Columns() {
        // The pairing of column name and field is made only here, so a new field needs an entry as
        // well or it keeps its initial value. The array is static because the returned span only
        // points at it.
        static const Velorn::TDColumn<TDAchievement> columns[] = {
            Velorn::TDField<&TDAchievement::m_Id>("Id"),
            Velorn::TDField<&TDAchievement::m_Group>("Group"),
            Velorn::TDField<&TDAchievement::m_RewardGold>("RewardGold"),
            Velorn::TDField<&TDAchievement::m_Describe>("Describe"),
            Velorn::TDField<&TDAchievement::m_Condition1>("Condition1"),
            Velorn::TDField<&TDAchievement::m_Title>("Title"),
            Velorn::TDField<&TDAchievement::m_Condition2>("Condition2"),
        };
        return columns;
    }

  private:
    // The numbers start at 0, so a row that has not been filled reads as 0 rather than as an
    // indeterminate value.
    int m_Id = 0;
    int m_Group = 0;
    int m_RewardGold = 0;
    // A view that owns nothing: valid only while the text it points at lives.
    std::string_view m_Describe;
    int m_Condition1 = 0;
    int m_Title = 0;
    int m_Condition2 = 0;
};

// Two columns only: an int key and a process text that is handed on as it stands, with no parsing
// here.
class TDAchievementType : public Velorn::TDRow<TDAchievementType> {
  public:
    static constexpr std::string_view ClassName = "TDAchievementType";
    int id() const { return m_Id; }
    std::string_view process() const { return m_Process; }

    static std::span<const Velorn::TDColumn<TDAchievementType>> Columns() {
        static const Velorn::TDColumn<TDAchievementType> columns[] = {
            Velorn::TDField<&TDAchievementType::m_Id>("Id"),
            Velorn::TDField<&TDAchievementType::m_Process>("Process"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    std::string_view m_Process;
};

// Passed to TDUnloadedTable as its Key argument, so it must be declared before the alias that
// names it.
inline int AchievementKey(const TDAchievement& row) {
    return row.id();
}
inline int AchievementTypeKey(const TDAchievementType& row) {
    return row.id();
}
using TDAchievementTable = TDUnloadedTable<TDAchievement, names::achievement, AchievementKey>;
using TDAchievementTypeTable =
    TDUnloadedTable<TDAchievementType, names::achievement_type, AchievementTypeKey>;

// All eight columns are text, Id and Gold included, so a caller that wants a number has to convert
// it.
class TDPurchaseContent : public Velorn::TDRow<TDPurchaseContent> {
  public:
    static constexpr std::string_view ClassName = "TDPurchaseContent";
    std::string_view id() const { return m_Id; }
    std::string_view gold() const { return m_Gold; }
    std::string_view missile() const { return m_Missile; }
    std::string_view bigBoom() const { return m_BigBoom; }
    std::string_view umbrella() const { return m_Umbrella; }
    std::string_view hammer() const { return m_Hammer; }
    std::string_view scissors() const { return m_Scissors; }
    std::string_view glove() const { return m_Glove; }

    static std::span<const Velorn::TDColumn<TDPurchaseContent>> Columns() {
        static const Velorn::TDColumn<TDPurchaseContent> columns[] = {
            Velorn::TDField<&TDPurchaseContent::m_Id>("Id"),
            Velorn::TDField<&TDPurchaseContent::m_Gold>("Gold"),
            Velorn::TDField<&TDPurchaseContent::m_Missile>("Missile"),
            Velorn::TDField<&TDPurchaseContent::m_BigBoom>("BigBoom"),
            Velorn::TDField<&TDPurchaseContent::m_Umbrella>("Umbrella"),
            Velorn::TDField<&TDPurchaseContent::m_Hammer>("Hammer"),
            Velorn::TDField<&TDPurchaseContent::m_Scissors>("Scissors"),
            Velorn::TDField<&TDPurchaseContent::m_Glove>("Glove"),
        };
        return columns;
    }

  private:
    std::string_view m_Id;
    std::string_view m_Gold;
    std::string_view m_Missile;
    std::string_view m_BigBoom;
    std::string_view m_Umbrella;
    std::string_view m_Hammer;
    std::string_view m_Scissors;
    std::string_view m_Glove;
};

// Derives from TDTable directly because TDUnloadedTable fixes the key type to int, while these ids
// are strings.
class TDPurchaseContentTable
    : public Velorn::TDTable<TDPurchaseContentTable, TDPurchaseContent, std::string> {
  public:
    // The capitals belong to the name; the other table names here are lower case.
    static constexpr std::string_view TableName = "PurchaseContent";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // Answers a view of the row's text rather than a new std::string, so the result must not
    // outlive that text.
    static std::string_view KeyOf(const TDPurchaseContent& row) { return row.id(); }
};

}  // namespace Halvane::Game
