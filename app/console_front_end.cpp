#include "app/console_front_end.h"

#include <algorithm>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "app/boot.h"
#include "app/command_script.h"
#include "app/countdown_tick.h"
#include "app/quit_signals.h"
#include "app/tap_probe.h"
#include "app/wood_board_view.h"
#include "app/world_view.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "framework/core/format/string_format.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace app {

namespace {
// Frames a drag takes from each of its points to the next, so that handlers see it move.
constexpr int kDragSteps = 8;
// Frames an opened panel gets to appear before the view is printed.
constexpr float kOpenSettleSeconds = 0.5f;

// The whole view, top first: what a guide waits for, the canvases, then the worlds under them (the
// small games', then the wooden-block board).
CanvasSnapshot CaptureView() {
    CanvasSnapshot view = CaptureCanvas();
    view.text += WorldText(view.opaque);
    AddWoodBoard(view);
    std::string guide;
    for (const std::string& line : view.guide)
        guide += line + "\n";
    view.text.insert(0, guide);
    return view;
}
}  // namespace

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& out, std::function<void()> frame, bool echo, bool prompt,
                                 Screenshots shots)
    : out_(out),
      frame_(std::move(frame)),
      echo_(echo),
      prompt_(prompt),
      urlsSaid_(engine::Application::openedURLs().size()),
      shots_(std::move(shots)) {}

bool ConsoleFrontEnd::stopped() const {
    // A quit signal ends the front end where a `quit` would.
    return quit_ || engine::Application::quitRequested() || QuitSignals::Received();
}

void ConsoleFrontEnd::Start() {
    Step();
    if (!shown_) Print();
    if (!Shoot("start").empty() && prompt_) Prompt();
}

std::string ConsoleFrontEnd::Shoot(const std::string& what) {
    std::optional<std::string> error = shots_.TakeNumbered(what);
    if (!error) return {};
    Say("? " + *error + "\n");
    return *error;
}

void ConsoleFrontEnd::Print() {
    shown_ = last_.text;
    Say((last_.text.empty() ? std::string("(nothing on screen)\n") : last_.text) + "\n");
    if (prompt_) Prompt();
}

void ConsoleFrontEnd::Prompt() {
    out_ << "> ";
    atPrompt_ = true;
    out_.flush();
}

void ConsoleFrontEnd::Say(const std::string& text) {
    out_ << text;
    atPrompt_ = false;
    out_.flush();
}

void ConsoleFrontEnd::Frame() {
    Step(true);
}

void ConsoleFrontEnd::Step(bool idle) {
    frame_();
    // The device would leave the game for its browser or store here; the console says where to.
    const std::vector<std::string>& urls = engine::Application::openedURLs();
    bool said = false;
    for (urlsSaid_ = std::min(urlsSaid_, urls.size()); urlsSaid_ < urls.size(); ++urlsSaid_) {
        Say("(opens " + urls[urlsSaid_] + ")\n");
        said = true;
    }
    CanvasSnapshot now = CaptureView();
    static const std::string kNothing;
    const bool unseen = now.text != (shown_ ? *shown_ : kNothing);
    // A clock ticking on a screen nobody acts on would bury the prompt; the next command, or any
    // other change, shows the screen as it is then.
    const bool quiet = idle && (now.text == last_.text || OnlyCountdownsTicked(last_.text, now.text));
    const bool changed = unseen && !quiet;
    last_ = std::move(now);
    if (changed)
        Print();
    else if (said && idle && prompt_)
        Prompt();
}

void ConsoleFrontEnd::Tap(engine::Vector2 point) {
    engine::Input::SimulateTouchDown(0, point);
    Step();
    engine::Input::SimulateTouchUp(0, point);
    Step();
}

void ConsoleFrontEnd::TapAt(engine::Vector2 point) {
    if (!ProbeTap(point).reachesSomething())
        Say("(a tap at " + Velorn::NumberText(point.x) + " " + Velorn::NumberText(point.y) +
            " reaches nothing)\n");
    Tap(point);
}

void ConsoleFrontEnd::Drag(const std::vector<engine::Vector2>& path) {
    engine::Input::SimulateTouchDown(0, path.front());
    Step();
    for (size_t k = 1; k < path.size(); ++k) {
        const engine::Vector2 from = path[k - 1], to = path[k];
        for (int i = 1; i <= kDragSteps && !stopped(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(kDragSteps);
            engine::Input::SimulateTouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Step();
        }
    }
    engine::Input::SimulateTouchUp(0, path.back());
    Step();
}

void ConsoleFrontEnd::Wait(float seconds) {
    double until = static_cast<double>(engine::Time::unscaledTime()) + seconds;
    while (static_cast<double>(engine::Time::unscaledTime()) < until - 1e-6 && !stopped())
        Step();
}

std::string ConsoleFrontEnd::Open(const std::string& panelName) {
    int uiID = Velorn::UIDataTable::PanelName2UIID(panelName);
    Velorn::UIMgr* mgr = Velorn::UIMgr::Existing();
    if (uiID < 0 || !mgr) return "there is no panel named " + panelName;
    mgr->OpenTopPanel(uiID);
    // The open hooks run at the next re-sort; the show animation takes a few frames more.
    Wait(kOpenSettleSeconds);
    return {};
}

std::optional<std::string> ConsoleFrontEnd::Execute(const std::string& line) {
    if (stopped()) return std::nullopt;
    // The person's Enter ended the prompt's line.
    atPrompt_ = false;
    std::string error;
    std::optional<Command> c = ParseCommand(line, error);
    bool blank = c && c->kind == Command::Kind::None;
    if (echo_ && !blank) Say("> " + line + "\n");
    if (c) error = Run(*c);
    if (!error.empty()) {
        Say("? " + error + "\n");
        if (!c) Say(CommandHelp());
    }
    bool changesNothing = !c || c->kind == Command::Kind::None || c->kind == Command::Kind::Help ||
                          c->kind == Command::Kind::Shot || c->kind == Command::Kind::Quit;
    if (!changesNothing && !stopped()) {
        std::string failed = Shoot(line);
        if (error.empty()) error = failed;
    }
    if (prompt_ && !atPrompt_ && !stopped()) Prompt();
    if (error.empty()) return std::nullopt;
    return error;
}

std::string ConsoleFrontEnd::Run(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Tap:
            if (c.index > static_cast<int>(last_.targets.size()))
                return "there is no button " + std::to_string(c.index);
            Tap(last_.targets[static_cast<size_t>(c.index - 1)].screenPoint);
            break;
        case Command::Kind::TapAt:
            TapAt(c.points.front());
            break;
        case Command::Kind::Drag:
            Drag(c.points);
            break;
        case Command::Kind::Back:
            engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
            Step();
            Step();
            break;
        case Command::Kind::Open:
            return Open(c.path);
        case Command::Kind::Wait:
            Wait(c.seconds);
            break;
        case Command::Kind::Help:
            Say(CommandHelp());
            break;
        case Command::Kind::Shot:
            return shots_.Take(c.path).value_or("");
        case Command::Kind::Quit:
            quit_ = true;
            break;
        case Command::Kind::None:
            break;
    }
    return {};
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& name,
              Screenshots shots) {
    ConsoleFrontEnd fe(
        out, [] { StepVirtualFrame(); }, true, false, std::move(shots));
    fe.Start();
    int status = 0;
    int number = 0;
    for (std::string line; !fe.stopped() && std::getline(in, line);) {
        ++number;
        if (std::optional<std::string> error = fe.Execute(line)) {
            err << "wendrix: " << name << ":" << number << ": " << *error << "\n";
            status = 1;
        }
    }
    return status;
}

namespace {

// The terminal is read on a thread of its own, so that frames go on while nobody types. It may
// still wait for a line when the program ends: it is left behind, holding its share of the queue.
void RunWithFramesWhileIdle(std::istream& in, ConsoleFrontEnd& fe) {
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> lines;
    };
    auto shared = std::make_shared<Lines>();
    std::thread reader([shared, &in] {
        for (std::string line; std::getline(in, line);) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(line);
        }
        std::lock_guard lock(shared->mutex);
        shared->lines.push_back("quit");
    });
    reader.detach();
    while (!fe.stopped()) {
        std::optional<std::string> line;
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->lines.empty()) {
                line = std::move(shared->lines.front());
                shared->lines.pop_front();
            }
        }
        if (line)
            fe.Execute(*line);
        else
            fe.Frame();
    }
}

}  // namespace

int RunConsole(std::istream& in, std::ostream& out, std::function<void()> frame, bool framesWhileIdle,
               Screenshots shots) {
    ConsoleFrontEnd fe(out, std::move(frame), false, true, std::move(shots));
    out << CommandHelp() << "\n";
    fe.Start();
    if (framesWhileIdle) {
        RunWithFramesWhileIdle(in, fe);
    } else {
        for (std::string line; !fe.stopped() && std::getline(in, line);)
            fe.Execute(line);
    }
    out << "\n";
    return 0;
}

}  // namespace app
