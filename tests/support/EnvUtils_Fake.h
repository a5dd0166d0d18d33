/*
 * Declares the test double for EnvUtils: setters and readers that tests use to arrange and inspect
 * the shared Machine, the static MakeTime helper, and the interface overrides. Setters and most
 * readers lock the Machine mutex, while Folder reads the temporary path without it. Clone goes
 * through the private constructor so that the new object holds the same Machine pointer, while
 * InstanceName stays with each object.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "shell/EnvUtils.h"
#include "tests/support/TempFolder.h"

namespace _KORRIN_ {

// Services on canned data: a settable clock, a temporary folder for files, settings and clipboard
// in memory, debugger output recorded. Clones share all of it (one "machine"), so a clone handed
// to another thread sees the same clock and files. Any thread may use it.
class EnvUtils_Fake final : public EnvUtils {
public:
    // Creates a new Machine, so two fakes made this way share no clock, settings or folder; they
    // share only the process-wide app-instance set.
    EnvUtils_Fake();
    // Does not call UnregisterAppInstance, so a test that registered must unregister itself, or
    // the name stays taken for the rest of the process.
    ~EnvUtils_Fake() override;

    // The settable parts; each takes the shared lock.
    void SetNow(SysTimeVal T);
    void AdvanceMs(int64_t Ms);                 // moves the clock and the performance counter
    // Sets the counter without moving the clock; AdvanceMs moves both.
    void SetPerfCounter(int64_t C);
    // Replaces the installed families, which also decides whether GetPersistedFont returns a
    // persisted family or falls back.
    void SetFontFamilies(std::set<std::wstring> Names);
    void SetScreenSize(int32_t W, int32_t H);
    void SetCursorPos(DevicePoint P);
    // The bytes are kept in the Machine, and LoadResource returns views into them.
    void SetResource(uint16_t Id, std::string Bytes);
    void SetSleepIsReal(bool Real);             // false: SleepMs only advances the clock
    // The temporary folder, and its text with the trailing separator as callers pass folders.
    const std::filesystem::path& Folder() const;
    std::wstring FolderText() const;
    // A copy of every line passed to DebugOutputLine, in call order.
    std::vector<std::wstring> DebugLines() const;
    int32_t CursorShape() const;
    std::wstring ClipboardText() const;
    // The total of all SleepMs requests, whether slept for real or only advanced.
    int64_t SleptMs() const;

    // A SysTimeVal from a UTC calendar time, as the system computes it.
    static SysTimeVal MakeTime(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0);

    // Returns a fake on the same Machine with no registered instance.
    std::unique_ptr<EnvUtils> Clone() override;                                                          // 1
    int64_t GetPerfCounter() override;                                                                   // 2
    // A constant 1,000,000 ticks per second, matching the counter step in AdvanceMs.
    int64_t GetPerfFrequency() override;                                                                 // 3
    SysTimeVal GetSysTime(Logger& L) override;                                                           // 4
    // An invalid month or day logs and yields 0; the year is clamped first.
    SysTimeVal SysTimeVal_From_YMD(uint16_t Year, uint16_t Month, uint16_t Day, Logger& L) override;     // 5
    void YMD_From_SysTimeVal(SysTimeVal T, int32_t& Year, int32_t& Month, int32_t& Day, Logger& L) override;  // 6
    // Adds the days, then the years, keeping the time of day; 29 February becomes the 28th in a
    // common year.
    void Update_A_SysTimeVal(SysTimeVal& T, int32_t Years, int32_t Days, Logger& L) override;            // 7
    std::wstring ConvertSysTimeToDateStr(SysTimeVal T, Logger& L) override;                              // 8
    DevicePoint GetCursorPos_DevicePoint(Logger& L) override;                                            // 9
    void SetCursorPos_DevicePoint(int64_t X, int64_t Y, Logger& L) override;                             // 10
    void DebugOutputLine(const std::wstring& Text) override;                                             // 11
    wchar_t GetPathSeparator() override;                                                                 // 12
    std::wstring GetNewline() override;                                                                  // 13
    DeviceUnitsPerInch GetDeviceUnitsPerInch(Logger& L) override;                                        // 14
    void SetCursorShape(int32_t CursorId) override;                                                      // 15
    int32_t GetScreenWidth_DU(Logger& L) override;                                                       // 16
    int32_t GetScreenHeight_DU(Logger& L) override;                                                      // 17
    // Always adds to SleptMs, and blocks only when sleep is real, which is the default.
    void SleepMs(uint32_t Ms) override;                                                                  // 18
    int32_t GetTimerIntervalMs() override;                                                               // 19
    std::set<std::wstring> ListFontFamilies() override;                                                  // 20
    void PersistFont(const std::wstring& Product, const std::wstring& Family, Logger& L) override;       // 21
    std::wstring GetPersistedFont(const std::wstring& Product, Logger& L) override;                      // 22
    void PersistUnits(const std::wstring& Product, int32_t Units, Logger& L) override;                   // 23
    int32_t GetPersistedUnits(const std::wstring& Product, Logger& L) override;                          // 24
    bool GetPersistedBool(const std::wstring& Product, const std::wstring& Name, Logger& L) override;    // 25
    void PersistBool(const std::wstring& Product, const std::wstring& Name, bool V, Logger& L) override; // 26
    int32_t GetPersistedInt(const std::wstring& Product, const std::wstring& Name, Logger& L) override;  // 27
    void PersistInt(const std::wstring& Product, const std::wstring& Name, int32_t V, Logger& L) override;  // 28
    void EnsureDirExists(const std::wstring& Path, Logger& L) override;                                  // 29
    // Folder is text ending in a separator, such as FolderText(); the result is ordered by write
    // time.
    Files_ByWriteTime ListFiles(const std::wstring& Folder, const std::wstring& Ext) override;           // 30
    bool CreateTmpFile(const std::wstring& Folder, std::wstring& Path, Logger& L) override;              // 31
    void EnvDeleteFile(const std::wstring& Path, Logger& L) override;                                    // 32
    bool ChangeFileExt(const std::wstring& Path, const std::wstring& Ext, std::wstring& NewPath, Logger& L) override;  // 33
    bool MoveFile_NewTmpName(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath, Logger& L) override;  // 34
    bool MoveFileW(const std::wstring& From, const std::wstring& To, Logger& L) override;                // 35
    // Fails when any fake in the process has already registered Product.
    bool RegisterAppInstance(Logger& L, const std::wstring& Product) override;                           // 36
    void UnregisterAppInstance() override;                                                               // 37
    std::wstring GetClipboardText() override;                                                            // 38
    bool SetClipboardText(const std::wstring& Text, Logger& L) override;                                 // 39
    int32_t GetSizeLimit() override;                                                                     // 40
    // The type argument is not used, and the view points into the Machine's stored bytes.
    ResourceView LoadResource(uint16_t Id, const wchar_t* Type, Logger& L) override;                     // 41

    // Defined only in the source file, so code outside it can hold a Machine only through the
    // shared_ptr.
    struct Machine;  // the shared canned data

private:
    // Only Clone uses it.
    explicit EnvUtils_Fake(std::shared_ptr<Machine> M);
    // Picks a hex-counter file name in Folder that is not yet on disk; Folder must end with a
    // separator.
    std::wstring NewTmpName(const std::wstring& Folder, const std::wstring& Ext);

    std::shared_ptr<Machine> M;     // shared with clones
    std::wstring InstanceName;      // the instance this object registered, or empty
};

}  // namespace _KORRIN_
