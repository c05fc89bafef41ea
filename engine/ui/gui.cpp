/*
 * Keeps the overlay's fields in one list shared by all callers: a pass empties it, draw calls
 * append to it in call order, and readers get the list itself, not a copy.
 */
#include "engine/ui/gui.h"

#include "engine/core/reset_hooks.h"

namespace engine {
namespace {

std::vector<GUI::Field>& Fields() {
    static auto* fields = [] {
        auto* f = new std::vector<GUI::Field>();
        // Runs inside the static initializer, so the hook is registered once.
        ResetHooks::AddPersistent([f] { f->clear(); });
        return f;
    }();
    return *fields;
}

}  // namespace

void GUI::BeginPass() {
    Fields().clear();
}

void GUI::TextField(const Rect& position, const std::string& text) {
    Fields().push_back({position, text, {}});
}

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    Fields().push_back({position, text, style});
}

const std::vector<GUI::Field>& GUI::fields() {
    return Fields();
}

}  // namespace engine
