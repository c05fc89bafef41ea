// The clipboard implementations behind UniClipboard. AndroidClipBoard (the one in use) reaches the
// device's clipboard helper and confirms a copy to the player with a floating message, once the
// copy went through; EditorClipBoard is the desktop one and logs what it copied. Main thread only.
#pragma once
#include <functional>
#include <string>

namespace Velorn {

class IClipBoard {
  public:
    virtual ~IClipBoard() = default;
    virtual void SetText(const std::string& str) = 0;
    virtual std::string GetText() = 0;
};

class AndroidClipBoard : public IClipBoard {
  public:
    static constexpr const char* kCopiedChinese = "已复制";
    static constexpr const char* kCopiedOther = "Copy success";
    using ShowMsg = std::function<void(const std::string& text)>;

    // Puts str on the clipboard, then shows "已复制" when the current language is simplified
    // Chinese, "Copy success" otherwise. A failure of the device's side reaches the caller and
    // shows nothing.
    void SetText(const std::string& str) override;
    std::string GetText() override;

    // Where the confirmation is shown (the toast panel's ShowMsg); none set: it is not shown.
    // A test reset clears it.
    static void SetShowMsg(ShowMsg showMsg);
};

class EditorClipBoard : public IClipBoard {
  public:
    // Logs "Copied: " and the text to the engine console, then puts it on the clipboard.
    void SetText(const std::string& str) override;
    std::string GetText() override;
};

}  // namespace Velorn
