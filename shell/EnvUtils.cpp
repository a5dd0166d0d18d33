/*
 * Builds the per-product settings key path and widens narrow names one character at a time.
 */
#include "shell/EnvUtils.h"

namespace _KORRIN_ {

std::wstring Make_SettingsKeyPath(const std::wstring& Product) {
    return L"Software\\Brindlecote-4BFB2238\\" + Product + L"-4BFB2238";
}

std::wstring Widen_FnName(const char* Name) {
    std::wstring W;
    // A null Name yields an empty string.
    for (const char* P = Name; P && *P; ++P) W += static_cast<wchar_t>(static_cast<unsigned char>(*P));
    return W;
}

}  // namespace _KORRIN_
