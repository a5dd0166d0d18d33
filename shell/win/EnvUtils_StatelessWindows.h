/*
 * Declares the Windows implementation of the EnvUtils services, each an override of the base:
 * timing, dates, cursor and screen, persisted settings, files, clipboard, single-instance
 * registration and resources. The persisted settings are values of one key under HKEY_CURRENT_USER
 * built from the product name, and a failed read logs and returns a default. The file methods make
 * Win32 calls and report failures to the given Logger instead of throwing. MoveFile_NewTmpName
 * reads the current UTC system time and passes it to MoveFile_NewTmpName_Core, which reserves a
 * unique name, puts Src's extension on it, moves the file there and stamps its write time.
 */
#pragma once
#include <memory>
#include <set>
#include <string>

#include "shell/EnvUtils.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

// The Windows implementation of the services. Keeps no lock: its only state after creation is the
// font-name cache and the single-instance handle.
class EnvUtils_StatelessWindows final : public EnvUtils {
public:
    explicit EnvUtils_StatelessWindows(HWND Wnd);
    ~EnvUtils_StatelessWindows() override;                                                               // 0
    std::unique_ptr<EnvUtils> Clone() override;                                                          // 1
    int64_t GetPerfCounter() override;                                                                   // 2
    int64_t GetPerfFrequency() override;                                                                 // 3
    SysTimeVal GetSysTime(Logger& L) override;                                                           // 4
    SysTimeVal SysTimeVal_From_YMD(uint16_t Year, uint16_t Month, uint16_t Day, Logger& L) override;     // 5
    void YMD_From_SysTimeVal(SysTimeVal T, int32_t& Year, int32_t& Month, int32_t& Day, Logger& L) override;  // 6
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
    void SleepMs(uint32_t Ms) override;                                                                  // 18
    int32_t GetTimerIntervalMs() override;                                                               // 19
    std::set<std::wstring> ListFontFamilies() override;                                                  // 20
    // Stores Family, with its terminating NUL, as the REG_SZ value Font.
    void PersistFont(const std::wstring& Product, const std::wstring& Family, Logger& L) override;       // 21
    // Gives the stored family only when it is a non-empty REG_SZ that names, spelled exactly so, a
    // family ListFontFamilies returns now; in every other case, including a registry failure, it
    // gives System.
    std::wstring GetPersistedFont(const std::wstring& Product, Logger& L) override;                      // 22
    void PersistUnits(const std::wstring& Product, int32_t Units, Logger& L) override;                   // 23
    // A stored value above 2, or a failed read, gives 1.
    int32_t GetPersistedUnits(const std::wstring& Product, Logger& L) override;                          // 24
    // True only for a REG_DWORD of exactly 1; a missing value, or one of another type, reads as
    // false.
    bool GetPersistedBool(const std::wstring& Product, const std::wstring& Name, Logger& L) override;    // 25
    void PersistBool(const std::wstring& Product, const std::wstring& Name, bool V, Logger& L) override; // 26
    // Takes the value's first four bytes whatever its type; a failed read gives 0.
    int32_t GetPersistedInt(const std::wstring& Product, const std::wstring& Name, Logger& L) override;  // 27
    void PersistInt(const std::wstring& Product, const std::wstring& Name, int32_t V, Logger& L) override;  // 28
    // Returns quietly when Path is already a folder; a file of that name, or a missing parent, is
    // logged, since CreateDirectoryW makes one level only.
    void EnsureDirExists(const std::wstring& Path, Logger& L) override;                                  // 29
    // Folder must end in a separator, because only "*" is appended to it; Ext is matched with its
    // dot and case-sensitively, and each file is keyed by its raw 64-bit last-write FILETIME; a
    // folder that cannot be read gives an empty result.
    Files_ByWriteTime ListFiles(const std::wstring& Folder, const std::wstring& Ext) override;           // 30
    // GetTempFileNameW picks a unique name in Folder and creates it; the file is then recreated
    // empty and closed, and Path is set only on success.
    bool CreateTmpFile(const std::wstring& Folder, std::wstring& Path, Logger& L) override;              // 31
    void EnvDeleteFile(const std::wstring& Path, Logger& L) override;                                    // 32
    // Renames the file on disk: the part from the name's last dot is replaced by Ext, with a dot
    // added when Ext lacks one, and an empty Ext drops the extension; for example C:\d\a.tmp with
    // "log" becomes C:\d\a.log.
    bool ChangeFileExt(const std::wstring& Path, const std::wstring& Ext, std::wstring& NewPath, Logger& L) override;  // 33
    // Returns false only when the file was not moved; a failed time stamp after the move is logged
    // and still returns true.
    bool MoveFile_NewTmpName(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath, Logger& L) override;  // 34
    // A plain rename; it fails when To already exists.
    bool MoveFileW(const std::wstring& From, const std::wstring& To, Logger& L) override;                // 35
    bool RegisterAppInstance(Logger& L, const std::wstring& Product) override;                           // 36
    void UnregisterAppInstance() override;                                                               // 37
    std::wstring GetClipboardText() override;                                                            // 38
    bool SetClipboardText(const std::wstring& Text, Logger& L) override;                                 // 39
    int32_t GetSizeLimit() override;                                                                     // 40
    ResourceView LoadResource(uint16_t Id, const wchar_t* Type, Logger& L) override;                     // 41

    // MoveFile_NewTmpName with the time to stamp given, so that the stamp can be checked.
    bool MoveFile_NewTmpName_Core(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath,
                                  const SYSTEMTIME& Now, Logger& L);

private:
    HWND Wnd;                          // not owned; may be null
    HANDLE InstanceLock = nullptr;     // owned by the process once taken: never closed here
    std::set<std::wstring> FontNames;  // cache of ListFontFamilies
};

}  // namespace _KORRIN_
