// Timer: the framework's one timer service, a component singleton on "[Tools]/Timer". Callbacks
// are posted on one of three clocks (Post2Scale: scaled game time, Post2Really: unscaled time,
// Post2UnStop: real time since start) and fire from the timer's step once per frame, on the main
// thread; a repeating timer is re-posted from the frame in which it fired. Once a minute the timer
// checks the local date and sends OnDateUpdate when it changed.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/core/collections/binary_heap.h"
#include "framework/core/collections/int_map.h"
#include "framework/core/pools/object_pool.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class Timer : public TMonoSingleton<Timer> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/Timer";

    // One registered timer; records come from and go back to their pool.
    class TimeItem : public PooledRecord<TimeItem> {
      public:
        ~TimeItem() override;
        static std::shared_ptr<TimeItem> Allocate(const Run<int>& callback, float delay, int repeatCount);
        void Set(const Run<int>& callback, float delay, int repeatCount);
        // Calls the callback with the next firing number and counts the firing down.
        void OnTimeTick();
        void Cancel();
        bool NeedRepeat() const { return m_RepeatCount != 0; }
        float DelayTime() const { return m_DelayTime; }
        static TimeItem* GetTimeItemByID(int id);
        void OnCacheReset() override;

        int id() const { return m_ID; }
        bool isEnable() const { return m_IsEnable; }
        int repeatCount() const { return m_RepeatCount; }
        int callbackTick() const { return m_CallbackTick; }
        float sortScore() const { return m_SortScore; }
        void sortScore(float v) { m_SortScore = v; }
        void heapIndex(int index) { m_HeapIndex = index; }
        int heapIndex() const { return m_HeapIndex; }

      private:
        friend class Timer;
        static IntMap<TimeItem*>& s_TimeItemMap();
        int m_ID = -1;
        float m_DelayTime = 0;
        bool m_IsEnable = true;
        int m_RepeatCount = 0;
        float m_SortScore = 0;
        Run<int> m_Callback;
        int m_CallbackTick = 0;
        int m_HeapIndex = 0;
    };

    // A delay that is not finite is refused with an error line and answers -1.
    int Post2Scale(const Run<int>& callback, float delay, int repeat = 1);
    int Post2Really(const Run<int>& callback, float delay, int repeat = 1);
    // Fires once at a local date and time (whole seconds from now; an instant one second or more in
    // the past is logged and fires on the next frame).
    int Post2Really(const Run<int>& callback, const engine::DateTime& toTime);
    int Post2UnStop(const Run<int>& callback, float delay, int repeat = 1);
    // True when the id belongs to a registered timer, which then never fires again.
    bool Cancel(int id);

    float currentScaleTime() const { return m_CurrentScaleTime; }
    float currentUnScaleTime() const { return m_CurrentUnScaleTime; }
    void ResetMgr();
    void StartMgr();

    void OnSingletonInit() override;

  protected:
    void Update() override;

  private:
    using Heap = BinaryHeap<std::shared_ptr<TimeItem>>;
    int Post(Heap& heap, float now, const Run<int>& callback, float delay, int repeat);
    void Sample();
    void StepHeap(Heap& heap, float now);
    void OnDateCheck(int tick);

    Heap m_UnScaleTimeHeap{128, eBinaryHeapSortMode::kMin};
    Heap m_ScaleTimeHeap{128, eBinaryHeapSortMode::kMin};
    Heap m_UnStopTimeHeap{128, eBinaryHeapSortMode::kMin};
    float m_CurrentUnScaleTime = -1;
    float m_CurrentScaleTime = -1;
    float m_CurrentUnStopTime = -1;
    // The local date at the last date check.
    engine::DateTime m_LastDate;
};

// Collects timer ids so that an owner can cancel them together.
class TimerHelper {
  public:
    void Add(int id);
    // Cancels every collected timer, the last first, and forgets them.
    void Clear();
    const std::vector<int>& ids() const { return m_TimeItemList; }

  private:
    std::vector<int> m_TimeItemList;
};

// Hides its object a while after the object becomes active.
class AutoDisableBehaviour : public engine::Component {
  public:
    float delayTime() const { return m_DelayTime; }
    void delayTime(float value) { m_DelayTime = value; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTimeOut(int tick);
    float m_DelayTime = -1;
    int m_TimeItemID = 0;
};

}  // namespace Velorn
