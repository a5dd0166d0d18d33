// The persisted settings: values of one key under HKEY_CURRENT_USER. Reads never create the key;
// writes create it with its parents. A failure is logged and a read returns its default.
#include "shell/win/EnvUtils_StatelessWindows.h"

#include <vector>

#include "shell/Logger.h"

namespace _KORRIN_ {

namespace {

// The call sites of one operation, in the order of its registry calls; a site of 0 is unused.
struct RegSites {
    const wchar_t* Op;
    int Open;
    bool OpenSuffix;   // whether the open's failure names the key path
    int Value;
    int SecondValue;
    int Close;
};

// A registry failure: the status the call returned is the error code.
struct RegFailure {
    int Site;
    LSTATUS Status;
    bool WithKeyPath;
};

// The open key, closed on every way out; a failed close is reported once.
class RegKey {
public:
    RegKey(const RegSites& S, const std::wstring& Path, Logger& L) : Sites(S), KeyPath(Path), Lg(L) {}
    ~RegKey() { Close(); }
    void OpenForRead() { Check(::RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath.c_str(), 0, KEY_READ, &Key), Sites.Open, Sites.OpenSuffix); }
    void OpenForWrite() {
        Check(::RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &Key, nullptr),
              Sites.Open, Sites.OpenSuffix);
    }
    void Check(LSTATUS S, int Site, bool WithKeyPath = false) {
        if (S != ERROR_SUCCESS) throw RegFailure{Site, S, WithKeyPath};
    }
    void Report(const RegFailure& F) {
        const std::wstring Fn = std::wstring(L"_KORRIN_::EnvUtils_StatelessWindows::") + Sites.Op;
        Lg.Log(Win32_FailureText(Fn.c_str(), F.Site, static_cast<DWORD>(F.Status), F.WithKeyPath ? KeyPath : std::wstring()));
    }
    void Close() {
        if (!Key) return;
        const LSTATUS S = ::RegCloseKey(Key);
        Key = nullptr;
        if (S != ERROR_SUCCESS) Report({Sites.Close, S, false});
    }
    HKEY Key = nullptr;

private:
    const RegSites& Sites;
    std::wstring KeyPath;
    Logger& Lg;
};

const RegSites PersistFontSites{L"PersistFont", 542, true, 554, 0, 560};
const RegSites GetPersistedFontSites{L"GetPersistedFont", 589, true, 603, 618, 633};
const RegSites PersistUnitsSites{L"PersistUnits", 669, true, 680, 0, 686};
const RegSites GetPersistedUnitsSites{L"GetPersistedUnits", 715, true, 730, 0, 744};
const RegSites GetPersistedBoolSites{L"GetPersistedBool", 776, false, 791, 0, 802};
const RegSites PersistBoolSites{L"PersistBool", 837, false, 851, 0, 857};
const RegSites PersistIntSites{L"PersistInt", 890, true, 901, 0, 907};
const RegSites GetPersistedIntSites{L"GetPersistedInt", 937, true, 951, 0, 957};

void WriteValue(const RegSites& S, const std::wstring& Product, const wchar_t* Name, DWORD Type, const void* Data, DWORD Size, Logger& L) {
    RegKey K(S, Make_SettingsKeyPath(Product), L);
    try {
        K.OpenForWrite();
        K.Check(::RegSetValueExW(K.Key, Name, 0, Type, static_cast<const BYTE*>(Data), Size), S.Value);
        K.Close();
    } catch (const RegFailure& F) {
        K.Report(F);
    }
}

void WriteDword(const RegSites& S, const std::wstring& Product, const wchar_t* Name, int32_t V, Logger& L) {
    const DWORD D = static_cast<DWORD>(V);
    WriteValue(S, Product, Name, REG_DWORD, &D, sizeof D, L);
}

// Reads up to four bytes of the value, whatever its type; false when it could not be read.
bool ReadDword(const RegSites& S, const std::wstring& Product, const wchar_t* Name, DWORD& Type, DWORD& Value, Logger& L) {
    RegKey K(S, Make_SettingsKeyPath(Product), L);
    try {
        K.OpenForRead();
        Value = 0;
        DWORD Size = sizeof Value;
        K.Check(::RegQueryValueExW(K.Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(&Value), &Size), S.Value);
        K.Close();
        return true;
    } catch (const RegFailure& F) {
        K.Report(F);
        return false;
    }
}

}  // namespace

void EnvUtils_StatelessWindows::PersistFont(const std::wstring& Product, const std::wstring& Family, Logger& L) {
    const DWORD Bytes = static_cast<DWORD>((Family.size() + 1) * sizeof(wchar_t));
    WriteValue(PersistFontSites, Product, L"Font", REG_SZ, Family.c_str(), Bytes, L);
}

std::wstring EnvUtils_StatelessWindows::GetPersistedFont(const std::wstring& Product, Logger& L) {
    std::wstring Result = L"System";
    RegKey K(GetPersistedFontSites, Make_SettingsKeyPath(Product), L);
    try {
        K.OpenForRead();
        DWORD Type = 0, Size = 0;
        K.Check(::RegQueryValueExW(K.Key, L"Font", nullptr, &Type, nullptr, &Size), GetPersistedFontSites.Value);
        if (Type == REG_SZ && Size != 0) {
            // Room for a NUL the stored data may lack.
            std::vector<wchar_t> Buf(Size / sizeof(wchar_t) + 2, L'\0');
            DWORD Got = Size;
            K.Check(::RegQueryValueExW(K.Key, L"Font", nullptr, &Type, reinterpret_cast<BYTE*>(Buf.data()), &Got),
                    GetPersistedFontSites.SecondValue);
            const std::wstring Name(Buf.data());
            // Only a family that is installed now, spelled exactly so, is taken.
            const std::set<std::wstring> Families = ListFontFamilies();
            if (Families.count(Name)) Result = Name;
        }
        K.Close();
    } catch (const RegFailure& F) {
        K.Report(F);
    }
    return Result;
}

void EnvUtils_StatelessWindows::PersistUnits(const std::wstring& Product, int32_t Units, Logger& L) {
    WriteDword(PersistUnitsSites, Product, L"Units", Units, L);
}

int32_t EnvUtils_StatelessWindows::GetPersistedUnits(const std::wstring& Product, Logger& L) {
    DWORD Type = 0, V = 0;
    if (!ReadDword(GetPersistedUnitsSites, Product, L"Units", Type, V, L)) return 1;
    return V <= 2 ? static_cast<int32_t>(V) : 1;
}

bool EnvUtils_StatelessWindows::GetPersistedBool(const std::wstring& Product, const std::wstring& Name, Logger& L) {
    DWORD Type = 0, V = 0;
    if (!ReadDword(GetPersistedBoolSites, Product, Name.c_str(), Type, V, L)) return false;
    return Type == REG_DWORD && V == 1;
}

void EnvUtils_StatelessWindows::PersistBool(const std::wstring& Product, const std::wstring& Name, bool V, Logger& L) {
    WriteDword(PersistBoolSites, Product, Name.c_str(), V ? 1 : 0, L);
}

int32_t EnvUtils_StatelessWindows::GetPersistedInt(const std::wstring& Product, const std::wstring& Name, Logger& L) {
    DWORD Type = 0, V = 0;
    if (!ReadDword(GetPersistedIntSites, Product, Name.c_str(), Type, V, L)) return 0;
    return static_cast<int32_t>(V);
}

void EnvUtils_StatelessWindows::PersistInt(const std::wstring& Product, const std::wstring& Name, int32_t V, Logger& L) {
    WriteDword(PersistIntSites, Product, Name.c_str(), V, L);
}

}  // namespace _KORRIN_
