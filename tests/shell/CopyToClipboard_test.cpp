/*
 * Checks clipboard copying two ways: text round-trips through the services object without logging,
 * and both the services object and CopyToClipboard fail at opening while another thread holds the
 * clipboard. One failure is reported through ErrorText and the other through one logged line, and
 * a later copy works once the holder lets go.
 */
#include "shell/win/CopyToClipboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "shell/Logger.h"
#include "shell/win/EnvUtils_StatelessWindows.h"
#include "tests/shell/Win32TestSupport.h"

using namespace _KORRIN_;

TEST(CopyToClipboard, TextRoundTripsThroughTheServices) {
    PlainWindow W;
    ASSERT_TRUE(W.H);
    EnvUtils_StatelessWindows Env(W.H);
    Logger L;
    for (const std::wstring& Text : {std::wstring(L"Quilt \u00e9\u4e2d\r\nsecond line"), std::wstring(L"")}) {
        ASSERT_TRUE(Env.SetClipboardText(Text, L));
        EXPECT_EQ(Env.GetClipboardText(), Text);
    }
    EXPECT_TRUE(LoggedTexts(L).empty());
}

TEST(CopyToClipboard, FailsAtOpenWhileAnotherThreadHoldsTheClipboard) {
    PlainWindow W;
    ASSERT_TRUE(W.H);
    std::atomic<int> Stage{0};
    // The holder opens the clipboard with no owner window and publishes 1 on success or -1 on
    // failure. It then spins until the main thread sets Stage to 2, so the clipboard stays held
    // through both failing attempts.
    std::thread Holder([&] {
        const bool Opened = ::OpenClipboard(nullptr);
        Stage = Opened ? 1 : -1;
        while (Stage == 1) std::this_thread::yield();
        if (Opened) ::CloseClipboard();
    });
    while (Stage == 0) std::this_thread::yield();
    ASSERT_EQ(Stage.load(), 1);

    CopyToClipboard Copier(W.H);
    Copier.Copy(L"text");
    const std::wstring Error = Copier.ErrorText();
    EnvUtils_StatelessWindows Env(W.H);
    Logger L;
    const bool Set = Env.SetClipboardText(L"text", L);
    Stage = 2;
    Holder.join();

    EXPECT_TRUE(StartsWith(Error, L"Error encountered copying to clipboard.\n\nWindows Error Code : ")) << Error;
    EXPECT_TRUE(EndsWith(Error, L"\n\nFunction : _KORRIN_::CopyToClipboard::OpenClipboard")) << Error;
    EXPECT_FALSE(Set);
    ASSERT_EQ(LoggedTexts(L).size(), 1u);
    EXPECT_TRUE(EndsWith(LoggedTexts(L)[0], L"Function : _KORRIN_::CopyToClipboard::OpenClipboard"));

    Copier.Copy(L"after");  // the clipboard was closed again on the failure path: the next copy works
    EXPECT_TRUE(Copier.ErrorText().empty()) << Copier.ErrorText();
}
