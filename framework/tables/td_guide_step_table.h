// The guide step table ("guide_step"): the steps of every guide, read by the guide engine, with
// lookups of one guide's steps in file order. A miss is an error.
#pragma once
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDGuideStep : public TDRow<TDGuideStep> {
  public:
    static constexpr std::string_view ClassName = "TDGuideStep";
    int id() const { return m_Id; }
    int guideID() const { return m_GuideID; }
    std::string_view trigger() const { return m_Trigger; }
    std::string_view command() const { return m_Command; }
    std::string_view commonParam() const { return m_CommonParam; }
    int requireStepId() const { return m_RequireStepId; }
    bool keyFrame() const { return m_KeyFrame; }

    static std::span<const TDColumn<TDGuideStep>> Columns() {
        static const TDColumn<TDGuideStep> columns[] = {
            TDField<&TDGuideStep::m_Id>("Id"),
            TDField<&TDGuideStep::m_GuideID>("GuideID"),
            TDField<&TDGuideStep::m_Trigger>("Trigger"),
            TDField<&TDGuideStep::m_Command>("Command"),
            TDField<&TDGuideStep::m_CommonParam>("CommonParam"),
            TDField<&TDGuideStep::m_RequireStepId>("RequireStepId"),
            TDField<&TDGuideStep::m_KeyFrame>("KeyFrame"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    int m_GuideID = 0;
    std::string_view m_Trigger;
    std::string_view m_Command;
    std::string_view m_CommonParam;
    int m_RequireStepId = 0;
    bool m_KeyFrame = false;
};

struct TDGuideStepContent : TableContent<int, TDGuideStep> {
    // Guide id -> positions of its steps in the list, in file order: the engine asks for one
    // guide's steps at every start and step end, so a long table is not walked each time.
    std::unordered_map<int, std::vector<size_t>> byGuide;
};

class TDGuideStepTable : public TDTable<TDGuideStepTable, TDGuideStep, int, TDGuideStepContent> {
  public:
    static constexpr std::string_view TableName = "guide_step";
    static constexpr MissLog Miss = MissLog::Error;
    static int KeyOf(const TDGuideStep& row) { return row.id(); }
    static void OnAddRow(ContentType& content, RowPtr row);

    // A new list of the guide's steps in file order.
    static std::vector<RowPtr> GetDataAsGuideID(int guideID);
    static RowPtr GetGuideFirstStep(int guideID);
    static RowPtr GetGuideLastStep(int guideID);
};

}  // namespace Velorn
