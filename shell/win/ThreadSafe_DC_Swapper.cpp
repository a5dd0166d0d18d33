/*
 * Keeps a memory bitmap the size of the window's client area, which RenderingWindows fills by
 * calling Internal_BlitCore from its main context while holding the swapper's mutex.
 * Internal_InitialiseDC builds the buffer on construction and on each rebuild. On a rebuild it
 * fills the new buffer with the border colour, copies the previous picture in at the same client
 * coordinates, and only then frees the old bitmap and context. All Win32 failures are logged and
 * never thrown, so later calls may meet null handles.
 */
#include "shell/ThreadSafe_DC_Swapper.h"

#include "shell/Logger.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

namespace {
// The shell's opaque handle types are Win32 handles under another name; these casts only change
// the type.
HBITMAP ToHbitmap(NativeBitmap* B) { return reinterpret_cast<HBITMAP>(B); }
NativeBitmap* FromHbitmap(HGDIOBJ B) { return reinterpret_cast<NativeBitmap*>(B); }
HBRUSH ToHbrush(NativeBrush* B) { return reinterpret_cast<HBRUSH>(B); }
NativeBrush* FromHbrush(HBRUSH B) { return reinterpret_cast<NativeBrush*>(B); }

// The colour a rebuilt buffer shows where the previous picture does not reach.
constexpr COLORREF BorderColour = 0x00CFCFCF;

// Does nothing without a logger; the operation name is prefixed with the class name.
void LogFailure(Logger* Log, const wchar_t* Operation, int Site, DWORD Err) {
    if (!Log) return;
    Log->Log(Win32_FailureText((std::wstring(L"_KORRIN_::ThreadSafe_DC_Swapper::") + Operation).c_str(), Site, Err));
}
}  // namespace

ThreadSafe_DC_Swapper::ThreadSafe_DC_Swapper(NativeWindow* Window, Logger* Logr) : Wnd(Window), Log(Logr) {
    const HBRUSH Brush = ::CreateSolidBrush(BorderColour);
    if (!Brush) LogFailure(Log, L"ThreadSafe_DC_Swapper", 26, ::GetLastError());
    BorderBrush = FromHbrush(Brush);
    Internal_InitialiseDC();  // nobody else knows the object yet: no lock
}

// The original bitmap is selected back before ours is deleted, and the brush is freed last.
ThreadSafe_DC_Swapper::~ThreadSafe_DC_Swapper() {
    const HDC Mem = ToHdc(MemContext);
    if (Mem && InitialBitmap) ::SelectObject(Mem, ToHbitmap(InitialBitmap));
    if (Bitmap) ::DeleteObject(ToHbitmap(Bitmap));
    if (Mem) ::DeleteDC(Mem);
    if (WndContext) ::ReleaseDC(ToHwnd(Wnd), ToHdc(WndContext));
    if (BorderBrush) ::DeleteObject(ToHbrush(BorderBrush));
}

// The previous handles are kept aside so that the old picture can be copied into the new buffer
// before they are freed.
void ThreadSafe_DC_Swapper::Internal_InitialiseDC() {
    const HWND W = ToHwnd(Wnd);
    NativeBitmap* const PrevBitmap = Bitmap;
    NativeBitmap* const PrevInitial = InitialBitmap;
    NativeDC* const PrevMem = MemContext;
    Bitmap = nullptr;
    InitialBitmap = nullptr;
    MemContext = nullptr;

    // The window context is fetched again on each rebuild, and the earlier one is released first.
    if (WndContext) ::ReleaseDC(W, ToHdc(WndContext));
    const HDC WndDC = ::GetDC(W);
    if (!WndDC) LogFailure(Log, L"Internal_InitialiseDC", 61, ::GetLastError());
    WndContext = FromHdc(WndDC);

    RECT Client{};
    if (!::GetClientRect(W, &Client)) LogFailure(Log, L"Internal_InitialiseDC", 69, ::GetLastError());
    Left = Client.left;
    Top = Client.top;
    Right = Client.right;
    Bottom = Client.bottom;

    const HDC Mem = ::CreateCompatibleDC(WndDC);
    if (!Mem) LogFailure(Log, L"Internal_InitialiseDC", 76, ::GetLastError());
    MemContext = FromHdc(Mem);
    const HBITMAP Bmp = ::CreateCompatibleBitmap(WndDC, Right - Left, Bottom - Top);
    if (!Bmp) LogFailure(Log, L"Internal_InitialiseDC", 85, ::GetLastError());
    Bitmap = FromHbitmap(Bmp);
    const HGDIOBJ Initial = Mem && Bmp ? ::SelectObject(Mem, Bmp) : nullptr;
    // On failure InitialBitmap stays null, so neither the destructor nor the next rebuild selects
    // anything back.
    if (!Initial || Initial == HGDI_ERROR) {
        LogFailure(Log, L"Internal_InitialiseDC", 93, ::GetLastError());
    } else {
        InitialBitmap = FromHbitmap(Initial);
    }

    // The first call has no earlier picture to keep.
    if (!PrevBitmap) return;  // the first buffer is not filled
    // The previous picture stays at the same client coordinates until the next frame; the rest
    // shows the border colour.
    Internal_BlitBorderClrBackgroundOnMemDC();
    // Left, Top, Right and Bottom already hold the new client rectangle here.
    Internal_BlitCore(PrevMem, MemContext);
    const HDC OldMem = ToHdc(PrevMem);
    // The old bitmap is selected out first: one still selected cannot be deleted and would leak.
    if (OldMem && PrevInitial) ::SelectObject(OldMem, ToHbitmap(PrevInitial));
    if (!::DeleteObject(ToHbitmap(PrevBitmap))) LogFailure(Log, L"Internal_InitialiseDC", 106, ::GetLastError());
    if (OldMem && !::DeleteDC(OldMem)) LogFailure(Log, L"Internal_InitialiseDC", 113, ::GetLastError());
}

void ThreadSafe_DC_Swapper::Internal_BlitBorderClrBackgroundOnMemDC() {
    const HDC Mem = ToHdc(MemContext);
    const HGDIOBJ Prev = ::SelectObject(Mem, ToHbrush(BorderBrush));
    if (!Prev || Prev == HGDI_ERROR) LogFailure(Log, L"Internal_BlitBorderClrBackgroundOnMemDC", 136, ::GetLastError());
    if (!::PatBlt(Mem, Left, Bottom, Right - Left, Top - Bottom, PATCOPY))
        LogFailure(Log, L"Internal_BlitBorderClrBackgroundOnMemDC", 148, ::GetLastError());
    if (Prev && Prev != HGDI_ERROR) {
        const HGDIOBJ Back = ::SelectObject(Mem, Prev);
        if (!Back || Back == HGDI_ERROR) LogFailure(Log, L"Internal_BlitBorderClrBackgroundOnMemDC", 156, ::GetLastError());
    }
}

// Copies the client rectangle between two contexts at identical coordinates in both.
void ThreadSafe_DC_Swapper::Internal_BlitCore(NativeDC* Src, NativeDC* Dst) {
    if (!::BitBlt(ToHdc(Dst), Left, Top, Right - Left, Bottom - Top, ToHdc(Src), Left, Top, SRCCOPY))
        LogFailure(Log, L"Internal_BlitCore", 221, ::GetLastError());
}

}  // namespace _KORRIN_
