/*
 * Implements the shell's EnvUtils services on Win32 and GDI+, holding no state but the bound
 * window, a cached font list and the single-instance mutex handle. Time values are FILETIME counts
 * packed into a 64-bit SysTimeVal, and calendar work goes through SYSTEMTIME, with days checked
 * against the month before the system converts them. Most failures are logged through the caller's
 * Logger with the qualified method name, a site number and the error code, and the method then
 * returns zero or an empty value. Clone makes a new object on the same window, so the font cache
 * and instance lock are not carried over.
 */
#include "shell/win/EnvUtils_StatelessWindows.h"

#include <cwctype>
#include <cwchar>

#include "shell/DateText.h"
#include "shell/Logger.h"
#include "shell/win/CopyToClipboard.h"

namespace _KORRIN_ {

namespace {

// Prefixes Op with this class's qualified name; Site, Err and Suffix go to Win32_FailureText
// unchanged.
void LogFailure(Logger& L, const wchar_t* Op, int Site, DWORD Err, const std::wstring& Suffix = {}) {
    const std::wstring Fn = std::wstring(L"_KORRIN_::EnvUtils_StatelessWindows::") + Op;
    L.Log(Win32_FailureText(Fn.c_str(), Site, Err, Suffix));
}

// Joins the two halves: high 1 and low 2 give 0x100000002, that is 4294967298.
SysTimeVal FromFileTime(const FILETIME& Ft) {
    return static_cast<SysTimeVal>((static_cast<uint64_t>(Ft.dwHighDateTime) << 32) | Ft.dwLowDateTime);
}
// Inverse of FromFileTime; the uint64_t cast keeps the bit pattern, so the round trip returns the
// same value.
FILETIME ToFileTime(SysTimeVal T) {
    const uint64_t U = static_cast<uint64_t>(T);
    return FILETIME{static_cast<DWORD>(U & 0xFFFFFFFFu), static_cast<DWORD>(U >> 32)};
}

// Keeps the year within 1601 to 30827: 1500 becomes 1601 and 40000 becomes 30827.
WORD ClampYear(int Year) { return static_cast<WORD>(Year > 30827 ? 30827 : Year < 1601 ? 1601 : Year); }

// Uses the Gregorian leap rule: 2000 gives February 29 days and 1900 gives 28. A month outside 1
// to 12 gives 0, so any day checked against it is refused.
WORD DaysInMonth(WORD Year, WORD Month) {
    static const WORD Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    const bool Leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    return Month == 2 && Leap ? 29 : Days[Month - 1];
}

// Returns 1 for every face so that enumeration goes on. The set, passed through Param by
// ListFontFamilies, keeps each name once however often it is reported.
int CALLBACK CollectFontFamily(const LOGFONTW* Lf, const TEXTMETRICW*, DWORD, LPARAM Param) {
    const wchar_t* Name = Lf->lfFaceName;
    // Vertical-writing faces start with an at sign; the icon fonts carry MDL2 in their names.
    if (!std::iswalnum(static_cast<wint_t>(Name[0]))) return 1;
    if (std::wcsstr(Name, L"MDL2")) return 1;
    reinterpret_cast<std::set<std::wstring>*>(Param)->insert(Name);
    return 1;
}

// Several ids share one cursor, and any id not listed, negative ones included, gets the arrow.
HCURSOR SystemCursor(int32_t Id) {
    // Each cursor is loaded once per process; function-local statics make that thread-safe.
    switch (Id) {
    case 1: case 6: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_SIZEALL); return C; }
    case 2: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_SIZENESW); return C; }
    case 3: case 8: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_SIZENS); return C; }
    case 4: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_SIZENWSE); return C; }
    case 5: case 7: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_SIZEWE); return C; }
    case 9: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_APPSTARTING); return C; }
    default: { static const HCURSOR C = ::LoadCursorW(nullptr, IDC_ARROW); return C; }
    }
}

}  // namespace

EnvUtils_StatelessWindows::EnvUtils_StatelessWindows(HWND W) : Wnd(W) {}

EnvUtils_StatelessWindows::~EnvUtils_StatelessWindows() { FontNames.clear(); }

std::unique_ptr<EnvUtils> EnvUtils_StatelessWindows::Clone() { return std::make_unique<EnvUtils_StatelessWindows>(Wnd); }

// Counts in ticks. Divide a difference by GetPerfFrequency for seconds: 10,000,000 ticks at a
// frequency of 10,000,000 is one second.
int64_t EnvUtils_StatelessWindows::GetPerfCounter() {
    LARGE_INTEGER C{};
    ::QueryPerformanceCounter(&C);
    return C.QuadPart;
}

int64_t EnvUtils_StatelessWindows::GetPerfFrequency() {
    LARGE_INTEGER F{};
    ::QueryPerformanceFrequency(&F);
    return F.QuadPart;
}

// GetSystemTime gives UTC, so the result counts 100-nanosecond units since 1601 in UTC. It is 0
// when the conversion fails.
SysTimeVal EnvUtils_StatelessWindows::GetSysTime(Logger& L) {
    SYSTEMTIME St{};
    ::GetSystemTime(&St);
    FILETIME Ft{};
    if (!::SystemTimeToFileTime(&St, &Ft)) {
        LogFailure(L, L"GetSysTime", 83, ::GetLastError());
        return 0;
    }
    return FromFileTime(Ft);
}

// The day is checked before the conversion. 2023-02-29 meets DaysInMonth 28 and is refused with 0,
// and so is month 13, which gives 0.
SysTimeVal EnvUtils_StatelessWindows::SysTimeVal_From_YMD(uint16_t Year, uint16_t Month, uint16_t Day, Logger& L) {
    SYSTEMTIME St{};
    St.wYear = ClampYear(Year);
    St.wMonth = Month;
    St.wDay = Day;
    FILETIME Ft{};
    // Wine's conversion rolls some days past a month's end over into the next month; the date is
    // checked here so that every system refuses it alike.
    if (Day < 1 || Day > DaysInMonth(St.wYear, Month)) {
        LogFailure(L, L"SysTimeVal_From_YMD", 122, ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!::SystemTimeToFileTime(&St, &Ft)) {
        LogFailure(L, L"SysTimeVal_From_YMD", 122, ::GetLastError());
        return 0;
    }
    return FromFileTime(Ft);
}

void EnvUtils_StatelessWindows::YMD_From_SysTimeVal(SysTimeVal T, int32_t& Year, int32_t& Month, int32_t& Day, Logger& L) {
    // Zeroed first, so a failed conversion leaves 0, 0, 0.
    Year = Month = Day = 0;
    const FILETIME Ft = ToFileTime(T);
    SYSTEMTIME St{};
    if (!::FileTimeToSystemTime(&Ft, &St)) {
        LogFailure(L, L"YMD_From_SysTimeVal", 150, ::GetLastError());
        return;
    }
    Year = St.wYear;
    Month = St.wMonth;
    Day = St.wDay;
}

// Days are added first as exact multiples of SysTimeVal_PerDay, and years are then moved on the
// calendar. For example, 2024-02-29 plus one year becomes 2025-02-29, which fails the month check,
// so the day becomes 28. If the time has no calendar date, years are added as 365.2425 days each.
void EnvUtils_StatelessWindows::Update_A_SysTimeVal(SysTimeVal& T, int32_t Years, int32_t Days, Logger& L) {
    T += static_cast<int64_t>(Days) * SysTimeVal_PerDay;
    const FILETIME In = ToFileTime(T);
    SYSTEMTIME St{};
    if (!::FileTimeToSystemTime(&In, &St)) {
        LogFailure(L, L"Update_A_SysTimeVal", 188, ::GetLastError());
        // No calendar date to move: step by the mean Gregorian year, so that the result still lies
        // the requested number of years away.
        T += static_cast<int64_t>(Years) * 3652425LL * (SysTimeVal_PerDay / 10000);
        return;
    }
    St.wYear = ClampYear(static_cast<uint16_t>(St.wYear + Years));
    // Only a day past the month's end can be wrong here (29 February moved into a common year):
    // the month's last day keeps the result the requested number of years away. Checked before the
    // conversion, as Wine's rolls such a day over into March.
    if (St.wDay > DaysInMonth(St.wYear, St.wMonth)) {
        LogFailure(L, L"Update_A_SysTimeVal", 205, ERROR_INVALID_PARAMETER);
        St.wDay = DaysInMonth(St.wYear, St.wMonth);
    }
    FILETIME Out{};
    if (!::SystemTimeToFileTime(&St, &Out)) {
        LogFailure(L, L"Update_A_SysTimeVal", 205, ::GetLastError());
        return;
    }
    T = FromFileTime(Out);
}

std::wstring EnvUtils_StatelessWindows::ConvertSysTimeToDateStr(SysTimeVal T, Logger& L) {
    const FILETIME Ft = ToFileTime(T);
    SYSTEMTIME St{};
    if (!::FileTimeToSystemTime(&Ft, &St)) {
        LogFailure(L, L"ConvertSysTimeToDateStr", 230, ::GetLastError());
        // The zeroed SYSTEMTIME is formatted instead, so the text shows year, month and day 0 in
        // the locale's order.
        St = SYSTEMTIME{};
    }
    return Format_DateStr(St.wYear, St.wMonth, St.wDay, DateOrder_OfGlobalLocale());
}

// Returns client coordinates. If ScreenToClient fails, the failure is logged and the screen point
// is returned as it is.
DevicePoint EnvUtils_StatelessWindows::GetCursorPos_DevicePoint(Logger& L) {
    POINT P{};
    if (!::GetCursorPos(&P)) {
        LogFailure(L, L"GetCursorPos_DevicePoint", 265, ::GetLastError());
        return {};
    }
    if (!::ScreenToClient(Wnd, &P)) LogFailure(L, L"GetCursorPos_DevicePoint", 272, ::GetLastError());
    return {static_cast<double>(P.x), static_cast<double>(P.y)};
}

// Takes client coordinates and moves the cursor to the matching screen point.
void EnvUtils_StatelessWindows::SetCursorPos_DevicePoint(int64_t X, int64_t Y, Logger& L) {
    POINT P{static_cast<LONG>(X), static_cast<LONG>(Y)};
    if (!::ClientToScreen(Wnd, &P)) {
        LogFailure(L, L"SetCursorPos_DevicePoint", 293, ::GetLastError());
        return;
    }
    if (!::SetCursorPos(P.x, P.y)) LogFailure(L, L"SetCursorPos_DevicePoint", 301, ::GetLastError());
}

void EnvUtils_StatelessWindows::DebugOutputLine(const std::wstring& Text) {
    // The leading newline and thread id keep lines from several threads apart in the debugger
    // output.
    const std::wstring Line = L"\n" + std::to_wstring(::GetCurrentThreadId()) + L" : " + Text;
    ::OutputDebugStringW(Line.c_str());
}

wchar_t EnvUtils_StatelessWindows::GetPathSeparator() { return L'\\'; }

std::wstring EnvUtils_StatelessWindows::GetNewline() { return L"\r\n"; }

DeviceUnitsPerInch EnvUtils_StatelessWindows::GetDeviceUnitsPerInch(Logger& L) {
    // Keeps DeviceUnitsPerInch's defaults unless GDI+ reports two positive values.
    DeviceUnitsPerInch R;
    const HDC Dc = ::CreateCompatibleDC(nullptr);
    if (!Dc) {
        LogFailure(L, L"GetDeviceUnitsPerInch", 339, ::GetLastError());
        return R;
    }
    {
        // The inner block destroys the Graphics object before DeleteDC releases the DC it draws
        // on.
        Gdiplus::Graphics G(Dc);
        // Without GDI+ started the object is unusable; the defaults then stand.
        if (G.GetLastStatus() == Gdiplus::Ok) {
            const float X = G.GetDpiX(), Y = G.GetDpiY();
            if (X > 0 && Y > 0) R = {static_cast<double>(X), static_cast<double>(Y)};
        }
    }
    ::DeleteDC(Dc);
    return R;
}

void EnvUtils_StatelessWindows::SetCursorShape(int32_t CursorId) { ::SetCursor(SystemCursor(CursorId)); }

// Measures the work area, not the whole screen; 0 on failure. GetScreenHeight_DU does the same for
// the height.
int32_t EnvUtils_StatelessWindows::GetScreenWidth_DU(Logger& L) {
    RECT R{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &R, 0)) {
        LogFailure(L, L"GetScreenWidth_DU", 428, ::GetLastError());
        return 0;
    }
    return R.right - R.left;
}

int32_t EnvUtils_StatelessWindows::GetScreenHeight_DU(Logger& L) {
    RECT R{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &R, 0)) {
        LogFailure(L, L"GetScreenHeight_DU", 449, ::GetLastError());
        return 0;
    }
    return R.bottom - R.top;
}

void EnvUtils_StatelessWindows::SleepMs(uint32_t Ms) { ::Sleep(Ms); }

// Fixed. App_Holder passes the same 5000 ms to the shell as its auto-save interval.
int32_t EnvUtils_StatelessWindows::GetTimerIntervalMs() { return 5000; }

std::set<std::wstring> EnvUtils_StatelessWindows::ListFontFamilies() {
    // Filled on the first call for each object. A list that came back empty is tried again on the
    // next call, and the set is returned by value as a copy.
    if (FontNames.empty()) {
        const HDC Dc = ::GetDC(Wnd);  // the screen's when no window is bound
        if (Dc) {
            LOGFONTW Lf{};
            ::EnumFontFamiliesExW(Dc, &Lf, CollectFontFamily, reinterpret_cast<LPARAM>(&FontNames), 0);
            ::ReleaseDC(Wnd, Dc);
        }
    }
    return FontNames;
}

// Settings (slots 21 to 28): EnvUtils_StatelessWindows_Settings.cpp.
// Folders and files (slots 29 to 35): EnvUtils_StatelessWindows_Files.cpp.

bool EnvUtils_StatelessWindows::RegisterAppInstance(Logger& L, const std::wstring& Product) {
    // The fixed prefix plus the product name gives each product one mutex, which the instances of
    // that product share.
    const std::wstring Name = L"B8670120-D958-4DC9-8C55-DEA04B04D8A7" + Product;
    const HANDLE H = ::CreateMutexW(nullptr, TRUE, Name.c_str());
    // Read at once, before CloseHandle can overwrite it. ERROR_ALREADY_EXISTS with a handle means
    // another instance holds the name, so this one closes its handle and answers false.
    const DWORD Err = ::GetLastError();
    if (H && Err == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(H);
        return false;
    }
    if (H) {
        InstanceLock = H;
        return true;
    }
    // Without the lock the program still runs: a second instance is then not detected.
    L.Log(L"_KORRIN_::EnvUtils_StatelessWindows::RegisterAppInstance : " + Win32_ErrorText(Err));
    return true;
}

void EnvUtils_StatelessWindows::UnregisterAppInstance() {
    // Safe to call repeatedly: the handle is cleared after closing, and a second call does
    // nothing.
    if (!InstanceLock) return;
    ::CloseHandle(InstanceLock);
    InstanceLock = nullptr;
}

std::wstring EnvUtils_StatelessWindows::GetClipboardText() {
    std::wstring Text;
    // Gives an empty string, without logging, when there is no Unicode text or the clipboard will
    // not open.
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT)) return Text;
    if (!::OpenClipboard(Wnd)) return Text;
    if (const HANDLE Data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* P = static_cast<const wchar_t*>(::GlobalLock(Data))) {
            // The block may be larger than the text: stop at the NUL, and never read past the block.
            const size_t MaxChars = ::GlobalSize(Data) / sizeof(wchar_t);
            size_t N = 0;
            while (N < MaxChars && P[N]) ++N;
            Text.assign(P, N);
            ::GlobalUnlock(Data);
        }
    }
    ::CloseClipboard();
    return Text;
}

// Delegates to CopyToClipboard, which releases everything a failed step left, and logs its error
// text.
bool EnvUtils_StatelessWindows::SetClipboardText(const std::wstring& Text, Logger& L) {
    CopyToClipboard Copier(Wnd);
    Copier.Copy(Text);
    if (Copier.ErrorText().empty()) return true;
    L.Log(Copier.ErrorText());
    return false;
}

int32_t EnvUtils_StatelessWindows::GetSizeLimit() { return 10485760; }

// Reads from the running executable's resources. A size of zero counts as a failure, and any
// failure gives an empty view. The locked data is not freed by the caller.
ResourceView EnvUtils_StatelessWindows::LoadResource(uint16_t Id, const wchar_t* Type, Logger& L) {
    const HMODULE Module = ::GetModuleHandleW(nullptr);
    const HRSRC Res = ::FindResourceW(Module, MAKEINTRESOURCEW(Id), Type);
    if (!Res) {
        LogFailure(L, L"LoadResource", 1488, ::GetLastError());
        return {};
    }
    const HGLOBAL Loaded = ::LoadResource(Module, Res);
    if (!Loaded) {
        LogFailure(L, L"LoadResource", 1497, ::GetLastError());
        return {};
    }
    const DWORD Size = ::SizeofResource(Module, Res);
    if (Size == 0) {
        LogFailure(L, L"LoadResource", 1505, ::GetLastError());
        return {};
    }
    const void* Data = ::LockResource(Loaded);
    if (!Data) {
        LogFailure(L, L"LoadResource", 1516, ::GetLastError());
        return {};
    }
    return {Data, static_cast<uint32_t>(Size)};
}

// App_Holder::Rebuild uses this to give the shell a services object bound to the main window.
std::unique_ptr<EnvUtils> Create_EnvUtils_MainWnd(NativeWindow* MainWnd) {
    return std::make_unique<EnvUtils_StatelessWindows>(ToHwnd(MainWnd));
}

}  // namespace _KORRIN_
