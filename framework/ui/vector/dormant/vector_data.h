// VectorData: a fixed-length vector of floats that a VectorEngine compares, with the score of the
// last query it took part in. Subclasses may fix their own dimension and bend their scores.
// VectorDataTester: a named three-component vector for the engine's test component.
#pragma once
#include <string>
#include <vector>

namespace Velorn {

class VectorData {
  public:
    explicit VectorData(int vec);
    VectorData();
    virtual ~VectorData() = default;

    virtual int vectorDimension() const { return m_VectorDimension; }
    // What a score becomes when it is stored.
    virtual float AdjustValue(float value) const { return value; }

    float vectorScore() const { return m_VectorScore; }
    void vectorScore(float value) { m_VectorScore = AdjustValue(value); }

    // Component i; an index outside the components throws std::out_of_range.
    float& operator[](int i) { return m_VectorRawData.at(static_cast<size_t>(i)); }
    float operator[](int i) const { return m_VectorRawData.at(static_cast<size_t>(i)); }
    std::vector<float>& vectorRawData() { return m_VectorRawData; }
    const std::vector<float>& vectorRawData() const { return m_VectorRawData; }

  protected:
    friend class VectorEngine;

    // Makes the components `vectorDimension()` zeros. The base constructor cannot reach a
    // subclass's dimension, so a subclass that fixes its own calls this in its constructor.
    void AllocateComponents();

    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
    int m_VectorDimension;
};

class VectorDataTester : public VectorData {
  public:
    VectorDataTester(std::string name, float a, float b, float c);

    int vectorDimension() const override { return 3; }

    std::string name;
};

}  // namespace Velorn
