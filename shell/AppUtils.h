#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/Forward.h"

namespace _KORRIN_ {

// What depends on where and how the program was installed: the data folder and the Diagnostic
// library. Called on the window's thread; owned by the entry point, and one more by each model.
class AppUtils {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~AppUtils() = default;                                                                   // 0
    // The data folder, created when missing; empty when it cannot be established.
    virtual std::wstring Get_AppDataFolder(const std::wstring& Product, Logger& L) = 0;             // 1
    // The library's factory, or null. A file name without a folder is looked for next to the
    // program; with Check, the file must hash to Digest before it is loaded.
    virtual std::unique_ptr<Factory> Load_DiagnosticFactory(const std::wstring& FileName, bool Check, uint32_t Digest) = 0;  // 2
    // An example data folder for the missing-folder message.
    virtual std::wstring Get_ExampleDataDirText() = 0;                                               // 3
    AppUtils(const AppUtils&) = delete;  AppUtils& operator=(const AppUtils&) = delete;
protected:
    AppUtils() = default;
};

// The name under which the Diagnostic library exports its factory maker.
inline constexpr const char* DiagnosticFactory_ExportName = "?CreateFactoryDiagnostic@@YAPAXXZ";

// The library check's hash: 32-bit FNV-1 over the bytes in order, each byte taken as a signed 8-bit
// value widened to 32 bits before the exclusive-or. Continue from a previous result to hash in parts.
inline constexpr uint32_t Fnv1_SignExtended_Basis = 2166136261u;
uint32_t Fnv1_SignExtended(const void* Data, size_t Size, uint32_t Hash = Fnv1_SignExtended_Basis);

}  // namespace _KORRIN_
