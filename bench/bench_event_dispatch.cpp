// EventSystem::Send to N listeners (each a member function of its own object) against a loop of
// direct std::function calls over the same N.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/ratio_report.h"
#include "engine/core/delegate.h"
#include "framework/core/events/event_system.h"

namespace {

struct Listener {
    int64_t sum = 0;
    void OnEvent(int key, const engine::ObjectArray& param) {
        sum += key + static_cast<int64_t>(param.size());
    }
};

// Keeps the listeners' work observable and counts one item per call.
void Finish(benchmark::State& state, const std::vector<Listener>& listeners) {
    int64_t total = 0;
    for (auto& l : listeners)
        total += l.sum;
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(listeners.size()));
}

void BM_EventSystemSend(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Velorn::EventSystem bus;
    std::vector<Listener> listeners(static_cast<size_t>(n));
    for (auto& l : listeners)
        bus.Register(1, engine::Bind(&l, &Listener::OnEvent));
    for (auto _ : state) {
        bus.Send(1);
        benchmark::ClobberMemory();
    }
    Finish(state, listeners);
}

void BM_DirectFunctionCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(static_cast<size_t>(n));
    std::vector<std::function<void(int, const engine::ObjectArray&)>> calls;
    for (auto& l : listeners)
        calls.emplace_back([&l](int key, const engine::ObjectArray& p) { l.OnEvent(key, p); });
    const engine::ObjectArray& empty = Velorn::EventSystem::s_EmptyParam();
    for (auto _ : state) {
        for (auto& f : calls)
            f(1, empty);
        benchmark::ClobberMemory();
    }
    Finish(state, listeners);
}

}  // namespace

BENCHMARK(BM_EventSystemSend)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectFunctionCalls)->Arg(1)->Arg(10)->Arg(100);
// A send costs at most twice the direct calls, whatever the number of listeners.
const bench_support::Aim kSendAims[] = {
    {"BM_EventSystemSend/1", "BM_DirectFunctionCalls/1", 2},
    {"BM_EventSystemSend/10", "BM_DirectFunctionCalls/10", 2},
    {"BM_EventSystemSend/100", "BM_DirectFunctionCalls/100", 2},
};
