#pragma once
// Small helpers of the Windows-only tests: a plain window, and questions on a Logger's lines.
#include "shell/win/Win32.h"

#include <string>
#include <vector>

#include "shell/Logger.h"

namespace _KORRIN_ {

// A top-level window of a system class, destroyed with the object; the clipboard needs an owner
// and the cursor a client area. Named apart from the support library's TestWindow, which links
// into the same test program: two classes of one name there would be two definitions of one.
class PlainWindow {
public:
    PlainWindow()
        : H(::CreateWindowExW(0, L"STATIC", L"korrin test window", WS_OVERLAPPEDWINDOW, 100, 100, 320, 240, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr)) {}
    ~PlainWindow() {
        if (H) ::DestroyWindow(H);
    }
    PlainWindow(const PlainWindow&) = delete;  PlainWindow& operator=(const PlainWindow&) = delete;
    HWND H;
};

// The in-memory lines of a Logger without a writer, without their time stamps.
inline std::vector<std::wstring> LoggedTexts(Logger& L) {
    std::vector<std::wstring> Texts;
    for (const std::wstring& Line : L.Impl().GetLines()) Texts.push_back(Line.size() >= 20 ? Line.substr(20) : Line);
    return Texts;
}

inline bool StartsWith(const std::wstring& S, const std::wstring& Start) { return S.rfind(Start, 0) == 0; }
inline bool EndsWith(const std::wstring& S, const std::wstring& End) {
    return S.size() >= End.size() && S.compare(S.size() - End.size(), End.size(), End) == 0;
}

}  // namespace _KORRIN_
