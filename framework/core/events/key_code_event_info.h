// KeyCodeEventInfo: the payload of the BackKeyDown event (element 0, as a
// std::shared_ptr<KeyCodeEventInfo>); a listener that handles the press marks it as taken. The
// back-key tracker owns one and re-uses it for every press.
#pragma once

namespace Velorn {

class KeyCodeEventInfo {
  public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

  private:
    bool m_IsProcess = false;
};

}  // namespace Velorn
