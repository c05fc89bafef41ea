#include "framework/ui/vector/dormant/vector_data.h"

#include <algorithm>

namespace Velorn {

VectorData::VectorData(int vec) : m_VectorDimension(vec) {
    AllocateComponents();
}

VectorData::VectorData() : VectorData(2) {}

void VectorData::AllocateComponents() {
    // A negative dimension is treated as 0, since the cast to size_t would turn it into a huge
    // length.
    m_VectorRawData.assign(static_cast<size_t>(std::max(vectorDimension(), 0)), 0.0f);
}

VectorDataTester::VectorDataTester(std::string name_, float a, float b, float c) : name(std::move(name_)) {
    // The base constructor could only size for its own dimension of 2; without this second call,
    // index 2 below would lie outside the vector.
    AllocateComponents();
    m_VectorRawData[0] = a;
    m_VectorRawData[1] = b;
    m_VectorRawData[2] = c;
}

}  // namespace Velorn
