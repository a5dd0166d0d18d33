#include "shell/win/CopyToClipboard.h"

#include <cstring>

namespace _KORRIN_ {

CopyToClipboard::~CopyToClipboard() { Release(); }

void CopyToClipboard::Fail(const wchar_t* Step) {
    // The code is taken here, at the failing call, before any clean-up call can overwrite it.
    throw CopyToClipboard_Ex{std::wstring(L"_KORRIN_::CopyToClipboard::") + Step, ::GetLastError()};
}

// Undoes what a failed copy left: the lock, the memory block the clipboard did not take, the
// open clipboard.
void CopyToClipboard::Release() {
    if (Locked) {
        ::GlobalUnlock(Mem);
        Locked = nullptr;
    }
    if (Mem) {
        ::GlobalFree(Mem);
        Mem = nullptr;
    }
    if (ClipboardOpen) {
        ClipboardOpen = false;
        ::CloseClipboard();
    }
}

void CopyToClipboard::Copy(const std::wstring& Text) {
    Error.clear();
    ByteCount = (Text.size() + 1) * sizeof(wchar_t);
    try {
        if (!::OpenClipboard(Wnd)) Fail(L"OpenClipboard");
        ClipboardOpen = true;
        if (!::EmptyClipboard()) Fail(L"EmptyClipboard");
        Mem = ::GlobalAlloc(GMEM_MOVEABLE, ByteCount);
        if (!Mem) Fail(L"AllocGlobalMem");
        Locked = ::GlobalLock(Mem);
        if (!Locked) Fail(L"LockGlobalMem");
        std::memcpy(Locked, Text.c_str(), ByteCount);
        Locked = nullptr;
        // GlobalUnlock answers 0 both when the block is now unlocked and when it failed; only the
        // error code tells them apart, so clear it first.
        ::SetLastError(NO_ERROR);
        if (!::GlobalUnlock(Mem) && ::GetLastError() != NO_ERROR) Fail(L"UnlockGlobalMem");
        if (!::SetClipboardData(CF_UNICODETEXT, Mem)) Fail(L"SetClipboardData_To_GlobalMem");
        Mem = nullptr;  // the system owns the block now
        ClipboardOpen = false;
        if (!::CloseClipboard()) Fail(L"CloseClipboard");
    } catch (const CopyToClipboard_Ex& E) {
        Release();
        Error = L"Error encountered copying to clipboard.\n\nWindows Error Code : " + std::to_wstring(E.Err) +
                L"\n\nFunction : " + E.Step;
    }
}

}  // namespace _KORRIN_
