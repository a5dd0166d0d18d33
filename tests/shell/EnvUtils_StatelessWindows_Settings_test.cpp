// The persisted settings, on the real registry of the test's Wine prefix, under a product word of
// the tests' own.
#include "shell/win/EnvUtils_StatelessWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

#include "shell/Logger.h"
#include "tests/shell/Win32TestSupport.h"

using namespace _KORRIN_;

namespace {

// A product word used only by these tests, so they read and delete a key path of their own under
// HKEY_CURRENT_USER.
const std::wstring Product = L"KorrinSettingsTest";
// The loops below iterate these arrays, so the expected count of logged lines follows their sizes:
// 3 bools and 8 ints.
const wchar_t* const Bools[] = {L"WndMax", L"OverallDims", L"CursorOverPatch"};
const wchar_t* const Ints[] = {L"WndPlacementLeft", L"WndPlacementRight", L"WndPlacementTop", L"WndPlacementBtm",
                               L"WndScreenLeft",    L"WndScreenRight",    L"WndScreenTop",    L"WndScreenBtm"};

// Opens the key read-only and closes it at once; the result only says whether the settings key
// exists.
bool KeyExists() {
    HKEY K = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Make_SettingsKeyPath(Product).c_str(), 0, KEY_READ, &K) != ERROR_SUCCESS) return false;
    ::RegCloseKey(K);
    return true;
}

// Writes a value straight into the registry, past the services object, so tests can plant values
// of the wrong type or content.
void SetRaw(const wchar_t* Name, DWORD Type, const void* Data, DWORD Size) {
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, Make_SettingsKeyPath(Product).c_str(), Name, Type, Data, Size), ERROR_SUCCESS);
}
void SetRawText(const wchar_t* Name, DWORD Type, const std::wstring& Text) {
    // The size counts the terminating NUL: for "ab" it is (2 + 1) * sizeof(wchar_t) bytes.
    SetRaw(Name, Type, Text.c_str(), static_cast<DWORD>((Text.size() + 1) * sizeof(wchar_t)));
}
void SetRawDword(const wchar_t* Name, DWORD V) { SetRaw(Name, REG_DWORD, &V, sizeof V); }

class SettingsTest : public ::testing::Test {
protected:
    // The key tree is deleted before and after each test so no values carry over between tests or
    // runs; the results are ignored, since the key may be absent.
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, Make_SettingsKeyPath(Product).c_str()); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, Make_SettingsKeyPath(Product).c_str()); }
    // A null window handle, as the settings calls need no window.
    EnvUtils_StatelessWindows Env{nullptr};
    Logger L;
};

}  // namespace

TEST(EnvUtils_StatelessWindows_Settings, KeyPath) {
    EXPECT_EQ(Make_SettingsKeyPath(L"Varnlow"), L"Software\\Brindlecote-4BFB2238\\Varnlow-4BFB2238");
}

TEST_F(SettingsTest, WithoutKeyEveryReadGivesItsDefaultAndLogsOneLine) {
    const std::wstring Cls = L"_KORRIN_::EnvUtils_StatelessWindows::";
    EXPECT_EQ(Env.GetPersistedFont(Product, L), L"System");
    EXPECT_EQ(Env.GetPersistedUnits(Product, L), 1);
    for (const wchar_t* B : Bools) EXPECT_FALSE(Env.GetPersistedBool(Product, B, L)) << B;
    for (const wchar_t* I : Ints) EXPECT_EQ(Env.GetPersistedInt(Product, I, L), 0) << I;
    EXPECT_FALSE(KeyExists());  // a read never creates the key

    const std::vector<std::wstring> Texts = LoggedTexts(L);
    // One line per read: font, units, each bool, each int, so 2 + 3 + 8 = 13.
    ASSERT_EQ(Texts.size(), 2u + std::size(Bools) + std::size(Ints));
    const std::wstring KeyPath = Make_SettingsKeyPath(Product);
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"GetPersistedFont 589") && EndsWith(Texts[0], KeyPath)) << Texts[0];
    EXPECT_TRUE(StartsWith(Texts[1], Cls + L"GetPersistedUnits 715") && EndsWith(Texts[1], KeyPath)) << Texts[1];
    // Unlike the other reads, the bool read's line does not end with the key path.
    EXPECT_TRUE(StartsWith(Texts[2], Cls + L"GetPersistedBool 776") && !EndsWith(Texts[2], KeyPath)) << Texts[2];
    EXPECT_TRUE(StartsWith(Texts.back(), Cls + L"GetPersistedInt 937") && EndsWith(Texts.back(), KeyPath)) << Texts.back();
}

TEST_F(SettingsTest, EveryValueRoundTrips) {
    const std::set<std::wstring> Families = Env.ListFontFamilies();
    ASSERT_FALSE(Families.empty());
    // Any installed family serves; the last one in sorted order is taken.
    const std::wstring Family = *Families.rbegin();
    Env.PersistFont(Product, Family, L);
    EXPECT_TRUE(KeyExists());  // the first write creates the whole key path
    EXPECT_EQ(Env.GetPersistedFont(Product, L), Family);

    // The order 0, 2, 1 makes every write change the stored value, since 0 differs from the
    // default 1, so a write that was ignored would show.
    for (int32_t Units : {0, 2, 1}) {
        Env.PersistUnits(Product, Units, L);
        EXPECT_EQ(Env.GetPersistedUnits(Product, L), Units);
    }
    // Writing true and then false for every name checks that false overwrites true, not only that
    // the default reads false.
    for (bool V : {true, false})
        for (const wchar_t* B : Bools) {
            Env.PersistBool(Product, B, V, L);
            EXPECT_EQ(Env.GetPersistedBool(Product, B, L), V) << B;
        }
    int32_t V = -1920;  // a window on a monitor left of the primary one
    // V += 7 gives each name its own value, -1913, -1906 and so on up to -1864, all negative to
    // check signed storage.
    for (const wchar_t* I : Ints) Env.PersistInt(Product, I, V += 7, L);
    V = -1920;
    // Resetting V replays the same sequence for the reads.
    for (const wchar_t* I : Ints) EXPECT_EQ(Env.GetPersistedInt(Product, I, L), V += 7) << I;
    EXPECT_TRUE(LoggedTexts(L).empty());
}

TEST_F(SettingsTest, ValuesOfAnotherKindReadAsDefaults) {
    Env.PersistInt(Product, L"Seed", 0, L);  // makes the key
    const std::set<std::wstring> Families = Env.ListFontFamilies();
    std::wstring Installed;
    for (const std::wstring& F : Families)
        if (std::any_of(F.begin(), F.end(), [](wchar_t C) { return std::iswalpha(static_cast<wint_t>(C)); })) Installed = F;
    ASSERT_FALSE(Installed.empty());
    std::wstring OtherCase = Installed;
    for (wchar_t& C : OtherCase)
        C = static_cast<wchar_t>(std::iswupper(static_cast<wint_t>(C)) ? std::towlower(static_cast<wint_t>(C)) : std::towupper(static_cast<wint_t>(C)));
    // The flipped name must not itself be installed, or the "other letter case" font would
    // legitimately match.
    ASSERT_FALSE(Families.count(OtherCase));

    struct FontCase { const char* Name; DWORD Type; std::wstring Text; };
    // Each case falls back to "System": an unknown family, the right family in the wrong case, the
    // right family stored as REG_EXPAND_SZ, and empty text.
    const FontCase Fonts[] = {{"not installed", REG_SZ, L"No Such Family 9EBA"},
                              {"other letter case", REG_SZ, OtherCase},
                              {"expandable text", REG_EXPAND_SZ, Installed},
                              {"empty", REG_SZ, L""}};
    for (const FontCase& C : Fonts) {
        SCOPED_TRACE(C.Name);
        SetRawText(L"Font", C.Type, C.Text);
        EXPECT_EQ(Env.GetPersistedFont(Product, L), L"System");
    }
    // The same family stored as plain REG_SZ is accepted, so the rejections above came from kind,
    // case or text, not from the family.
    SetRawText(L"Font", REG_SZ, Installed);
    EXPECT_EQ(Env.GetPersistedFont(Product, L), Installed);

    // A stored units value of 7 reads as the default 1.
    SetRawDword(L"Units", 7);
    EXPECT_EQ(Env.GetPersistedUnits(Product, L), 1);
    // A DWORD of 2 reads as false, and so does the text "1" stored as REG_SZ.
    SetRawDword(L"WndMax", 2);
    EXPECT_FALSE(Env.GetPersistedBool(Product, L"WndMax", L));
    SetRawText(L"WndMax", REG_SZ, L"1");
    EXPECT_FALSE(Env.GetPersistedBool(Product, L"WndMax", L));
    // Values of the wrong kind fall back without logging anything, unlike reads of a missing key.
    EXPECT_TRUE(LoggedTexts(L).empty());
}
