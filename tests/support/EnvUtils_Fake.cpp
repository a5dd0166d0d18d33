/*
 * Implements the EnvUtils services for tests on one Machine record guarded by its mutex. The
 * record holds a clock in 100 ns SysTimeVal ticks with a 1 MHz performance counter, in-memory
 * settings, fonts, screen, cursor, clipboard and resources, while files are real ones on disk.
 * Calendar conversion goes through day numbers counted from 1970-01-01, and FloorDiv keeps times
 * before that date on the right day. Fakes made by Clone hold the same Machine, so a clock moved
 * through one is seen by all. Only the app-instance set lives outside the Machine, in a
 * process-wide set shared by every fake.
 */
#include "tests/support/EnvUtils_Fake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

#include "shell/DateText.h"
#include "shell/Logger.h"

namespace _KORRIN_ {

namespace fs = std::filesystem;

// Every field except Temp is read and written under Mtx by the methods in this file; Temp's path
// is read without the lock. The defaults give a fixed clock at 12:00 on 5 March 2021, a 1280 by
// 1024 screen and three installed font families.
struct EnvUtils_Fake::Machine {
    // Mutable so that const readers such as DebugLines and ClipboardText can lock it.
    mutable std::mutex Mtx;
    TempFolder Temp;
    SysTimeVal Now = EnvUtils_Fake::MakeTime(2021, 3, 5, 12, 0, 0);
    // Starts at 1 and moves by PerfPerMs per millisecond in AdvanceMs.
    int64_t PerfCounter = 1;
    std::set<std::wstring> Fonts{L"System", L"Liberation Sans", L"Liberation Serif"};
    int32_t ScreenW = 1280, ScreenH = 1024;
    DevicePoint Cursor;
    int32_t Shape = 0;
    std::map<uint16_t, std::string> Resources;
    // Read by SleepMs: true blocks the calling thread, false advances Now and PerfCounter instead.
    bool SleepIsReal = true;
    // Total milliseconds requested of SleepMs in either mode.
    int64_t Slept = 0;
    std::vector<std::wstring> Debug;
    std::wstring Clipboard;
    std::map<std::wstring, std::wstring> FontSettings;            // by settings key
    std::map<std::wstring, int32_t> IntSettings;                  // by settings key + "\" + value name
    // Feeds NewTmpName; only its low 16 bits reach a file name.
    unsigned TmpCounter = 0;
};

namespace {

constexpr int64_t PerfPerMs = 1000;                 // the fake counter runs at 1 MHz
constexpr SysTimeVal UnixEpoch = 116444736000000000LL;  // 1970-01-01 in 100 ns since 1601

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t Y, int64_t M, int64_t D) {
    // Counts years from March so the leap day falls at the end of a year, which puts January and
    // February in the previous year. Worked example for 1970-01-01: Y becomes 1969, Era 4, Yoe
    // 369, Doy 306, Doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    Y -= M <= 2;
    // Subtracting 399 makes the division round down for negative years, so each era is a whole
    // 400-year block.
    const int64_t Era = (Y >= 0 ? Y : Y - 399) / 400;
    const int64_t Yoe = Y - Era * 400;
    const int64_t Doy = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const int64_t Doe = Yoe * 365 + Yoe / 4 - Yoe / 100 + Doy;
    return Era * 146097 + Doe - 719468;
}
// Inverse of DaysFromCivil: it shifts Z into the March-based count, splits it into an era and a
// day of era, then recovers year, month and day. CivilFromDays(0) yields 1970, 1, 1.
void CivilFromDays(int64_t Z, int64_t& Y, int64_t& M, int64_t& D) {
    Z += 719468;
    const int64_t Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const int64_t Doe = Z - Era * 146097;
    const int64_t Yoe = (Doe - Doe / 1460 + Doe / 36524 - Doe / 146096) / 365;
    const int64_t Doy = Doe - (365 * Yoe + Yoe / 4 - Yoe / 100);
    const int64_t Mp = (5 * Doy + 2) / 153;
    D = Doy - (153 * Mp + 2) / 5 + 1;
    M = Mp + (Mp < 10 ? 3 : -9);
    // January and February move back to the following calendar year, undoing the shift made at the
    // start of DaysFromCivil.
    Y = Yoe + Era * 400 + (M <= 2);
}
// Gregorian rule: 2000 is a leap year and 1900 is not. M must be 1 to 12 because Days is indexed
// by M - 1.
int DaysInMonth(int64_t Y, int64_t M) {
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool Leap = (Y % 4 == 0 && Y % 100 != 0) || Y % 400 == 0;
    return M == 2 && Leap ? 29 : Days[M - 1];
}
// Division that rounds toward minus infinity, where C++ truncates toward zero. FloorDiv(-1, 10)
// gives -1, while -1 / 10 gives 0.
int64_t FloorDiv(int64_t A, int64_t B) { return A / B - (A % B != 0 && (A < 0) != (B < 0)); }

// Converts a file-clock stamp to a SysTimeVal through the system clock, truncating to whole 100 ns
// ticks.
SysTimeVal FromFileTime(fs::file_time_type T) {
    const auto Sys = std::chrono::file_clock::to_sys(T);
    return UnixEpoch + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(Sys.time_since_epoch()).count();
}
// Inverse of FromFileTime; used to stamp moved files with the fake clock.
fs::file_time_type ToFileTime(SysTimeVal T) {
    const std::chrono::system_clock::time_point Sys(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<int64_t, std::ratio<1, 10000000>>(T - UnixEpoch)));
    return std::chrono::file_clock::from_sys(Sys);
}

// Writes one log line of the form _KORRIN_::EnvUtils_Fake::<Op> failed : <Detail>, with Op widened
// by Widen_FnName.
void LogFailure(Logger& L, const char* Op, const std::wstring& Detail) {
    L.Log(L"_KORRIN_::EnvUtils_Fake::" + Widen_FnName(Op) + L" failed : " + Detail);
}

// Function-local statics, so the set and its mutex are built on first use from whichever fake
// calls first.
std::mutex& InstancesMtx() { static std::mutex M; return M; }
std::set<std::wstring>& Instances() { static std::set<std::wstring> S; return S; }  // process-wide, like a named mutex

}  // namespace

// A fake made this way gets a fresh Machine with its own temporary folder.
EnvUtils_Fake::EnvUtils_Fake() : M(std::make_shared<Machine>()) {}
// Used only by Clone, to share an existing Machine.
EnvUtils_Fake::EnvUtils_Fake(std::shared_ptr<Machine> Shared) : M(std::move(Shared)) {}
EnvUtils_Fake::~EnvUtils_Fake() = default;  // like the real one, the instance registration is not dropped here

// The day count times SysTimeVal_PerDay, plus the time of day in 100 ns ticks; no field is
// validated. Hour is widened to 64 bits before the multiply, and MakeTime(1970, 1, 1) returns
// UnixEpoch.
SysTimeVal EnvUtils_Fake::MakeTime(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    const int64_t Days = DaysFromCivil(Year, Month, Day);
    return UnixEpoch + Days * SysTimeVal_PerDay + (int64_t(Hour) * 3600 + Minute * 60 + Second) * 10000000LL;
}

void EnvUtils_Fake::SetNow(SysTimeVal T) { std::lock_guard<std::mutex> L(M->Mtx); M->Now = T; }
// Both values move under one lock, so readers never see the clock advanced without the counter.
// One millisecond is 10000 SysTimeVal ticks and PerfPerMs counter ticks.
void EnvUtils_Fake::AdvanceMs(int64_t Ms) {
    std::lock_guard<std::mutex> L(M->Mtx);
    M->Now += Ms * 10000;
    M->PerfCounter += Ms * PerfPerMs;
}
void EnvUtils_Fake::SetPerfCounter(int64_t C) { std::lock_guard<std::mutex> L(M->Mtx); M->PerfCounter = C; }
void EnvUtils_Fake::SetFontFamilies(std::set<std::wstring> Names) { std::lock_guard<std::mutex> L(M->Mtx); M->Fonts = std::move(Names); }
void EnvUtils_Fake::SetScreenSize(int32_t W, int32_t H) { std::lock_guard<std::mutex> L(M->Mtx); M->ScreenW = W; M->ScreenH = H; }
void EnvUtils_Fake::SetCursorPos(DevicePoint P) { std::lock_guard<std::mutex> L(M->Mtx); M->Cursor = P; }
void EnvUtils_Fake::SetResource(uint16_t Id, std::string Bytes) { std::lock_guard<std::mutex> L(M->Mtx); M->Resources[Id] = std::move(Bytes); }
void EnvUtils_Fake::SetSleepIsReal(bool Real) { std::lock_guard<std::mutex> L(M->Mtx); M->SleepIsReal = Real; }
const fs::path& EnvUtils_Fake::Folder() const { return M->Temp.Path(); }
// Appends the platform separator so that file names can be concatenated onto the text, as
// ListFiles and NewTmpName do.
std::wstring EnvUtils_Fake::FolderText() const { return M->Temp.Path().wstring() + static_cast<wchar_t>(fs::path::preferred_separator); }
// Returns a copy taken under the lock, so the caller can keep it while other threads add lines.
std::vector<std::wstring> EnvUtils_Fake::DebugLines() const { std::lock_guard<std::mutex> L(M->Mtx); return M->Debug; }
int32_t EnvUtils_Fake::CursorShape() const { std::lock_guard<std::mutex> L(M->Mtx); return M->Shape; }
std::wstring EnvUtils_Fake::ClipboardText() const { std::lock_guard<std::mutex> L(M->Mtx); return M->Clipboard; }
int64_t EnvUtils_Fake::SleptMs() const { std::lock_guard<std::mutex> L(M->Mtx); return M->Slept; }

// The clone shares M but starts with an empty InstanceName, so it cannot unregister a name that
// this object registered.
std::unique_ptr<EnvUtils> EnvUtils_Fake::Clone() { return std::unique_ptr<EnvUtils>(new EnvUtils_Fake(M)); }

int64_t EnvUtils_Fake::GetPerfCounter() { std::lock_guard<std::mutex> L(M->Mtx); return M->PerfCounter; }
// Ticks per second: PerfPerMs times 1000, which is 1,000,000 and matches the step used by
// AdvanceMs.
int64_t EnvUtils_Fake::GetPerfFrequency() { return PerfPerMs * 1000; }
SysTimeVal EnvUtils_Fake::GetSysTime(Logger&) { std::lock_guard<std::mutex> L(M->Mtx); return M->Now; }

SysTimeVal EnvUtils_Fake::SysTimeVal_From_YMD(uint16_t Year, uint16_t Month, uint16_t Day, Logger& L) {
    // The year is clamped to 1601..30827 before the check, so Year 1500 yields a 1601 date rather
    // than an error; only the month and day can fail. Example: 2023-02-29 fails because
    // DaysInMonth(2023, 2) is 28, so the call logs and returns 0.
    const int Y = std::clamp<int>(Year, 1601, 30827);
    if (Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Y, Month)) {
        LogFailure(L, "SysTimeVal_From_YMD", L"no such date");
        return 0;
    }
    return MakeTime(Y, Month, Day);
}

void EnvUtils_Fake::YMD_From_SysTimeVal(SysTimeVal T, int32_t& Year, int32_t& Month, int32_t& Day, Logger& L) {
    // Zeroed first so that the failure path leaves 0, 0, 0. Times from 0 up to UnixEpoch are
    // accepted and give a negative day number, which FloorDiv rounds down to the right day.
    Year = Month = Day = 0;
    if (T < 0) {
        LogFailure(L, "YMD_From_SysTimeVal", L"negative time");
        return;
    }
    int64_t Y, Mo, D;
    CivilFromDays(FloorDiv(T - UnixEpoch, SysTimeVal_PerDay), Y, Mo, D);
    Year = static_cast<int32_t>(Y);  Month = static_cast<int32_t>(Mo);  Day = static_cast<int32_t>(D);
}

// Days are added first, then the year is moved on the resulting date, keeping the time of day. The
// new year is clamped to 1601..30827, and a day past the end of the new month is cut back to its
// last day.
void EnvUtils_Fake::Update_A_SysTimeVal(SysTimeVal& T, int32_t Years, int32_t Days, Logger&) {
    T += int64_t(Days) * SysTimeVal_PerDay;
    const int64_t DayNo = FloorDiv(T - UnixEpoch, SysTimeVal_PerDay);
    // TimeOfDay stays in 0..SysTimeVal_PerDay-1 even before 1970 because DayNo was floored.
    const int64_t TimeOfDay = (T - UnixEpoch) - DayNo * SysTimeVal_PerDay;
    int64_t Y, Mo, D;
    CivilFromDays(DayNo, Y, Mo, D);
    Y = std::clamp<int64_t>(static_cast<uint16_t>(Y + Years), 1601, 30827);
    D = std::min<int64_t>(D, DaysInMonth(Y, Mo));  // 29 February in a common year becomes the 28th
    T = UnixEpoch + DaysFromCivil(Y, Mo, D) * SysTimeVal_PerDay + TimeOfDay;
}

// A negative T makes YMD_From_SysTimeVal log and return zeros, which are formatted as they stand;
// the field order comes from the global locale.
std::wstring EnvUtils_Fake::ConvertSysTimeToDateStr(SysTimeVal T, Logger& L) {
    int32_t Y, Mo, D;
    YMD_From_SysTimeVal(T, Y, Mo, D, L);
    return Format_DateStr(Y, Mo, D, DateOrder_OfGlobalLocale());
}

DevicePoint EnvUtils_Fake::GetCursorPos_DevicePoint(Logger&) { std::lock_guard<std::mutex> L(M->Mtx); return M->Cursor; }
void EnvUtils_Fake::SetCursorPos_DevicePoint(int64_t X, int64_t Y, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    // Stored as doubles, with no clamping to the screen size.
    M->Cursor = {static_cast<double>(X), static_cast<double>(Y)};
}
void EnvUtils_Fake::DebugOutputLine(const std::wstring& Text) { std::lock_guard<std::mutex> L(M->Mtx); M->Debug.push_back(Text); }
wchar_t EnvUtils_Fake::GetPathSeparator() { return static_cast<wchar_t>(fs::path::preferred_separator); }
std::wstring EnvUtils_Fake::GetNewline() { return L"\r\n"; }
// Fixed at 96 by 96, whatever SetScreenSize was given.
DeviceUnitsPerInch EnvUtils_Fake::GetDeviceUnitsPerInch(Logger&) { return {96, 96}; }
void EnvUtils_Fake::SetCursorShape(int32_t CursorId) { std::lock_guard<std::mutex> L(M->Mtx); M->Shape = CursorId; }
int32_t EnvUtils_Fake::GetScreenWidth_DU(Logger&) { std::lock_guard<std::mutex> L(M->Mtx); return M->ScreenW; }
int32_t EnvUtils_Fake::GetScreenHeight_DU(Logger&) { std::lock_guard<std::mutex> L(M->Mtx); return M->ScreenH; }

// The lock is released before sleeping or advancing. AdvanceMs takes the same non-recursive mutex,
// so calling it inside the block would deadlock, and a real sleep under the lock would stall every
// clone. Slept grows by Ms in both modes.
void EnvUtils_Fake::SleepMs(uint32_t Ms) {
    bool Real;
    {
        std::lock_guard<std::mutex> L(M->Mtx);
        M->Slept += Ms;
        Real = M->SleepIsReal;
    }
    if (Real)
        std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
    else
        AdvanceMs(Ms);
}

int32_t EnvUtils_Fake::GetTimerIntervalMs() { return 5000; }
std::set<std::wstring> EnvUtils_Fake::ListFontFamilies() { std::lock_guard<std::mutex> L(M->Mtx); return M->Fonts; }

// Keyed by Make_SettingsKeyPath(Product) alone, so each product keeps one family and a later call
// replaces it.
void EnvUtils_Fake::PersistFont(const std::wstring& Product, const std::wstring& Family, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    M->FontSettings[Make_SettingsKeyPath(Product)] = Family;
}
// Falls back to System when nothing was persisted or when the stored family is no longer in Fonts,
// so SetFontFamilies can hide a persisted choice.
std::wstring EnvUtils_Fake::GetPersistedFont(const std::wstring& Product, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    const auto It = M->FontSettings.find(Make_SettingsKeyPath(Product));
    return It != M->FontSettings.end() && M->Fonts.count(It->second) ? It->second : L"System";
}
// Stored in IntSettings under the name Units, the same key that GetPersistedUnits and
// GetPersistedInt(Product, L"Units") read.
void EnvUtils_Fake::PersistUnits(const std::wstring& Product, int32_t Units, Logger& L) { PersistInt(Product, L"Units", Units, L); }
// Only 0, 1 or 2 are accepted; a missing or out-of-range value gives 1. For example, after
// PersistUnits(P, 5) this reads back 1.
int32_t EnvUtils_Fake::GetPersistedUnits(const std::wstring& Product, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    const auto It = M->IntSettings.find(Make_SettingsKeyPath(Product) + L"\\Units");
    return It != M->IntSettings.end() && It->second >= 0 && It->second <= 2 ? It->second : 1;
}
// Only a stored 1 reads as true, so a PersistInt of 2 under the same name reads false.
bool EnvUtils_Fake::GetPersistedBool(const std::wstring& Product, const std::wstring& Name, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    const auto It = M->IntSettings.find(Make_SettingsKeyPath(Product) + L"\\" + Name);
    return It != M->IntSettings.end() && It->second == 1;
}
void EnvUtils_Fake::PersistBool(const std::wstring& Product, const std::wstring& Name, bool V, Logger& L) { PersistInt(Product, Name, V ? 1 : 0, L); }
int32_t EnvUtils_Fake::GetPersistedInt(const std::wstring& Product, const std::wstring& Name, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    const auto It = M->IntSettings.find(Make_SettingsKeyPath(Product) + L"\\" + Name);
    // A missing name reads as 0, which cannot be told apart from a stored 0.
    return It != M->IntSettings.end() ? It->second : 0;
}
void EnvUtils_Fake::PersistInt(const std::wstring& Product, const std::wstring& Name, int32_t V, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    M->IntSettings[Make_SettingsKeyPath(Product) + L"\\" + Name] = V;
}

// create_directory makes one level only. An existing directory is no error, but a missing parent
// fails and is logged with Path.
void EnvUtils_Fake::EnsureDirExists(const std::wstring& Path, Logger& L) {
    std::error_code Ec;
    fs::create_directory(fs::path(Path), Ec);
    if (Ec) LogFailure(L, "EnsureDirExists", Path);
}

// Folder must end in a separator because names are appended to it as text. Ext is compared exactly
// with the extension including its dot, for example L".tmp". An iteration error ends the listing,
// and an entry whose write time cannot be read is skipped without logging.
Files_ByWriteTime EnvUtils_Fake::ListFiles(const std::wstring& Folder, const std::wstring& Ext) {
    std::vector<std::pair<SysTimeVal, std::wstring>> Found;
    std::error_code Ec;
    for (fs::directory_iterator It(fs::path(Folder), Ec), End; !Ec && It != End; It.increment(Ec)) {
        if (It->is_directory(Ec) || It->path().extension().wstring() != Ext) continue;
        const fs::file_time_type T = It->last_write_time(Ec);
        if (Ec) { Ec.clear(); continue; }
        Found.emplace_back(FromFileTime(T), Folder + It->path().filename().wstring());
    }
    // Sorting by time, then by path, lets each insert below use the end hint.
    std::sort(Found.begin(), Found.end());
    Files_ByWriteTime Files;
    for (auto& F : Found) Files.emplace_hint(Files.end(), F.first, std::move(F.second));
    return Files;
}

// Each try takes the next counter value under the lock and names the file by its low 16 bits in
// upper-case hex; for example, counter 26 gives Folder + 1A + Ext. Names already on disk are
// skipped. The counter is shared by clones, and its hex values repeat every 65536 counts.
std::wstring EnvUtils_Fake::NewTmpName(const std::wstring& Folder, const std::wstring& Ext) {
    for (;;) {
        unsigned N;
        {
            std::lock_guard<std::mutex> L(M->Mtx);
            N = ++M->TmpCounter;
        }
        wchar_t Buf[16];
        std::swprintf(Buf, 16, L"%X", N & 0xFFFF);
        const std::wstring Path = Folder + Buf + Ext;
        std::error_code Ec;
        if (!fs::exists(fs::path(Path), Ec)) return Path;
    }
}

// Fails only when Folder is not a directory. The empty file is written by a temporary ofstream,
// which is closed at the end of the statement.
bool EnvUtils_Fake::CreateTmpFile(const std::wstring& Folder, std::wstring& Path, Logger& L) {
    std::error_code Ec;
    if (!fs::is_directory(fs::path(Folder), Ec)) {
        LogFailure(L, "CreateTmpFile", Folder);
        return false;
    }
    Path = NewTmpName(Folder, L".tmp");
    std::ofstream(fs::path(Path), std::ios::binary);
    return true;
}

// remove reports false when nothing existed, so deleting a missing file is logged the same way as
// a failure.
void EnvUtils_Fake::EnvDeleteFile(const std::wstring& Path, Logger& L) {
    std::error_code Ec;
    if (!fs::remove(fs::path(Path), Ec)) LogFailure(L, "EnvDeleteFile", Path);
}

bool EnvUtils_Fake::ChangeFileExt(const std::wstring& Path, const std::wstring& Ext, std::wstring& NewPath, Logger& L) {
    fs::path P(Path);
    // Ext may come with or without its dot: "txt" and ".txt" both give ".txt", and an empty Ext
    // removes the extension.
    P.replace_extension(Ext.empty() || Ext[0] == L'.' ? Ext : L"." + Ext);
    std::error_code Ec;
    if (fs::exists(P, Ec) && P != fs::path(Path)) {  // like MoveFileW: never replaces
        LogFailure(L, "ChangeFileExt", Path);
        return false;
    }
    // When P equals Path this renames the file onto itself, and the file is left as it was.
    fs::rename(fs::path(Path), P, Ec);
    if (Ec) {
        LogFailure(L, "ChangeFileExt", Path);
        return false;
    }
    NewPath = P.wstring();
    return true;
}

// The new name keeps Src's extension. After the move, the write time is set from the fake clock,
// so ListFiles orders moved files by the test's SysTimeVal rather than by real time. A failure to
// set the time is logged, but the call still returns true.
bool EnvUtils_Fake::MoveFile_NewTmpName(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath, Logger& L) {
    const std::wstring Target = NewTmpName(Folder, fs::path(Src).extension().wstring());
    if (!MoveFileW(Src, Target, L)) return false;
    NewPath = Target;
    std::error_code Ec;
    fs::last_write_time(fs::path(Target), ToFileTime(GetSysTime(L)), Ec);  // best effort, as in the real one
    if (Ec) LogFailure(L, "MoveFile_NewTmpName", Target);
    return true;
}

bool EnvUtils_Fake::MoveFileW(const std::wstring& From, const std::wstring& To, Logger& L) {
    std::error_code Ec;
    // Refuses to overwrite an existing To and refuses a missing From; both cases are logged with
    // From.
    if (fs::exists(fs::path(To), Ec) || !fs::exists(fs::path(From), Ec)) {
        LogFailure(L, "MoveFileW", From);
        return false;
    }
    fs::rename(fs::path(From), fs::path(To), Ec);
    if (Ec) LogFailure(L, "MoveFileW", From);
    return !Ec;
}

// The set is process-wide and shared by every fake, whether cloned or not. A second registration
// of the same Product fails until the first is unregistered, and a failed call leaves InstanceName
// as it was.
bool EnvUtils_Fake::RegisterAppInstance(Logger&, const std::wstring& Product) {
    std::lock_guard<std::mutex> Lock(InstancesMtx());
    if (!Instances().insert(Product).second) return false;
    InstanceName = Product;
    return true;
}

// Only the object that registered holds the name, so calling this again, or on an object that
// never registered, does nothing.
void EnvUtils_Fake::UnregisterAppInstance() {
    if (InstanceName.empty()) return;
    std::lock_guard<std::mutex> Lock(InstancesMtx());
    Instances().erase(InstanceName);
    InstanceName.clear();
}

std::wstring EnvUtils_Fake::GetClipboardText() { return ClipboardText(); }
// Always succeeds.
bool EnvUtils_Fake::SetClipboardText(const std::wstring& Text, Logger&) {
    std::lock_guard<std::mutex> L(M->Mtx);
    M->Clipboard = Text;
    return true;
}
int32_t EnvUtils_Fake::GetSizeLimit() { return 10485760; }

// The Type argument is ignored. An unset or empty resource logs its id and returns an empty view.
// The view points into the string stored in the Machine, so it is valid only until SetResource
// replaces that id.
ResourceView EnvUtils_Fake::LoadResource(uint16_t Id, const wchar_t*, Logger& L) {
    std::lock_guard<std::mutex> Lock(M->Mtx);
    const auto It = M->Resources.find(Id);
    if (It == M->Resources.end() || It->second.empty()) {
        L.Log(L"_KORRIN_::EnvUtils_Fake::LoadResource failed : " + std::to_wstring(Id));
        return {};
    }
    return {It->second.data(), static_cast<uint32_t>(It->second.size())};
}

}  // namespace _KORRIN_
