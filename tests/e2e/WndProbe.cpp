// A look into another program's windows, for the end-to-end scripts: the visible top-level
// windows whose title contains a text, with the texts of their child controls and the items of
// their menu bar. Prints one line per finding; exits 1 when no window matched.
//   WndProbe.exe windows TITLE-PART
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const wchar_t* Kind, const std::wstring& Text) {
    // The scripts read UTF-8; the texts checked are ASCII.
    std::string Out;
    for (wchar_t C : Text) Out += (C < 128 && C != L'\n' && C != L'\r') ? char(C) : (C == L'\n' ? '|' : '?');
    std::printf("%ls\t%s\n", Kind, Out.c_str());
}

std::wstring TextOf(HWND W) {
    wchar_t Buf[4096] = {};
    ::GetWindowTextW(W, Buf, 4096);
    return Buf;
}

BOOL CALLBACK OnChild(HWND Child, LPARAM) {
    const std::wstring T = TextOf(Child);
    if (!T.empty()) Print(L"TEXT", T);
    return TRUE;
}

struct Search {
    std::wstring Part;
    int Found = 0;
};

BOOL CALLBACK OnTop(HWND W, LPARAM L) {
    Search& S = *reinterpret_cast<Search*>(L);
    if (!::IsWindowVisible(W)) return TRUE;
    const std::wstring T = TextOf(W);
    if (T.find(S.Part) == std::wstring::npos) return TRUE;
    ++S.Found;
    Print(L"WINDOW", T);
    if (const HMENU Menu = ::GetMenu(W)) {
        const int N = ::GetMenuItemCount(Menu);
        for (int I = 0; I < N; ++I) {
            wchar_t Buf[256] = {};
            ::GetMenuStringW(Menu, UINT(I), Buf, 256, MF_BYPOSITION);
            Print(L"MENU", Buf);
        }
    }
    ::EnumChildWindows(W, OnChild, 0);
    return TRUE;
}

}  // namespace

int wmain(int Argc, wchar_t** Argv) {
    if (Argc != 3 || std::wstring(Argv[1]) != L"windows") {
        std::fprintf(stderr, "usage: WndProbe.exe windows TITLE-PART\n");
        return 2;
    }
    Search S;
    S.Part = Argv[2];
    ::EnumWindows(OnTop, reinterpret_cast<LPARAM>(&S));
    return S.Found ? 0 : 1;
}
