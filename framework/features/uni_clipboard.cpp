/*
 * Keeps the board in a resettable slot, which is why board() tests for an empty slot on every
 * call.
 */
#include "framework/features/uni_clipboard.h"

#include <memory>

#include "engine/core/resettable.h"

namespace Velorn {
namespace {
struct BoardTag {};
}  // namespace

IClipBoard* UniClipboard::board() {
    std::unique_ptr<IClipBoard>& board = engine::Resettable<BoardTag, std::unique_ptr<IClipBoard>>();
    if (!board) board = std::make_unique<AndroidClipBoard>();
    return board.get();
}

}  // namespace Velorn
