#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "shell/Forward.h"

namespace _KORRIN_ {

// 100-nanosecond intervals since 1 January 1601 UTC: the platform's file-time value.
using SysTimeVal = int64_t;
// One day in SysTimeVal intervals.
inline constexpr SysTimeVal SysTimeVal_PerDay = 864000000000LL;

// The files of a folder, oldest last write first. A multimap, so that two files written in the
// same interval both stay listed; the listing inserts such files in path order.
using Files_ByWriteTime = std::multimap<SysTimeVal, std::wstring>;

// A point in device units of the bound window's client area, y growing downwards.
struct DevicePoint {
    double X = 0;
    double Y = 0;
};

// The screen's resolution on each axis.
struct DeviceUnitsPerInch {
    double X = 96;
    double Y = 96;
};

// A read-only view of a resource of the program's own module; Data is null when it was not found.
struct ResourceView {
    const void* Data = nullptr;
    uint32_t Size = 0;
};

// Every call into the operating system that is not drawing. Any thread may call it; an object
// whose font list is read belongs to one thread at a time. Failures become lines of the Logger
// passed in, never exceptions or boxes.
class EnvUtils {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~EnvUtils() = default;                                                                             // 0
    virtual std::unique_ptr<EnvUtils> Clone() = 0;                                                             // 1
    virtual int64_t GetPerfCounter() = 0;                                                                      // 2
    virtual int64_t GetPerfFrequency() = 0;                                                                    // 3
    virtual SysTimeVal GetSysTime(Logger& L) = 0;                                                              // 4
    virtual SysTimeVal SysTimeVal_From_YMD(uint16_t Year, uint16_t Month, uint16_t Day, Logger& L) = 0;        // 5
    virtual void YMD_From_SysTimeVal(SysTimeVal T, int32_t& Year, int32_t& Month, int32_t& Day, Logger& L) = 0;  // 6
    virtual void Update_A_SysTimeVal(SysTimeVal& T, int32_t Years, int32_t Days, Logger& L) = 0;               // 7
    virtual std::wstring ConvertSysTimeToDateStr(SysTimeVal T, Logger& L) = 0;                                 // 8
    virtual DevicePoint GetCursorPos_DevicePoint(Logger& L) = 0;                                               // 9
    virtual void SetCursorPos_DevicePoint(int64_t X, int64_t Y, Logger& L) = 0;                                // 10
    virtual void DebugOutputLine(const std::wstring& Text) = 0;                                                // 11
    virtual wchar_t GetPathSeparator() = 0;                                                                    // 12
    virtual std::wstring GetNewline() = 0;                                                                     // 13
    virtual DeviceUnitsPerInch GetDeviceUnitsPerInch(Logger& L) = 0;                                           // 14
    virtual void SetCursorShape(int32_t CursorId) = 0;                                                         // 15
    virtual int32_t GetScreenWidth_DU(Logger& L) = 0;                                                          // 16
    virtual int32_t GetScreenHeight_DU(Logger& L) = 0;                                                         // 17
    virtual void SleepMs(uint32_t Ms) = 0;                                                                     // 18
    virtual int32_t GetTimerIntervalMs() = 0;                                                                  // 19
    virtual std::set<std::wstring> ListFontFamilies() = 0;                                                     // 20
    virtual void PersistFont(const std::wstring& Product, const std::wstring& Family, Logger& L) = 0;          // 21
    virtual std::wstring GetPersistedFont(const std::wstring& Product, Logger& L) = 0;                         // 22
    virtual void PersistUnits(const std::wstring& Product, int32_t Units, Logger& L) = 0;                      // 23
    virtual int32_t GetPersistedUnits(const std::wstring& Product, Logger& L) = 0;                             // 24
    virtual bool GetPersistedBool(const std::wstring& Product, const std::wstring& Name, Logger& L) = 0;       // 25
    virtual void PersistBool(const std::wstring& Product, const std::wstring& Name, bool V, Logger& L) = 0;    // 26
    virtual int32_t GetPersistedInt(const std::wstring& Product, const std::wstring& Name, Logger& L) = 0;     // 27
    virtual void PersistInt(const std::wstring& Product, const std::wstring& Name, int32_t V, Logger& L) = 0;  // 28
    virtual void EnsureDirExists(const std::wstring& Path, Logger& L) = 0;                                     // 29
    virtual Files_ByWriteTime ListFiles(const std::wstring& Folder, const std::wstring& Ext) = 0;              // 30
    virtual bool CreateTmpFile(const std::wstring& Folder, std::wstring& Path, Logger& L) = 0;                 // 31
    virtual void EnvDeleteFile(const std::wstring& Path, Logger& L) = 0;                                       // 32
    virtual bool ChangeFileExt(const std::wstring& Path, const std::wstring& Ext, std::wstring& NewPath, Logger& L) = 0;  // 33
    virtual bool MoveFile_NewTmpName(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath, Logger& L) = 0;  // 34
    virtual bool MoveFileW(const std::wstring& From, const std::wstring& To, Logger& L) = 0;                   // 35
    virtual bool RegisterAppInstance(Logger& L, const std::wstring& Product) = 0;                              // 36
    virtual void UnregisterAppInstance() = 0;                                                                  // 37
    virtual std::wstring GetClipboardText() = 0;                                                               // 38
    virtual bool SetClipboardText(const std::wstring& Text, Logger& L) = 0;                                    // 39
    virtual int32_t GetSizeLimit() = 0;                                                                        // 40
    virtual ResourceView LoadResource(uint16_t Id, const wchar_t* Type, Logger& L) = 0;                        // 41
    EnvUtils(const EnvUtils&) = delete;  EnvUtils& operator=(const EnvUtils&) = delete;
protected:
    EnvUtils() = default;
};

// A services object bound to the given window (the main window): the Windows build makes an
// EnvUtils_StatelessWindows, the native test build a fake.
std::unique_ptr<EnvUtils> Create_EnvUtils_MainWnd(NativeWindow* MainWnd);

// The sub-key of the current user's registry hive that holds the settings of the given product.
std::wstring Make_SettingsKeyPath(const std::wstring& Product);

// Each 8-bit character becomes one wide character: qualified names are ASCII.
std::wstring Widen_FnName(const char* Name);

}  // namespace _KORRIN_
