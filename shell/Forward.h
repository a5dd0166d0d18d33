#pragma once
// Names of the shell's classes, for headers that need only a pointer or a reference.
namespace _KORRIN_ {
class EnvUtils;
class EnvUtils_StatelessWindows;
class Factory;
class Geometry;
class Logger;
class Logger_SharedState;
class MainWindowShell;
class RenderingBehaviour;
class ShellMsgQueue;
class ThreadSafe_DC_Swapper;
class UiModel;
class UnitsConverter;
class WndInput_Helper;
struct LLO;
struct RenderContext;
// Platform objects, opaque to portable code; shell/win/Win32.h converts them.
struct NativeWindow;
struct NativeDC;
}  // namespace _KORRIN_
