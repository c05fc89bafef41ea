// GuideInputHold: the guide commands' share of the panel manager's top hide mask. While any command
// holds it every open panel ignores input; the last holder to let go gives the input back, so that
// one command ending does not free the screen under another that still holds it.
#pragma once

namespace Velorn {

class GuideInputHold {
  public:
    // Each holds once until it releases; a second Hold or Release of the same holder does nothing.
    void Hold();
    void Release();
    bool held() const { return m_Held; }
    ~GuideInputHold() { Release(); }

    // How many holders there are now.
    static int holders();

  private:
    bool m_Held = false;
};

}  // namespace Velorn
