// NumberUpdateAnim: a label that counts to a big integer over a duration, a step each frame, and
// lands on the target when the duration is over. A target set while counting replaces only where
// it lands, not the pace.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/core/dormant/numbers/big_integer.h"

namespace Velorn {

class NumberUpdateAnim : public engine::Component {
  public:
    // The label; when empty, the text on the same object.
    engine::Ref<engine::Text> m_ShowNumberLabel;

    void InitLabel(const BigInteger& number, const std::string& unit);
    void SetTargetValue(const BigInteger& num, float dur);
    const BigInteger& number() const { return m_Number; }
    bool isChanging() const { return m_IsChange; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Show();

    BigInteger m_Number;
    BigInteger m_TargetNumber;
    BigInteger m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    int m_StepCount = 0;
    std::string m_Unit;
};

}  // namespace Velorn
