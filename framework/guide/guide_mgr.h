// GuideMgr: the table-driven tutorial engine's entry point and bookkeeper, a component singleton for
// the whole process. At creation it registers the framework's commands, triggers, runtime
// parameters and enumerations; the game starts it once per run (StartGuideTrack) when the
// application configuration turns guides on. It keeps the guides being tracked, the guide rows
// waiting for the guide they require, and the progress records ("guide_{0}": finished,
// "guidekey_{0}": the last key-frame step reached). Main thread only.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/singletons/singleton.h"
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
    // The guide rows still waiting for their required guide, in file order.
    std::vector<TDGuideTable::RowPtr> unTrackingGuide() const;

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
    // release the guides that require it), except one whose Trigger cell made no trigger (empty, or
    // only unknown names): that one is left unfinished, to be tracked again in a later run.
    bool SettleUntracked(const Guide& guide);
    void RemoveTracking(const Guide* guide);

    // Waiting rows are released from one stack of batches instead of from nested calls: a guide
    // that finishes while its dependants are being started has its own dependants released next
    // (depth first, in the order the nested calls took), and the dependants of guides dropped in a
    // batch follow that batch, so a long chain of guides needs neither a deep stack nor repeated
    // walks of the waiting list.
    struct Release {
        // Positions in m_UnTrackingGuide, in the order they are released.
        std::vector<size_t> rows;
        size_t next = 0;
        // Guides of this batch saved as finished without running.
        std::vector<int> dropped;
    };
    // Queues the rows still waiting for any of these guides, from the last row to the first.
    void QueueDependants(std::span<const int> guideIDs);
    // Works off the queued batches; inside a run already under way, leaves them to it.
    void RunReleases();
    // Starts tracking the waiting row at that position; true when it was dropped.
    bool ReleaseRow(size_t position);
    // The progress records are saved at once, except while a start or a release run is under way:
    // then once at its end, so that a run through many guides writes the record store once.
    void SaveRecord();
    class SaveBatch;

    struct WaitingRow {
        TDGuideTable::RowPtr row;
        bool waiting = true;
    };

    std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
    // Every row that waited in this run, in file order; a released one stays, marked.
    std::vector<WaitingRow> m_UnTrackingGuide;
    // Required guide id -> positions of the rows waiting for it, in file order.
    std::unordered_map<int, std::vector<size_t>> m_Dependants;
    std::vector<Release> m_Releases;
    bool m_Releasing = false;
    int m_SaveBatches = 0;
    bool m_SavePending = false;
};

}  // namespace Velorn
