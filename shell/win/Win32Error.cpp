/*
 * Turns system error codes into the text the program reports, alone or inside a failure line.
 */
#include "shell/win/Win32.h"

namespace _KORRIN_ {

std::wstring Win32_ErrorText(DWORD Err) {
    wchar_t* Buf = nullptr;
    const DWORD N = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, Err, 0, reinterpret_cast<wchar_t*>(&Buf), 0, nullptr);
    std::wstring Text = N && Buf ? std::wstring(Buf, N) : L"Unknown error " + std::to_wstring(Err);
    if (Buf) ::LocalFree(Buf);
    while (!Text.empty() && (Text.back() == L'\n' || Text.back() == L'\r' || Text.back() == L' ')) Text.pop_back();
    return Text;
}

std::wstring Win32_FailureText(const wchar_t* QualifiedFn, int Site, DWORD Err, const std::wstring& Suffix) {
    // No separator comes between Site and the message: "Fn", site 7 and "Access is denied." give
    // "Fn 7Access is denied.".
    return std::wstring(QualifiedFn) + L" " + std::to_wstring(Site) + Win32_ErrorText(Err) + Suffix;
}

}  // namespace _KORRIN_
