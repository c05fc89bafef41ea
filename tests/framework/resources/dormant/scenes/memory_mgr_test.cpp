/*
 * Feeds made-up profiler counters to the memory watcher and checks what it logs, which flags it
 * holds and what it draws. The warning and overlay tests set the counters first, then call the
 * manager's method by hand and read the outcome from the captured log, the static flags or the
 * GUI's list of fields. The flags outlive a single check, so the crossing test is one sequence in
 * which a step starts from the flags the step before it left.
 */
#include "framework/resources/dormant/scenes/memory_mgr.h"

#include "engine/core/profiler.h"
#include "engine/ui/gui.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

constexpr int64_t MiB = 1 << 20;

class MemoryMgrTest : public testing_support::WorldTest {
  protected:
    static void Counters(int64_t reservedMiB, int64_t allocatedMiB, int64_t heapMiB, int64_t heapUsedMiB) {
        // The order is reserved, allocated, heap size, used heap, in bytes; callers pass whole
        // MiB.
        engine::Profiler::SetCounters(engine::Profiler::Counters{reservedMiB * MiB, allocatedMiB * MiB,
                                                                 heapMiB * MiB, heapUsedMiB * MiB});
    }
    size_t Warnings(const std::string& text) { return log().Count(text); }
    static constexpr const char* kTotal = "总内存超标告警 ！当前总内存使用量： ";
    static constexpr const char* kHeap = "堆内存超标告警 ！当前堆内存使用量： ";
};

}  // namespace

TEST_F(MemoryMgrTest, StartsWithTheLimitsOfTheRecord) {
    MemoryMgr* mgr = MemoryMgr::S();
    EXPECT_EQ(mgr->gameObject()->name(), "MemoryMgr");
    EXPECT_EQ(mgr->m_MaxMemoryUse, 170);
    EXPECT_EQ(mgr->m_MaxHeapMemoryUse, 50);
    EXPECT_TRUE(mgr->m_DisplayOnGUI);
    mgr->Init();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "InitMrmoryMgr"));
    // 3 * MiB / 2 is 1572864 bytes, so the result must keep its fraction.
    EXPECT_FLOAT_EQ(MemoryMgr::ByteToM(3 * MiB / 2), 1.5f);
}

// A warning comes once per crossing: again only after its flag was cleared by a check below the
// limit.
TEST_F(MemoryMgrTest, EachWarningIsLoggedOncePerCrossing) {
    MemoryMgr* mgr = MemoryMgr::S();
    // The used heap of 51 is one above its limit of 50, the smallest whole step that crosses it.
    Counters(120, 99, 180, 51);
    for (int frame = 0; frame < 5; ++frame)
        mgr->MonitorMemorySize();
    EXPECT_EQ(Warnings(kTotal), 1u);
    EXPECT_EQ(Warnings(kHeap), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string(kTotal) + "99M"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string(kHeap) + "51M"));
    EXPECT_TRUE(MemoryMgr::s_isFreeMemory && MemoryMgr::s_isFreeMemory2);
    EXPECT_TRUE(MemoryMgr::s_isFreeHeapMemory && MemoryMgr::s_isFreeHeapMemory2);

    // Above 70 % but not over the limits: the warnings may come again, the 70 % flags stay.
    Counters(120, 99, 170, 50);
    mgr->MonitorMemorySize();
    EXPECT_TRUE(MemoryMgr::s_isFreeMemory && !MemoryMgr::s_isFreeMemory2);
    EXPECT_TRUE(MemoryMgr::s_isFreeHeapMemory && !MemoryMgr::s_isFreeHeapMemory2);
    // The check just before cleared the warned flags, so the same numbers as at the start log a
    // second time.
    Counters(120, 99, 180, 51);
    mgr->MonitorMemorySize();
    EXPECT_EQ(Warnings(kTotal), 2u);
    EXPECT_EQ(Warnings(kHeap), 2u);

    // Below 70 %: those flags clear, the warned ones stay as they were.
    Counters(119, 10, 180, 35);
    // 35 is exactly 70 % of 50, so the heap flag clears at the mark itself, not just under it.
    mgr->MonitorMemorySize();
    EXPECT_FALSE(MemoryMgr::s_isFreeMemory);
    EXPECT_TRUE(MemoryMgr::s_isFreeMemory2);
    EXPECT_FALSE(MemoryMgr::s_isFreeHeapMemory);
    EXPECT_TRUE(MemoryMgr::s_isFreeHeapMemory2);
}

TEST_F(MemoryMgrTest, TheOverlayShowsThreeCounterLinesUnlessTurnedOff) {
    MemoryMgr* mgr = MemoryMgr::S();
    Counters(100, 48, 64, 24);
    engine::GUI::BeginPass();
    mgr->OnGUI();
    ASSERT_EQ(engine::GUI::fields().size(), 3u);
    EXPECT_EQ(engine::GUI::fields()[0].text, "Reserved：100M, TotalAllocated:48M");
    EXPECT_EQ(engine::GUI::fields()[1].text, "Heap：64M, HeadUsed:24M");
    // Just the start is compared; the rest of this line is not fixed by the test.
    EXPECT_EQ(engine::GUI::fields()[2].text.rfind("ResLoader:", 0), 0u);
    EXPECT_LT(engine::GUI::fields()[0].position.y, engine::GUI::fields()[1].position.y);
    // The second line may end exactly where the third begins; the small margin absorbs float
    // rounding.
    EXPECT_LT(engine::GUI::fields()[1].position.yMax(), engine::GUI::fields()[2].position.y + 1e-3f);

    // Set directly because Counters() takes whole MiB, and the fractions 1.5 and 0.25 are wanted
    // here.
    engine::Profiler::SetCounters(engine::Profiler::Counters{3 * MiB / 2, MiB / 4, 0, 0});
    EXPECT_EQ(mgr->CounterLines()[0], "Reserved：1.5M, TotalAllocated:0.25M");

    mgr->m_DisplayOnGUI = false;
    engine::GUI::BeginPass();
    mgr->OnGUI();
    EXPECT_TRUE(engine::GUI::fields().empty());
}
