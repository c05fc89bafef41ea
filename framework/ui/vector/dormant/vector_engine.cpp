/*
 * Ranks shared sources by their score against a target. Query runs SortData, which scores each
 * source through SqrMagnitude and AdjustValue and then reorders the list in place; GetData reads
 * that order. SqrMagnitude2 and CalculateSingleAxis are ratio-based scores that the sorting does
 * not use. Scores live on the sources themselves, so a source shared by two engines carries the
 * score of whichever sorted last.
 */
#include "framework/ui/vector/dormant/vector_engine.h"

#include <algorithm>
#include <cmath>

namespace Velorn {

VectorEngine::VectorEngine(int dimension, std::optional<std::vector<float>> weight) : m_Dimension(dimension) {
    // A given weight list is taken as it is, without comparing its length to the dimension; a list
    // too short for a target throws when SqrMagnitude reads past it.
    m_DiamensionWeight =
        weight ? std::move(*weight) : std::vector<float>(static_cast<size_t>(std::max(dimension, 0)), 1.0f);
}

void VectorEngine::SetDiamensionWeight(std::vector<float> weight) {
    m_DiamensionWeight = std::move(weight);
}

// The pointer must not be null, because SortData dereferences every entry.
void VectorEngine::AddSourceData(DataPtr data) {
    m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(const std::vector<DataPtr>& data) {
    m_SourceDataList.insert(m_SourceDataList.end(), data.begin(), data.end());
}

VectorEngine::DataPtr VectorEngine::Query(const VectorData& target) {
    if (m_SourceDataList.empty()) return nullptr;
    SortData(target);
    return m_SourceDataList.front();
}

// Any index passed to GetData refers to the order left by the latest call. Sources with equal
// scores come out in no fixed order, since std::sort is not stable.
void VectorEngine::SortData(const VectorData& target) {
    for (size_t i = m_SourceDataList.size(); i-- > 0;) {
        VectorData& source = *m_SourceDataList[i];
        // Sorting uses the adjusted score, so a subclass can move its source forward or back by
        // overriding AdjustValue.
        source.m_VectorScore = source.AdjustValue(SqrMagnitude(target, source));
    }
    // A NaN score (from NaN components) sorts last: std::sort needs an order that NaN would break.
    std::sort(m_SourceDataList.begin(), m_SourceDataList.end(), [](const DataPtr& a, const DataPtr& b) {
        float x = a->vectorScore(), y = b->vectorScore();
        bool xn = std::isnan(x), yn = std::isnan(y);
        if (xn || yn) return !xn && yn;
        return x < y;
    });
}

VectorEngine::DataPtr VectorEngine::GetData(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_SourceDataList[static_cast<size_t>(index)];
}

// With weights of 1, target (2, 1, 0) against source (2, 0, 0) scores 1; a weight of 4 on the
// second dimension makes it 4.
float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) {
    float sum = 0;
    for (int i = 0; i < target.vectorDimension(); ++i) {
        // The scratch value is a member, so one engine must not score on two threads at once.
        m_CalculateTemp = target[i] - source[i];
        sum += m_CalculateTemp * m_CalculateTemp * m_DiamensionWeight.at(static_cast<size_t>(i));
    }
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) {
    float sum = 0;
    for (int i = 0; i < target.vectorDimension(); ++i) {
        if (source[i] == 0) continue;
        float r = target[i] / source[i];
        // A ratio below 0.8 skips the whole dimension, its squared difference included. A target
        // of 11 against a source of 10 has ratio 1.1 and adds about 200, plus the weighted square
        // of 1.
        if (r < 0.8f) continue;
        if (r < 1.0f)
            sum += r * 100;
        else if (r < 1.2f)
            sum += (r - 1) * 1000 + 100;
        else
            sum += (r - 1.5f) * -50 + 200;
        m_CalculateTemp = target[i] - source[i];
        sum += m_CalculateTemp * m_CalculateTemp * m_DiamensionWeight.at(static_cast<size_t>(i));
    }
    return sum;
}

// Follows the same steps as SqrMagnitude2 up to a ratio of 1.2, without weight or squared
// difference: a target of 9 against a source of 10 gives about 90, and 11 gives about 200.
float VectorEngine::CalculateSingleAxis(float target, float source) {
    if (source == 0) return 0;
    float r = target / source;
    if (r < 0.8f) return 0;
    if (r < 1.0f) return r * 100;
    if (r < 1.2f) return (r - 1) * 1000 + 100;
    if (r < 2.0f) return (r - 1.2f) * -1000 + 300;
    return 100;
}

}  // namespace Velorn
