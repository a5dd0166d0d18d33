#pragma once
#include <cstddef>
#include <string>

#include "shell/win/Win32.h"

namespace _KORRIN_ {

// Puts a text on the clipboard as Unicode text. A short-lived local of one thread; after Copy the
// error text is empty on success, else it names the failed step and its error code.
class CopyToClipboard {
public:
    // What a failed step throws inside Copy; Copy catches it itself.
    struct CopyToClipboard_Ex {
        std::wstring Step;  // qualified name of the failed step
        DWORD Err;          // the error code taken right at that step
    };

    explicit CopyToClipboard(HWND Owner) : Wnd(Owner) {}
    ~CopyToClipboard();
    void Copy(const std::wstring& Text);
    const std::wstring& ErrorText() const { return Error; }
    CopyToClipboard(const CopyToClipboard&) = delete;  CopyToClipboard& operator=(const CopyToClipboard&) = delete;

private:
    void Fail(const wchar_t* Step);
    void Release();

    std::wstring Error;            // empty unless the last copy failed
    HWND Wnd;                      // not owned: the clipboard owner
    HGLOBAL Mem = nullptr;         // owned until the clipboard takes it
    void* Locked = nullptr;        // Mem's locked address while it is filled
    bool ClipboardOpen = false;
    size_t ByteCount = 0;          // the text's size in bytes with its NUL
};

}  // namespace _KORRIN_
