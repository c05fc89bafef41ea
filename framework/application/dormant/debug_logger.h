// DebugLogger: a diagnostic component a developer places in a scene. It shows error lines in an
// on-screen window and, when asked for (the setting DeploySettings::DebugLogFile, or m_Dump2File
// set by the scene), copies every main-thread log line into "<folder>/outLog.txt", appending the
// waiting lines once per frame. Lines that cannot be written wait, but never more than
// kMaxWaitingLines: the oldest go first. The engine stand-in has no immediate-mode GUI, so the
// window is a model: OnGUI answers what a pass draws, and the On...Pressed calls are its buttons.
// Main thread only; its line lists are shared by every instance.
#pragma once
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/debug_log.h"
#include "engine/core/math.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

struct GuiLabel {
    std::string text;
    std::string tooltip;
};

class DebugLogger : public TMonoSingleton<DebugLogger> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/DebugLogger";
    static constexpr int MAX_DUMP_STACK_LINE = 6;
    static constexpr size_t kMaxScreenLines = 21;
    static constexpr size_t kMaxWaitingLines = 1000;
    static constexpr int kWindowId = 666;

    // Settings, read when the component is made (a scene's builder sets them first).
    std::string m_DumpPath;
    bool m_Dump2Screen = true;
    bool m_Dump2File = FileOutputAskedFor();
    bool openSwitch = false;

    engine::Rect windowRect;
    engine::Rect titleBarRect{0, 0, 10000, 20};
    bool visible = false;
    bool collapse = false;
    GuiLabel clearLabel{"清空", "清空控制台内容"};
    GuiLabel hiddenLabel{"合并信息", "隐藏重复信息"};
    engine::Vector2 scrollPosition;

    // What one GUI pass draws: the on/off button ("开关") and the window ("Logger") with its lines,
    // drawn in red, a line equal to the one before it left out while collapse is on.
    struct GuiPass {
        std::optional<engine::Rect> switchButton;
        std::optional<engine::Rect> window;
        std::vector<std::string> lines;
    };
    GuiPass OnGUI() const;
    void OnSwitchPressed() { visible = !visible; }
    void OnClearPressed() { s_Lines.clear(); }
    // Dragging the window by its title bar.
    void OnWindowDragged(engine::Vector2 delta);

    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    // One on-screen line: the objects' texts joined with ", ".
    static void SaveLog(const engine::ObjectArray& objs);
    // The caller's stack (up to five frames) as three warnings.
    static void DumpStack();

    const std::string& outPath() const { return m_Outpath; }
    static const std::vector<std::string>& lines() { return s_Lines; }
    static const std::vector<std::string>& waitingLines() { return s_WriteTxt; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static bool FileOutputAskedFor();
    static void Clear();
    void WriteWaitingLines();

    std::string m_Outpath;
    int m_ListenerId = 0;
    std::thread::id m_MainThread;
    bool m_WriteFailed = false;
    static inline std::vector<std::string> s_Lines;
    static inline std::vector<std::string> s_WriteTxt;
};

}  // namespace Velorn
