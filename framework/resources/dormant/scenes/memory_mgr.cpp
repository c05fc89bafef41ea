/*
 * Compares the profiler's figures with the limits in megabytes and formats the same kind of
 * figures for the overlay. MonitorMemorySize keeps its state in static flags, so a warning is not
 * repeated on each call; OnGUI only draws what CounterLines returns.
 */
#include "framework/resources/dormant/scenes/memory_mgr.h"

#include "engine/core/debug_log.h"
#include "engine/core/profiler.h"
#include "engine/core/reset_hooks.h"
#include "engine/ui/gui.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"

namespace Velorn {

MemoryMgr::MemoryMgr() {
    // The flags are static and outlive an instance, so a reset hook clears them. The static local
    // registers that hook once, however many instances are constructed.
    static bool hooked = [] {
        engine::ResetHooks::AddPersistent(
            [] { s_isFreeMemory = s_isFreeMemory2 = s_isFreeHeapMemory = s_isFreeHeapMemory2 = false; });
        return true;
    }();
    (void)hooked;
}

void MemoryMgr::Init() {
    Log::i("InitMrmoryMgr");
}

float MemoryMgr::ByteToM(int64_t byteCount) {
    // Divides by 1024 * 1024 in double, as a float cannot hold large byte counts exactly;
    // 178257920 bytes give 170.
    return static_cast<float>(static_cast<double>(byteCount) / 1048576.0);
}

void MemoryMgr::MonitorMemorySize() {
    using engine::Profiler;
    if (ByteToM(Profiler::GetTotalReservedMemoryLong()) > 0.7f * static_cast<float>(m_MaxMemoryUse)) {
        s_isFreeMemory = true;
        if (ByteToM(Profiler::GetMonoHeapSizeLong()) > static_cast<float>(m_MaxMemoryUse)) {
            if (!s_isFreeMemory2) {
                s_isFreeMemory2 = true;
                engine::Debug::LogError(Format("总内存超标告警 ！当前总内存使用量： {0}M",
                                               ByteToM(Profiler::GetTotalAllocatedMemoryLong())));
            }
        } else {
            s_isFreeMemory2 = false;
        }
    } else {
        s_isFreeMemory = false;
    }
    float heapUsed = ByteToM(Profiler::GetMonoUsedSizeLong());
    // With the limit of 50 the first flag rises above 35. A use of 40 sets it silently, 55 also
    // logs the warning, and 52 on the next call logs nothing because s_isFreeHeapMemory2 is set. A
    // fall to 45 clears that flag, so another rise above 50 warns again.
    if (heapUsed > 0.7f * static_cast<float>(m_MaxHeapMemoryUse)) {
        s_isFreeHeapMemory = true;
        if (heapUsed > static_cast<float>(m_MaxHeapMemoryUse)) {
            if (!s_isFreeHeapMemory2) {
                s_isFreeHeapMemory2 = true;
                engine::Debug::LogError(Format("堆内存超标告警 ！当前堆内存使用量： {0}M", heapUsed));
            }
        } else {
            s_isFreeHeapMemory2 = false;
        }
    } else {
        s_isFreeHeapMemory = false;
    }
}

std::vector<std::string> MemoryMgr::CounterLines() const {
    using engine::Profiler;
    // May be null, in which case the resource count is shown as 0.
    ResMgr* resMgr = ResMgr::TryS();
    return {
        Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(Profiler::GetTotalReservedMemoryLong()),
               ByteToM(Profiler::GetTotalAllocatedMemoryLong())),
        Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(Profiler::GetMonoHeapSizeLong()),
               ByteToM(Profiler::GetMonoUsedSizeLong())),
        Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(),
               resMgr ? resMgr->totalResCount() : 0, AssetBundleRes::s_ActiveCount),
    };
}

void MemoryMgr::OnGUI() {
    if (!m_DisplayOnGUI) return;
    constexpr float kLineHeight = 30;
    std::vector<std::string> lines = CounterLines();
    // Rows start at y 10, 40 and 70 and are 25 high, which leaves a gap of 5 between them.
    for (size_t i = 0; i < lines.size(); ++i)
        engine::GUI::TextField(
            engine::Rect(10, 10 + kLineHeight * static_cast<float>(i), 400, kLineHeight - 5), lines[i]);
}

}  // namespace Velorn
