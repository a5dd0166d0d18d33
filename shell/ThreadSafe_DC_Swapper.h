#pragma once
#include <cstdint>
#include <mutex>

#include "shell/Forward.h"

namespace _KORRIN_ {
// The main window's double buffer: a memory surface of the client area's size. The drawing back
// end fills it on the message thread; the window procedure rebuilds it on WM_SIZE and copies it to
// the screen on WM_PAINT. Every use of the surface or the rectangle holds Mtx for the whole step.
// One per rebuild, made by the application holder; implemented in the Windows build only.
class ThreadSafe_DC_Swapper final {
public:
    ThreadSafe_DC_Swapper(NativeWindow* Wnd, Logger* Log);
    ~ThreadSafe_DC_Swapper();

    // (Re)builds the buffer for the current client size, keeping the previous picture at the same
    // client coordinates. Callers other than the constructor hold Mtx.
    void Internal_InitialiseDC();
    // Fills the client rectangle of the memory surface with the border colour.
    void Internal_BlitBorderClrBackgroundOnMemDC();
    // Copies the stored client rectangle from Src to Dst at the same coordinates.
    void Internal_BlitCore(NativeDC* Src, NativeDC* Dst);

    std::mutex& Mutex() { return Mtx; }
    NativeDC* MemDC() const { return MemContext; }  // under Mtx
    int32_t ClientWidth() const { return Right - Left; }    // under Mtx
    int32_t ClientHeight() const { return Bottom - Top; }   // under Mtx

    ThreadSafe_DC_Swapper(const ThreadSafe_DC_Swapper&) = delete;  ThreadSafe_DC_Swapper& operator=(const ThreadSafe_DC_Swapper&) = delete;

private:
    // The Diagnostic library reaches this object by pointer: keep the field order.
    NativeWindow* Wnd = nullptr;        // not owned
    NativeDC* WndContext = nullptr;     // owned: from GetDC, released
    NativeDC* MemContext = nullptr;     // owned
    NativeBitmap* Bitmap = nullptr;     // owned; selected into MemContext
    int32_t Left = 0;                   // the client rectangle at the last initialisation
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    NativeBrush* BorderBrush = nullptr; // owned
    Logger* Log = nullptr;              // not owned
    std::mutex Mtx;
    NativeBitmap* InitialBitmap = nullptr;  // the memory context's own bitmap, selected back before it is deleted
};
}  // namespace _KORRIN_
