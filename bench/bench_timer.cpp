// Timer post and fire: K timers posted at once with delays spread over 60 frames, then frames are
// stepped until all have fired; against the same scheduling on a std::priority_queue, stepped
// through the same engine frames.
#include <benchmark/benchmark.h>

#include <functional>
#include <queue>
#include <vector>

#include "bench/ratio_report.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "framework/core/time/timer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float DelayOf(int i) {
    return static_cast<float>(i % 60) * kFrame;
}

struct Counter {
    int fired = 0;
    void OnTimer(int) { ++fired; }
};

void BM_TimerPostAndFire(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    Velorn::Timer* timer = Velorn::Timer::S();
    engine::Engine::Step(kFrame);  // the timer starts
    Counter counter;
    Velorn::Run<int> callback = engine::Bind(&counter, &Counter::OnTimer);
    for (auto _ : state) {
        counter.fired = 0;
        for (int i = 0; i < k; ++i)
            timer->Post2Scale(callback, DelayOf(i));
        while (counter.fired < k)
            engine::Engine::Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * k);
}

// The engine frames alone that the timer benchmark steps through (61 a round), to tell the frame
// loop's share of its time from the timer's.
void BM_EngineFramesOfARound(benchmark::State& state) {
    Velorn::Timer::S();
    engine::Engine::Step(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < 61; ++i)
            engine::Engine::Step(kFrame);
    }
}

// The same scheduling on a plain priority queue, stepped with the same frames (the engine's frame
// clock advances with them).
void BM_PriorityQueuePostAndFire(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    struct Item {
        float due;
        int id;
        std::function<void(int)> callback;
        bool operator>(const Item& o) const { return due > o.due; }
    };
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    Counter counter;
    std::function<void(int)> callback = [&counter](int tick) { counter.OnTimer(tick); };
    Velorn::Timer::S();
    engine::Engine::Step(kFrame);
    double now = 0;
    int nextId = 0;
    for (auto _ : state) {
        counter.fired = 0;
        for (int i = 0; i < k; ++i)
            queue.push(Item{static_cast<float>(now) + DelayOf(i), ++nextId, callback});
        while (counter.fired < k) {
            engine::Engine::Step(kFrame);
            now += kFrame;
            float sampled = static_cast<float>(now);
            while (!queue.empty() && queue.top().due < sampled) {
                Item item = queue.top();
                queue.pop();
                item.callback(1);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * k);
}

}  // namespace

BENCHMARK(BM_TimerPostAndFire)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineFramesOfARound);
BENCHMARK(BM_PriorityQueuePostAndFire)->Arg(100)->Arg(1000)->Arg(10000);
// Posting and firing through the timer costs little more than a bare priority queue.
const bench_support::Aim kTimerAims[] = {
    {"BM_TimerPostAndFire/100", "BM_PriorityQueuePostAndFire/100", 1.5},
    {"BM_TimerPostAndFire/1000", "BM_PriorityQueuePostAndFire/1000", 1.5},
    {"BM_TimerPostAndFire/10000", "BM_PriorityQueuePostAndFire/10000", 1.5},
};
