#include "framework/core/dormant/time/timer_test_component.h"

#include "engine/core/date_time.h"
#include "framework/core/log/log.h"

namespace Velorn {

void TimerTest::Start() {
    Log::i(engine::WallClock::Now());
}

void TimerTest::TickTick(int tick) {
    Log::i("TickTick:{0}", engine::WallClock::Now());
}

void TimerTest::DateTimeTick(int tick) {
    Log::i("DateTimeTick:{0}", tick);
}

void TimerTest::ScaleTickTick(int tick) {
    Log::i("ScaleTickTick:{0}", tick);
}

}  // namespace Velorn
