#pragma once
// Names of the shell's classes, for headers that need only a pointer or a reference.
namespace _KORRIN_ {
class AppUtils;
class EnvUtils;
class EnvUtils_StatelessWindows;
class Factory;
class Geometry;
class Logger;
class Logger_SharedState;
class MainWindowShell;
class MainWindowShell_Core;
class RenderingBehaviour;
class ShellMsgQueue;
class ThreadSafe_DC_Swapper;
class UiModel;
class UiModel_Null;
class UnitsConverter;
class WndInput_Helper;
struct ExToMV_Event;
struct LLO;
struct LLO_Pt;
struct RenderContext;
struct RenderContextConverter;
struct ShellMsg;
struct ShellSharedFlags;
struct Shell_InitParams;
struct TextFading;
// Platform objects, opaque to portable code; shell/win/Win32.h converts them.
struct NativeWindow;
struct NativeDC;
struct NativeBitmap;
struct NativeBrush;
}  // namespace _KORRIN_
