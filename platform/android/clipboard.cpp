/*
 * Holds the clipboard text in resettable state, with a switchable failure that setText and getText
 * check first.
 */
#include "platform/android/clipboard.h"

#include <stdexcept>

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    std::string text;
    int setCount = 0;
    std::optional<std::string> failure;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

void ThrowIfFailing() {
    // An empty message still counts as a failure; SetFailure with nullopt ends it.
    if (S().failure) throw std::runtime_error(*S().failure);
}

}  // namespace

void Clipboard::setText(const std::string& text) {
    // Checked before any change, so a failed set leaves text and count as they were.
    ThrowIfFailing();
    S().text = text;
    ++S().setCount;
}

std::string Clipboard::getText() {
    ThrowIfFailing();
    return S().text;
}

int Clipboard::setCount() {
    return S().setCount;
}

void Clipboard::SetFailure(std::optional<std::string> message) {
    S().failure = std::move(message);
}

}  // namespace platform
