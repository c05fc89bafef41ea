// GuideMgr: the table-driven tutorial engine's entry point and bookkeeper, a component singleton for
// the whole process. At creation it registers the framework's commands, triggers, runtime
// parameters and enumerations; the game starts it once per run (StartGuideTrack) when the
// application configuration turns guides on. It keeps the guides being tracked, the guide rows
// waiting for the guide they require, and the progress records ("guide_{0}": finished,
// "guidekey_{0}": the last key-frame step reached). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/singleton.h"
#include "framework/guide/guide_factories.h"
#include "framework/tables/td_guide_table.h"

namespace Velorn {

class Guide;
class GuideStep;

class GuideMgr : public TMonoSingleton<GuideMgr> {
  public:
    void OnSingletonInit() override;

    static std::string GetGuideKey(int guideID);
    static std::string GetLastKeyStepKey(int guideID);
    bool IsGuideFinish(int guideID) const;
    // The step id after which the guide resumes: the last key frame reached, else one below its
    // first step (-1 for a guide without steps).
    int GetGuideLastStep(int guideID) const;

    void StartGuideTrack();
    void AddTrackingGuide(const std::shared_ptr<Guide>& guide);
    void SaveFinishGuideID(int guideID);
    void ReCheckUnTrackGuide();
    // Raises the key-frame record of the step's guide.
    void FinishStep(GuideStep* step);
    void FinishGuide(Guide* guide);

    // Class registration under the class name without namespace, for the framework and for the
    // game's own commands, triggers and runtime parameters (registered at start, before tracking).
    // A class without a public parameterless constructor is skipped; one that is not of the kind
    // registers a creator that makes nothing.
    template <class T>
    static void RegisterGuideCommand() {
        Register<T, AbstractGuideCommand>(*GuideCommandFactory::S());
    }
    template <class T>
    static void RegisterGuideTrigger() {
        Register<T, ITrigger>(*GuideTriggerFactory::S());
    }
    template <class T>
    static void RegisterRuntimeParam() {
        Register<T, IRuntimeParam>(*RuntimeParamFactory::S());
    }

    const std::vector<std::shared_ptr<Guide>>& trackingGuideList() const { return m_TrackingGuideList; }
    const std::vector<TDGuideTable::RowPtr>& unTrackingGuide() const { return m_UnTrackingGuide; }

  private:
    template <class T, class Product, class Factory>
    static void Register(Factory& factory) {
        if constexpr (std::is_default_constructible_v<T>) {
            factory.RegisterCreator(engine::ShortTypeName<T>(), []() -> std::shared_ptr<Product> {
                if constexpr (std::is_base_of_v<Product, T>)
                    return std::make_shared<T>();
                else
                    return nullptr;
            });
        }
    }
    // After a StartTrack that answered false the guide is saved as finished (true: a drop, which may
    // release the guides that require it), except one whose Trigger cell is empty: that one is left
    // unfinished, to be tracked again in a later run.
    bool SettleUntracked(const Guide& guide);
    void RemoveTracking(const Guide* guide);
    void RemoveUnTracking(const TDGuideTable::RowPtr& row);

    std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
    std::vector<TDGuideTable::RowPtr> m_UnTrackingGuide;
};

}  // namespace Velorn
