#include "framework/core/time/timer.h"

#include <cmath>

#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

int g_nextId = 0;

}  // namespace

IntMap<Timer::TimeItem*>& Timer::TimeItem::s_TimeItemMap() {
    static auto* map = [] {
        auto* m = new IntMap<TimeItem*>(256);
        // Ids start at 1 again in a fresh world.
        engine::ResetHooks::AddPersistent([m] {
            m->Clear();
            g_nextId = 0;
        });
        return m;
    }();
    return *map;
}

Timer::TimeItem::~TimeItem() {
    if (m_ID > 0) s_TimeItemMap().Erase(m_ID);
}

std::shared_ptr<Timer::TimeItem> Timer::TimeItem::Allocate(const Run<int>& callback, float delay,
                                                           int repeatCount) {
    std::shared_ptr<TimeItem> item = AllocateRecord();
    item->Set(callback, delay, repeatCount);
    return item;
}

void Timer::TimeItem::Set(const Run<int>& callback, float delay, int repeatCount) {
    m_Callback = callback;
    m_DelayTime = delay;
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
    m_IsEnable = true;
    auto& map = s_TimeItemMap();
    m_ID = ++g_nextId;
    map[m_ID] = this;
}

void Timer::TimeItem::OnTimeTick() {
    // The firing counts even when the callback throws, so that a failing one-shot timer retires
    // and a failing repeating one keeps its count.
    struct CountDown {
        int& repeat;
        ~CountDown() {
            if (repeat > 0) --repeat;
        }
    } countDown{m_RepeatCount};
    if (m_Callback) {
        ++m_CallbackTick;
        // The copy keeps the callback alive when it cancels its own timer.
        Run<int> callback = m_Callback;
        callback(m_CallbackTick);
    }
}

void Timer::TimeItem::Cancel() {
    m_IsEnable = false;
    m_Callback = Run<int>();
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    TimeItem** found = s_TimeItemMap().Find(id);
    return found ? *found : nullptr;
}

void Timer::TimeItem::OnCacheReset() {
    m_Callback = Run<int>();
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_IsEnable = true;
    if (m_ID > 0) s_TimeItemMap().Erase(m_ID);
    m_ID = -1;
}

void Timer::OnSingletonInit() {
    ResetMgr();
    StartMgr();
    m_LastDate = engine::WallClock::Now().Date();
    Post2Really(Bind(this, &Timer::OnDateCheck), 60.0f, -1);
}

void Timer::ResetMgr() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
    m_UnStopTimeHeap.Clear();
}

void Timer::StartMgr() {
    Sample();
}

void Timer::Sample() {
    m_CurrentUnScaleTime = engine::Time::unscaledTime();
    m_CurrentScaleTime = engine::Time::time();
    m_CurrentUnStopTime = engine::Time::realtimeSinceStartup();
}

int Timer::Post(Heap& heap, float now, const Run<int>& callback, float delay, int repeat) {
    // A due time that is not a number never compares as due and would hold back every timer
    // behind it on its clock; an infinite one never fires or fires every frame.
    if (!std::isfinite(delay)) {
        Log::e("Timer refuses the delay {0}: not a finite number of seconds", delay);
        return -1;
    }
    std::shared_ptr<TimeItem> item = TimeItem::Allocate(callback, delay, repeat);
    item->sortScore(now + delay);
    int id = item->id();
    heap.Insert(std::move(item));
    return id;
}

int Timer::Post2Scale(const Run<int>& callback, float delay, int repeat) {
    return Post(m_ScaleTimeHeap, m_CurrentScaleTime, callback, delay, repeat);
}

int Timer::Post2Really(const Run<int>& callback, float delay, int repeat) {
    return Post(m_UnScaleTimeHeap, m_CurrentUnScaleTime, callback, delay, repeat);
}

int Timer::Post2UnStop(const Run<int>& callback, float delay, int repeat) {
    return Post(m_UnStopTimeHeap, m_CurrentUnStopTime, callback, delay, repeat);
}

int Timer::Post2Really(const Run<int>& callback, const engine::DateTime& toTime) {
    int64_t ticks = toTime.Ticks() - engine::WallClock::Now().Ticks();
    int64_t seconds = ticks / engine::TimeSpan::TicksPerSecond;
    if (ticks <= -engine::TimeSpan::TicksPerSecond) {
        Log::w("Timer Set Pass Time...");
        seconds = 0;
    }
    return Post2Really(callback, static_cast<float>(seconds), 1);
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (!item) return false;
    item->Cancel();
    return true;
}

void Timer::Update() {
    Sample();
    StepHeap(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    StepHeap(m_ScaleTimeHeap, m_CurrentScaleTime);
    StepHeap(m_UnStopTimeHeap, m_CurrentUnStopTime);
}

void Timer::StepHeap(Heap& heap, float now) {
    auto& pool = *ObjectPool<TimeItem>::S();
    while (heap.HasValue()) {
        const std::shared_ptr<TimeItem>& top = heap.Top();
        if (!top->isEnable()) {
            pool.Recycle(heap.Pop());
            continue;
        }
        if (!(top->sortScore() < now)) break;
        std::shared_ptr<TimeItem> item = heap.Pop();
        // A callback that throws is logged; its timer is re-posted or retired as usual and the
        // step goes on with the next due timer.
        try {
            item->OnTimeTick();
        } catch (...) {
            Log::e(std::current_exception());
        }
        if (item->isEnable() && item->NeedRepeat()) {
            item->sortScore(now + item->DelayTime());
            heap.Insert(std::move(item));
        } else {
            pool.Recycle(item);
        }
    }
}

void Timer::OnDateCheck(int) {
    // The whole date: a clock set back or forward by whole years is a new day too.
    engine::DateTime today = engine::WallClock::Now().Date();
    if (today == m_LastDate) return;
    m_LastDate = today;
    EventSystem::S()->Send(EngineEventID::OnDateUpdate);
}

void TimerHelper::Add(int id) {
    if (m_TimeItemList.empty()) m_TimeItemList.reserve(2);
    m_TimeItemList.push_back(id);
}

void TimerHelper::Clear() {
    for (size_t i = m_TimeItemList.size(); i-- > 0;)
        Timer::S()->Cancel(m_TimeItemList[i]);
    m_TimeItemList.clear();
}

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime > 0)
        m_TimeItemID = Timer::S()->Post2Scale(Bind(this, &AutoDisableBehaviour::OnTimeOut), m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
    if (m_TimeItemID > 0) {
        // Without a live timer nothing is pending; asking S() here would make a new one while
        // the scene is being torn down.
        if (Timer* t = Timer::Existing()) t->Cancel(m_TimeItemID);
        m_TimeItemID = 0;
    }
}

void AutoDisableBehaviour::OnTimeOut(int) {
    m_TimeItemID = 0;
    gameObject()->SetActive(false);
}

}  // namespace Velorn
