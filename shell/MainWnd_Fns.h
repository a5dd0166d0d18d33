#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace _KORRIN_ {

class Logger_SharedState;

// What the main window's menus and messages compute, apart from the window calls themselves.

// The word that names the program in its title, boxes and settings.
inline const std::wstring& Product_Word() {
    static const std::wstring W = L"Varnlow";
    return W;
}

// One wheel notch (120) is 10: the delta divided by 12, truncated toward zero.
int32_t Wheel_Delta(int16_t Raw);

// The title while diagnostic mode is on: the pointer in device units and in window millimetres,
// each millimetre value rounded to 10 decimals and then truncated to a whole number.
std::wstring DiagMode_Title(int64_t X, int64_t Y, double Mmx, double Mmy);

// "&Window Logging" (Window) or "&File Logging": all listed categories off when "&General" is on,
// else all on. Takes the state's mutex.
void Logging_ToggleAll(Logger_SharedState& S, bool Window);
// Toggles one category in the window or the file set. Takes the state's mutex.
void Logging_ToggleOne(Logger_SharedState& S, bool Window, int32_t Category);

// The errors "&Check For Errors" shows: a new iteration from the oldest error, at most five.
std::vector<std::wstring> CheckForErrors_Take(Logger_SharedState& S);
// The box text for those errors (at least one).
std::wstring CheckForErrors_Text(const std::vector<std::wstring>& Errors);
// The File Status box text, with or without log lines to offer.
std::wstring FileStatus_Text(bool HasLines, const std::wstring& DataFolder);
// Lines as one clipboard text: CR LF between them, none after the last.
std::wstring Lines_Joined(const std::vector<std::wstring>& Lines);

}  // namespace _KORRIN_
