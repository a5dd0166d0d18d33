/*
 * Computes what the main window's menus and message boxes need, apart from the window calls
 * themselves. It scales wheel deltas, builds the diagnostic-mode title and toggles logging
 * categories in either the window set or the file set of the shared logger state, holding its
 * mutex. It collects the oldest errors for the error box and builds the box and clipboard texts.
 * CheckForErrors_Take supplies the list that CheckForErrors_Text formats.
 */
#include "shell/MainWnd_Fns.h"

#include <cmath>
#include <mutex>
#include <set>

#include "shell/Logger_SharedState.h"
#include "shell/Logging_Category.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

namespace {
// The box shows the oldest errors only: a long list would not fit on the screen.
constexpr int MaxErrorsShown = 5;

// The returned reference points into shared state, so the callers take S.Mtx before they call
// this.
std::set<Logging_Category>& LoggingSet(Logger_SharedState& S, bool Window) { return Window ? S.WindowLogging : S.FileLogging; }
}  // namespace

// Integer division truncates toward zero: 120 gives 10, -125 gives -12, and 5 gives 0.
int32_t Wheel_Delta(int16_t Raw) { return int32_t(Raw) / 12; }

std::wstring DiagMode_Title(int64_t X, int64_t Y, double Mmx, double Mmy) {
    // Rounding first keeps a value a hair under a whole number from losing a unit: 12.99999999999
    // rounds to 13.0 and stays 13 rather than truncating to 12.
    const int64_t Mx = int64_t(std::trunc(RoundToDecimals(10, Mmx)));
    const int64_t My = int64_t(std::trunc(RoundToDecimals(10, Mmy)));
    return Product_Word() + L"  [device " + std::to_wstring(X) + L", " + std::to_wstring(Y) + L"] [mm " +
           std::to_wstring(Mx) + L", " + std::to_wstring(My) + L"]";
}

void Logging_ToggleAll(Logger_SharedState& S, bool Window) {
    std::lock_guard<std::mutex> L(*S.Mtx);
    std::set<Logging_Category>& Set = LoggingSet(S, Window);
    // General decides the direction: when it is on, clear() also removes categories missing from
    // the menu list; otherwise every listed category is inserted and those already on stay on.
    if (Set.count(Logging_Category::General)) {
        Set.clear();
        return;
    }
    for (const Logging_Category_MenuEntry& E : Logging_Category_MenuList()) Set.insert(E.Category);
}

void Logging_ToggleOne(Logger_SharedState& S, bool Window, int32_t Category) {
    std::lock_guard<std::mutex> L(*S.Mtx);
    std::set<Logging_Category>& Set = LoggingSet(S, Window);
    const Logging_Category C = static_cast<Logging_Category>(Category);
    // erase returns 1 when the category was on, which turns it off; 0 means it was off, so the
    // insert turns it on.
    if (!Set.erase(C)) Set.insert(C);
}

std::vector<std::wstring> CheckForErrors_Take(Logger_SharedState& S) {
    int32_t Id = 0;
    {
        std::lock_guard<std::mutex> L(*S.Mtx);
        // Only the start of the iteration runs under the mutex; the loop below stops after five
        // errors or when GetNext_ErrorIteration returns false, so no errors give an empty vector.
        Id = S.Begin_ErrorIteration();
    }
    std::vector<std::wstring> Errors;
    std::wstring Text;
    for (int I = 0; I < MaxErrorsShown && S.GetNext_ErrorIteration(Id, Text); ++I) Errors.push_back(Text);
    return Errors;
}

std::wstring CheckForErrors_Text(const std::vector<std::wstring>& Errors) {
    std::wstring T = Product_Word() + L" has experienced errors:\n\n";
    for (const std::wstring& E : Errors) T += E + L"\n";
    return T + L"\n\nCopy errors to the clipboard?";
}

std::wstring FileStatus_Text(bool HasLines, const std::wstring& DataFolder) {
    // Only the variant with log lines asks about the clipboard, because without lines there is
    // nothing to copy.
    if (HasLines) return L"File Status : log exists\n\nUsing folder : " + DataFolder + L"\n\nCopy log to the clipboard?";
    return L"File Status : no errors\n\nUsing folder : " + DataFolder;
}

std::wstring Lines_Joined(const std::vector<std::wstring>& Lines) {
    std::wstring T;
    for (size_t I = 0; I < Lines.size(); ++I) {
        // The separator goes before every line but the first: {"a","b"} gives "a\r\nb", and an
        // empty vector gives an empty string.
        if (I) T += L"\r\n";
        T += Lines[I];
    }
    return T;
}

}  // namespace _KORRIN_
