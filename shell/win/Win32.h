#pragma once
// The one header that brings in the platform. WIN32_LEAN_AND_MEAN stays undefined: MinGW-w64's
// <gdiplus.h> then misses PROPID.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <string>

#include "shell/Forward.h"

namespace _KORRIN_ {

// The opaque platform records of portable headers are the platform's handles.
inline HWND ToHwnd(NativeWindow* W) { return reinterpret_cast<HWND>(W); }
inline NativeWindow* FromHwnd(HWND W) { return reinterpret_cast<NativeWindow*>(W); }
inline HDC ToHdc(NativeDC* D) { return reinterpret_cast<HDC>(D); }
inline NativeDC* FromHdc(HDC D) { return reinterpret_cast<NativeDC*>(D); }

// The system's message for an error code, without the trailing line break.
std::wstring Win32_ErrorText(DWORD Err);
// A failure as the program reports it: the qualified function name, a blank, the number fixed
// for the failing call site, then directly the system's message (and an optional suffix).
std::wstring Win32_FailureText(const wchar_t* QualifiedFn, int Site, DWORD Err, const std::wstring& Suffix = {});

}  // namespace _KORRIN_
