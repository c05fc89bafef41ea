/*
 * Awake fills a three-dimensional engine with fifteen named points, and OnValidate sorts them
 * against m_TargetValue and logs the first three names. A target of (3, 0, 0) logs X3 at distance
 * 0, then X2 and X4, which tie at 1 and may come in either order.
 */
#include "framework/ui/vector/dormant/vector_engine_tester.h"

#include <string>

#include "framework/core/log/log.h"

namespace Velorn {

void VectorEngineTester::Awake() {
    m_Engine = std::make_unique<VectorEngine>(3);
    for (int k = 1; k <= 5; ++k)
        m_Engine->AddSourceData(
            std::make_shared<VectorDataTester>("X" + std::to_string(k), static_cast<float>(k), 0.0f, 0.0f));
    for (int k = 1; k <= 5; ++k)
        m_Engine->AddSourceData(
            std::make_shared<VectorDataTester>("Y" + std::to_string(k), 0.0f, static_cast<float>(k), 0.0f));
    for (int k = 1; k <= 5; ++k) {
        auto f = static_cast<float>(k);
        std::string name = "X" + std::to_string(k) + "Y" + std::to_string(k);
        m_Engine->AddSourceData(std::make_shared<VectorDataTester>(name, f, f, 0.0f));
    }
}

void VectorEngineTester::OnValidate() {
    // Before Awake there is no engine, so m_Debug stays set and a later validation serves the
    // request.
    if (!m_Debug || !m_Engine) return;
    // Cleared before the work, so one tick of the box gives one log and later edits stay quiet
    // until it is ticked again.
    m_Debug = false;
    m_Engine->SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    Log::i("Result:");
    for (int i = 0; i < 3; ++i) {
        auto found = std::dynamic_pointer_cast<VectorDataTester>(m_Engine->GetData(i));
        if (found) Log::i(found->name);
    }
}

}  // namespace Velorn
