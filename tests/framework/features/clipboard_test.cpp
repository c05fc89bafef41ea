/*
 * Checks that copied text reaches the platform clipboard and is confirmed by a toast, and that
 * vibration calls reach the platform vibrator. The platform classes record what they receive, and
 * a toast callback installed before each test records what the user would see, so both sides can
 * be compared.
 */
#include "framework/features/uni_clipboard.h"

#include "framework/features/custom_vibration.h"
#include "framework/tables/i18_mgr.h"
#include "platform/android/clipboard.h"
#include "platform/android/vibrator.h"
#include "support/world_fixture.h"

namespace {

using namespace Velorn;
using engine::SystemLanguage;

class ClipboardTest : public testing_support::WorldTest {
  protected:
    // The callback is installed anew for each test, because it writes into that test's own
    // fixture.
    void SetUp() override {
        WorldTest::SetUp();
        // The toast records what it shows and whether the text was on the clipboard by then.
        AndroidClipBoard::SetShowMsg([this](const std::string& text) {
            shown.push_back(text);
            copiedBeforeShown.push_back(platform::Clipboard::setCount() > 0);
        });
    }
    std::vector<std::string> shown;
    std::vector<bool> copiedBeforeShown;
};

TEST_F(ClipboardTest, ACopyIsConfirmedInTheCurrentLanguageAfterItWentThrough) {
    // Only simplified Chinese has its own wording here; traditional Chinese falls back to the
    // English text, as German does.
    struct Case {
        SystemLanguage language;
        const char* toast;
    } cases[] = {{SystemLanguage::ChineseSimplified, "已复制"},
                 {SystemLanguage::ChineseTraditional, "Copy success"},
                 {SystemLanguage::English, "Copy success"},
                 {SystemLanguage::German, "Copy success"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        shown.clear();
        I18Mgr::S()->SwitchLanguage(c.language);
        UniClipboard::SetText("support@wendrix.example");
        EXPECT_EQ(platform::Clipboard::getText(), "support@wendrix.example");
        EXPECT_EQ(UniClipboard::GetText(), "support@wendrix.example");
        EXPECT_EQ(shown, std::vector<std::string>{c.toast});
    }
    // Unlike the list of toasts, this one is not cleared between rounds, so it holds one entry for
    // each of the four languages.
    EXPECT_EQ(copiedBeforeShown, std::vector<bool>(4, true));
}

TEST_F(ClipboardTest, AFailedCopyReachesTheCallerAndShowsNothing) {
    platform::Clipboard::SetFailure("java.lang.SecurityException");
    // The platform's failure passes through SetText to the caller, and the toast, which follows
    // the copy, is never reached.
    EXPECT_THROW(UniClipboard::SetText("x"), std::runtime_error);
    EXPECT_TRUE(shown.empty());
    platform::Clipboard::SetFailure(std::nullopt);
    UniClipboard::SetText("x");
    // The single toast belongs to the second copy, so an earlier failure does not spoil later
    // ones.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ClipboardTest, TheAndroidBoardIsMadeOnceAndAnEmptyTextGoesThroughUnchanged) {
    IClipBoard* board = UniClipboard::board();
    EXPECT_NE(dynamic_cast<AndroidClipBoard*>(board), nullptr);
    UniClipboard::SetText("first");
    UniClipboard::SetText("");
    EXPECT_EQ(UniClipboard::board(), board);
    EXPECT_EQ(platform::Clipboard::getText(), "");
    // Two sets were counted, so the empty text was really passed on and did not merely leave the
    // first text in place.
    EXPECT_EQ(platform::Clipboard::setCount(), 2);
    EXPECT_EQ(shown.size(), 2u) << "the empty copy is confirmed too";
}

TEST_F(ClipboardTest, TheEditorBoardLogsWhatItCopied) {
    // Made directly and not taken from UniClipboard, so the result does not depend on which board
    // the platform selects.
    EditorClipBoard board;
    board.SetText("code 42");
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Copied: code 42"));
    EXPECT_EQ(board.GetText(), "code 42");
    EXPECT_TRUE(shown.empty());
}

TEST_F(ClipboardTest, EachVibrationCallReachesTheVibrator) {
    using Call = platform::Vibrator::Call;
    // The typed argument, the empty list and the pattern each lead to a different kind of recorded
    // call. For a pattern the last argument is the index from which it repeats.
    CustomVibration::Vibrate(int64_t{40});
    CustomVibration::Vibrate();
    CustomVibration::Vibrate({0, 100, 50, 100}, 1);
    CustomVibration::Cancel();
    EXPECT_TRUE(CustomVibration::HasVibrator());
    std::vector<Call> expected = {{Call::Kind::Duration, 40, {}, -1},
                                  {Call::Kind::Default, 0, {}, -1},
                                  {Call::Kind::Pattern, 0, {0, 100, 50, 100}, 1},
                                  {Call::Kind::Cancel, 0, {}, -1}};
    // Compared as a whole list, so the order of the calls counts too.
    EXPECT_EQ(platform::Vibrator::calls(), expected);
    // The history keeps durations alone: the default, pattern and cancel calls leave no entry.
    EXPECT_EQ(platform::Vibrator::history(), std::vector<int64_t>{40});
}

}  // namespace
