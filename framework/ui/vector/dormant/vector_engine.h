// VectorEngine: a weighted nearest-match search over source vectors. A query scores every source
// against a target (each dimension's squared difference times its weight), stores the score on the
// source and leaves the sources sorted by it, closest first. The engine shares its sources with
// whoever added them.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/ui/vector/dormant/vector_data.h"

namespace Velorn {

class VectorEngine {
  public:
    using DataPtr = std::shared_ptr<VectorData>;

    // No weights: every dimension weighs 1.
    VectorEngine(int dimension, std::optional<std::vector<float>> weight = std::nullopt);

    void SetDiamensionWeight(std::vector<float> weight);
    void AddSourceData(DataPtr data);
    void AddSourceData(const std::vector<DataPtr>& data);

    // The closest source (sorting the sources), or nullptr when there is none.
    DataPtr Query(const VectorData& target);
    // Scores and sorts the sources.
    void SortData(const VectorData& target);
    // The source at `index` in the current order, or nullptr.
    DataPtr GetData(int index) const;
    int count() const { return static_cast<int>(m_SourceDataList.size()); }
    int dimension() const { return m_Dimension; }

    // The weighted squared distance over the target's dimensions. Sources and weights must have at
    // least as many components (std::out_of_range otherwise).
    float SqrMagnitude(const VectorData& target, const VectorData& source);
    // Scores by the ratio target / source per dimension, for callers that prefer a match slightly
    // above the source. A source component of 0 has no ratio: that dimension adds nothing.
    float SqrMagnitude2(const VectorData& target, const VectorData& source);
    static float CalculateSingleAxis(float target, float source);

  private:
    std::vector<DataPtr> m_SourceDataList;
    int m_Dimension;
    std::vector<float> m_DiamensionWeight;
    float m_CalculateTemp = 0;
};

}  // namespace Velorn
