/*
 * Collects log lines through an engine listener and passes them on to a file and to an on-screen
 * list. Awake sets the paths and registers the listener, HandleLog sorts each line into the shared
 * lists, Update empties the file queue, and OnGUI reads the screen list without changing it. The
 * queue keeps what the file did not take, so a failed write is tried again on a later frame.
 */
#include "framework/application/dormant/debug_logger.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

bool DebugLogger::FileOutputAskedFor() {
    return DeploySettings::IsOn(DeploySettings::DebugLogFile);
}

void DebugLogger::Clear() {
    s_Lines.clear();
    s_WriteTxt.clear();
}

void DebugLogger::Awake() {
    // The local static runs its initializer once per process, so however many instances awake, the
    // shared lists get one clearing hook.
    static bool hooked = [] {
        engine::ResetHooks::AddPersistent([] { Clear(); });
        return true;
    }();
    (void)hooked;
    // The window keeps a margin of 20 on every side: a 1920 by 1080 screen gives a 1880 by 1040
    // window at (20, 20).
    windowRect = engine::Rect(20, 20, static_cast<float>(engine::Screen::width() - 40),
                              static_cast<float>(engine::Screen::height() - 40));
    InitDebuggerLog(m_DumpPath, m_Dump2File, m_Dump2Screen);
}

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_DumpPath = dumpPath.empty() ? engine::Application::persistentDataPath() : dumpPath;
    m_Outpath = m_DumpPath + "/outLog.txt";
    Log::i("日志记录文件：{0}", m_Outpath);
    if (m_Dump2File) {
        std::error_code ec;
        // The previous file is removed because writing only appends. The error_code overloads keep
        // a failed removal from throwing.
        if (std::filesystem::is_regular_file(m_Outpath, ec)) std::filesystem::remove(m_Outpath, ec);
    }
    // Id 0 means that no listener is registered. A second call may change the path and the flags
    // but adds no second listener, which would queue each line twice.
    if ((m_Dump2File || m_Dump2Screen) && m_ListenerId == 0) {
        m_MainThread = std::this_thread::get_id();
        engine::Ref<DebugLogger> self = this;
        m_ListenerId = engine::Debug::AddListener(
            [self, mainThread = m_MainThread](const std::string& message, const std::string& stack,
                                              engine::LogType type) {
                // Lines of other threads are not this component's: its lists belong to the main thread.
                if (std::this_thread::get_id() != mainThread) return;
                if (DebugLogger* logger = self.get()) logger->HandleLog(message, stack, type);
            });
    }
}

void DebugLogger::OnDestroy() {
    if (m_ListenerId != 0) engine::Debug::RemoveListener(m_ListenerId);
    m_ListenerId = 0;
}

void DebugLogger::HandleLog(const std::string& logString, const std::string& stackTrace,
                            engine::LogType type) {
    if (m_Dump2File) {
        if (s_WriteTxt.size() >= kMaxWaitingLines) s_WriteTxt.erase(s_WriteTxt.begin());
        s_WriteTxt.push_back(logString);
    }
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        std::string text = logString + ":" + stackTrace;
        // The search covers only the lines still held, so an error pushed out by newer ones can
        // appear again.
        if (std::find(s_Lines.begin(), s_Lines.end(), text) == s_Lines.end()) SaveLog({text});
    }
}

void DebugLogger::SaveLog(const engine::ObjectArray& objs) {
    std::string line;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (i > 0) line += ", ";
        line += ToText(FormatArg(objs[i]));
    }
    if (!engine::Application::isPlaying()) return;
    // Dropping the oldest line first keeps the list at 21 lines at most.
    if (s_Lines.size() >= kMaxScreenLines) s_Lines.erase(s_Lines.begin());
    s_Lines.push_back(std::move(line));
}

void DebugLogger::Update() {
    if (m_Dump2File && !s_WriteTxt.empty()) WriteWaitingLines();
}

void DebugLogger::WriteWaitingLines() {
    std::vector<std::string> waiting = s_WriteTxt;
    size_t written = 0;
    {
        std::ofstream file(m_Outpath, std::ios::app | std::ios::binary);
        for (const std::string& line : waiting) {
            // This test catches a file that did not open, and the one after the flush catches a
            // failed write. With three lines waiting and the second failing, written is 1 and two
            // lines stay queued.
            if (!file) break;
            file << line << '\n';
            file.flush();
            if (!file) break;
            ++written;
        }
    }
    // Lines logged meanwhile (the warning below) stay behind the written ones.
    s_WriteTxt.erase(s_WriteTxt.begin(), s_WriteTxt.begin() + static_cast<std::ptrdiff_t>(written));
    bool failed = written < waiting.size();
    // Only the change from working to failing is reported. The warning is itself a log line that
    // joins the queue, so one per frame would push the waiting lines out.
    if (failed && !m_WriteFailed) Log::w("DebugLogger: cannot write {0}; the lines wait", m_Outpath);
    m_WriteFailed = failed;
}

DebugLogger::GuiPass DebugLogger::OnGUI() const {
    GuiPass pass;
    if (openSwitch) pass.switchButton = engine::Rect(50, 50, 120, 40);
    if (!visible) return pass;
    pass.window = windowRect;
    for (size_t i = 0; i < s_Lines.size(); ++i) {
        // Only neighbours are compared: a, a, b, a is drawn as a, b, a.
        if (collapse && i > 0 && s_Lines[i] == s_Lines[i - 1]) continue;
        pass.lines.push_back(s_Lines[i]);
    }
    return pass;
}

void DebugLogger::OnWindowDragged(engine::Vector2 delta) {
    windowRect.x += delta.x;
    windowRect.y += delta.y;
}

void DebugLogger::DumpStack() {
    std::vector<Helper::StackFrame> stack = Helper::GetStackFrames();
    std::string text;
    // Frame 0 is skipped and the limit of 6 is exclusive, which leaves frames 1 to 5.
    for (size_t i = 1; i < static_cast<size_t>(MAX_DUMP_STACK_LINE) && i < stack.size(); ++i) {
        const Helper::StackFrame& frame = stack[i];
        // Cuts the parameter list, as the format adds its own "()". A name without a parenthesis
        // stays whole, since find then gives npos.
        std::string method = frame.functionName.substr(0, frame.functionName.find('('));
        text += Format("{0}: {1}() :[{2}]\n", std::filesystem::path(frame.fileName).filename().string(),
                       method, frame.line);
    }
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w("{0}", text);
    Log::w("**********  END STACK **********");
}

}  // namespace Velorn
