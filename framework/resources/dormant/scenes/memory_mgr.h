// MemoryMgr: shows the engine's memory and resource counters in the immediate-mode overlay and
// warns once per crossing when memory use passes its limit (MonitorMemorySize; nothing runs it per
// frame). A component singleton under "[App]/MemoryMgr"; main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class MemoryMgr : public TMonoSingleton<MemoryMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[App]/MemoryMgr";

    MemoryMgr();
    void OnSingletonInit() override {}

    void Init();
    static float ByteToM(int64_t byteCount);
    void MonitorMemorySize();
    // One GUI pass: the three counter lines, when m_DisplayOnGUI is set.
    void OnGUI();
    std::vector<std::string> CounterLines() const;

    // Limits in megabytes.
    int m_MaxMemoryUse = 170;
    int m_MaxHeapMemoryUse = 50;
    bool m_DisplayOnGUI = true;
    // Total memory above 70 % of its limit, and its warning issued; the same for the heap.
    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory = false;
    static inline bool s_isFreeHeapMemory2 = false;
};

}  // namespace Velorn
