#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/AppUtils.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

// The data folder under the user's local application data, and the Diagnostic library, loaded
// once per run and never unloaded. Used on the window's thread only.
class AppUtils_Windows final : public AppUtils {
public:
    // Load failures go to the debugger output of a services object bound to no window.
    AppUtils_Windows();
    // Load failures go to the given services object's debugger output.
    explicit AppUtils_Windows(std::unique_ptr<EnvUtils> DebugOut);
    ~AppUtils_Windows() override;                                                                  // 0
    std::wstring Get_AppDataFolder(const std::wstring& Product, Logger& L) override;               // 1
    std::unique_ptr<Factory> Load_DiagnosticFactory(const std::wstring& FileName, bool Check, uint32_t Digest) override;  // 2
    std::wstring Get_ExampleDataDirText() override;                                                // 3

    // The two routes to the data folder; each leaves Folder empty when it fails.
    void Get_AppDataFolder_ViaShell(const std::wstring& Product, std::wstring& Folder, Logger& L);
    void Get_AppDataFolder_ViaRegistry(const std::wstring& Product, const std::wstring& SubKey, const std::wstring& ValueName,
                                       std::wstring& Folder, Logger& L);

private:
    HMODULE Library = nullptr;           // the Diagnostic library once loaded; never released
    std::unique_ptr<EnvUtils> DebugOut;  // owned
};

// Whether the folder exists and opens for reading and writing; one that does not open counts as missing.
bool Dir_Exists(const std::wstring& Path);

}  // namespace _KORRIN_
