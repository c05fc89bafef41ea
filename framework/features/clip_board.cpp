/*
 * Passes text to and from the platform clipboard and, after a device copy, hands a confirmation
 * text to one shared callback. That callback lives in a resettable slot behind TheShowMsg, which
 * SetShowMsg fills and AndroidClipBoard::SetText looks up afresh on each copy.
 */
#include "framework/features/clip_board.h"

#include "engine/core/debug_log.h"
#include "engine/core/resettable.h"
#include "engine/io/application.h"
#include "framework/tables/i18_mgr.h"
#include "platform/android/clipboard.h"

namespace Velorn {
namespace {

struct ShowMsgTag {};

AndroidClipBoard::ShowMsg& TheShowMsg() {
    return engine::Resettable<ShowMsgTag, AndroidClipBoard::ShowMsg>();
}

}  // namespace

void AndroidClipBoard::SetText(const std::string& str) {
    platform::Clipboard::setText(str);
    const ShowMsg& show = TheShowMsg();
    // Calling an empty std::function throws, so a copy made with no callback set stops here, its
    // text already on the clipboard.
    if (!show) return;
    bool chinese = I18Mgr::S()->language() == engine::SystemLanguage::ChineseSimplified;
    show(chinese ? kCopiedChinese : kCopiedOther);
}

std::string AndroidClipBoard::GetText() {
    return platform::Clipboard::getText();
}

void AndroidClipBoard::SetShowMsg(ShowMsg showMsg) {
    TheShowMsg() = std::move(showMsg);
}

void EditorClipBoard::SetText(const std::string& str) {
    engine::Debug::Log("Copied: " + str);
    platform::Clipboard::setText(str);
}

std::string EditorClipBoard::GetText() {
    return platform::Clipboard::getText();
}

}  // namespace Velorn
