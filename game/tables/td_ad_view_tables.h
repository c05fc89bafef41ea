// The two ad layout tables that the preload reads and nothing else does: native ad views
// ("ad_native_view") and ad scenes ("ad_scene_config").
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Halvane::Game {

// One row of the native ad view table. Both size types are kept as plain text beside their
// numbers; nothing in the row interprets them or combines the two.
class TDAdNativeView : public Velorn::TDRow<TDAdNativeView> {
  public:
    static constexpr std::string_view ClassName = "TDAdNativeView";
    std::string_view id() const { return m_Id; }
    std::string_view layoutName() const { return m_LayoutName; }
    std::string_view widthType() const { return m_WidthType; }
    float width() const { return m_Width; }
    std::string_view interactiveArea() const { return m_InteractiveArea; }
    std::string_view heightType() const { return m_HeightType; }
    float height() const { return m_Height; }

    // Ties each column name in the table data to the member that receives it. It is a member
    // function because the fields are private and their pointers can be formed only with access to
    // the class.
    static std::span<const Velorn::TDColumn<TDAdNativeView>> Columns() {
        // Static, so the array is built once on the first call and the returned span stays valid
        // afterwards.
        static const Velorn::TDColumn<TDAdNativeView> columns[] = {
            Velorn::TDField<&TDAdNativeView::m_Id>("Id"),
            Velorn::TDField<&TDAdNativeView::m_LayoutName>("LayoutName"),
            Velorn::TDField<&TDAdNativeView::m_WidthType>("WidthType"),
            Velorn::TDField<&TDAdNativeView::m_Width>("Width"),
            Velorn::TDField<&TDAdNativeView::m_InteractiveArea>("InteractiveArea"),
            Velorn::TDField<&TDAdNativeView::m_HeightType>("HeightType"),
            Velorn::TDField<&TDAdNativeView::m_Height>("Height"),
        };
        return columns;
    }

  private:
    // The text fields are views and own nothing: the characters they point to must outlive the row
    // and every view its getters hand out.
    std::string_view m_Id;
    std::string_view m_LayoutName;
    std::string_view m_WidthType;
    // Starts at 0 because a float without an initialiser would hold an indeterminate value.
    float m_Width = 0;
    std::string_view m_InteractiveArea;
    std::string_view m_HeightType;
    float m_Height = 0;
};

// Passes itself to the base as a template argument, which lets the base reach the constants and
// KeyOf below without virtual calls.
class TDAdNativeViewTable : public Velorn::TDTable<TDAdNativeViewTable, TDAdNativeView, std::string> {
  public:
    static constexpr std::string_view TableName = "ad_native_view";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // The key is a view of the row's own id text, while the table's key type is std::string.
    static std::string_view KeyOf(const TDAdNativeView& row) { return row.id(); }
};

class TDAdSceneConfig : public Velorn::TDRow<TDAdSceneConfig> {
  public:
    static constexpr std::string_view ClassName = "TDAdSceneConfig";
    std::string_view id() const { return m_Id; }
    std::string_view sceneId() const { return m_SceneId; }

    // A new column needs a member, a getter and an entry here; without the entry the member is not
    // tied to any column.
    static std::span<const Velorn::TDColumn<TDAdSceneConfig>> Columns() {
        static const Velorn::TDColumn<TDAdSceneConfig> columns[] = {
            Velorn::TDField<&TDAdSceneConfig::m_Id>("Id"),
            Velorn::TDField<&TDAdSceneConfig::m_SceneId>("SceneId"),
        };
        return columns;
    }

  private:
    std::string_view m_Id;
    std::string_view m_SceneId;
};

class TDAdSceneConfigTable : public Velorn::TDTable<TDAdSceneConfigTable, TDAdSceneConfig, std::string> {
  public:
    static constexpr std::string_view TableName = "ad_scene_config";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // Rows are keyed by id, not by scene id.
    static std::string_view KeyOf(const TDAdSceneConfig& row) { return row.id(); }
};

}  // namespace Halvane::Game
