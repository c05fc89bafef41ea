#include "app/console_front_end.h"

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "app/command_script.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"

namespace app {

namespace {
// Frames a drag takes from press to release, so that handlers see it move.
constexpr int kDragSteps = 8;
}  // namespace

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& out, std::function<void()> frame, bool echo, bool prompt)
    : out_(out), frame_(std::move(frame)), echo_(echo), prompt_(prompt) {}

bool ConsoleFrontEnd::stopped() const {
    return quit_ || engine::Application::quitRequested();
}

void ConsoleFrontEnd::Start() {
    Frame();
    if (!printed_) Print();
}

void ConsoleFrontEnd::Print() {
    printed_ = true;
    out_ << (last_.text.empty() ? std::string("(nothing on screen)\n") : last_.text) << "\n";
    if (prompt_) out_ << "> ";
    out_.flush();
}

void ConsoleFrontEnd::Frame() {
    frame_();
    CanvasSnapshot now = CaptureCanvas();
    bool changed = now.text != last_.text;
    last_ = std::move(now);
    if (changed) Print();
}

void ConsoleFrontEnd::Tap(engine::Vector2 point) {
    engine::Input::SimulateTouchDown(0, point);
    Frame();
    engine::Input::SimulateTouchUp(0, point);
    Frame();
}

void ConsoleFrontEnd::Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::SimulateTouchDown(0, from);
    Frame();
    for (int i = 1; i <= kDragSteps && !stopped(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(kDragSteps);
        engine::Input::SimulateTouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frame();
    }
    engine::Input::SimulateTouchUp(0, to);
    Frame();
}

void ConsoleFrontEnd::Wait(float seconds) {
    double until = static_cast<double>(engine::Time::unscaledTime()) + seconds;
    while (static_cast<double>(engine::Time::unscaledTime()) < until - 1e-6 && !stopped())
        Frame();
}

bool ConsoleFrontEnd::Execute(const std::string& line) {
    if (stopped()) return false;
    std::string error;
    std::optional<Command> c = ParseCommand(line, error);
    if (c && c->kind == Command::Kind::None) return true;
    if (echo_) out_ << "> " << line << "\n";
    if (!c) {
        out_ << "? " << error << "\n" << CommandHelp();
        out_.flush();
        return true;
    }
    switch (c->kind) {
        case Command::Kind::Tap:
            if (c->index > static_cast<int>(last_.targets.size())) {
                out_ << "? there is no button " << c->index << "\n";
                out_.flush();
            } else {
                Tap(last_.targets[static_cast<size_t>(c->index - 1)].screenPoint);
            }
            break;
        case Command::Kind::TapAt:
            Tap({c->x1, c->y1});
            break;
        case Command::Kind::Drag:
            Drag({c->x1, c->y1}, {c->x2, c->y2});
            break;
        case Command::Kind::Back:
            engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
            Frame();
            Frame();
            break;
        case Command::Kind::Wait:
            Wait(c->seconds);
            break;
        case Command::Kind::Help:
            out_ << CommandHelp();
            out_.flush();
            break;
        case Command::Kind::Quit:
            quit_ = true;
            break;
        case Command::Kind::None:
            break;
    }
    return !stopped();
}

int RunScript(std::istream& in, std::ostream& out) {
    ConsoleFrontEnd fe(
        out, [] { engine::Engine::Step(1.0f / 60.0f); }, true, false);
    fe.Start();
    for (std::string line; !fe.stopped() && std::getline(in, line);)
        fe.Execute(line);
    return 0;
}

int RunConsole(std::istream& in, std::ostream& out, std::function<void()> frame) {
    // The terminal is read on a thread of its own, so that frames go on while nobody types. It may
    // still wait for a line when the program ends: it is left behind, holding its share of the queue.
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
    ConsoleFrontEnd fe(out, std::move(frame), false, true);
    out << CommandHelp() << "\n";
    fe.Start();
    while (!fe.stopped()) {
        std::string line;
        bool have = false;
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->lines.empty()) {
                line = shared->lines.front();
                shared->lines.pop_front();
                have = true;
            }
        }
        if (have)
            fe.Execute(line);
        else
            fe.Frame();
    }
    out << "\n";
    return 0;
}

}  // namespace app
