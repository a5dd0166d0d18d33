/*
 * Runs the shared calendar checks against EnvUtils_Fake, then checks its own behaviour. That
 * covers file listing by write time with an exact-case extension, keeping files whose times are
 * equal, stamping moved files with the fake clock, and sharing clock and settings between clones.
 */
#include "tests/support/EnvUtils_Fake.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/Logger.h"
#include "tests/shell/EnvUtils_DateCases.h"

using namespace _KORRIN_;

TEST(EnvUtils_Fake, CalendarMatchesTheSystem) {
    EnvUtils_Fake Env;
    Logger L;
    Check_EnvUtils_DateCases(Env, L);
}

TEST(EnvUtils_Fake, FilesKeepSameTimeEntriesAndMovesTakeTheClock) {
    EnvUtils_Fake Env;
    Logger L;
    const std::wstring Dir = Env.FolderText();
    // c.TXT differs only in the case of its extension and must be left out of the listing, so two
    // files remain.
    for (const wchar_t* Name : {L"b.txt", L"a.txt", L"c.TXT"}) std::ofstream(std::filesystem::path(Dir + Name));
    const auto Same = std::filesystem::last_write_time(std::filesystem::path(Dir + L"a.txt"));
    // Copying a.txt's write time onto b.txt makes their keys equal; both stay listed, a.txt first.
    std::filesystem::last_write_time(std::filesystem::path(Dir + L"b.txt"), Same);

    Files_ByWriteTime Files = Env.ListFiles(Dir, L".txt");
    ASSERT_EQ(Files.size(), 2u);
    EXPECT_EQ(Files.begin()->second, Dir + L"a.txt");
    EXPECT_EQ(std::next(Files.begin())->second, Dir + L"b.txt");

    // The clock is moved far ahead, so the moved file, stamped with it, sorts last.
    Env.SetNow(EnvUtils_Fake::MakeTime(2030, 1, 1));
    std::wstring Moved;
    ASSERT_TRUE(Env.MoveFile_NewTmpName(Dir + L"a.txt", Dir, Moved, L));
    Files = Env.ListFiles(Dir, L".txt");
    ASSERT_EQ(Files.size(), 2u);
    EXPECT_EQ(Files.rbegin()->second, Moved);
    EXPECT_EQ(Files.rbegin()->first, EnvUtils_Fake::MakeTime(2030, 1, 1));
}

TEST(EnvUtils_Fake, ClonesShareClockAndSettings) {
    EnvUtils_Fake Env;
    Logger L;
    std::unique_ptr<EnvUtils> Clone = Env.Clone();
    Env.AdvanceMs(1500);
    EXPECT_EQ(Clone->GetSysTime(L), Env.GetSysTime(L));
    Clone->PersistUnits(L"P", 2, L);
    EXPECT_EQ(Env.GetPersistedUnits(L"P", L), 2);
    // A product never written reads as 1, the units default, and the write to "P" does not affect
    // it.
    EXPECT_EQ(Env.GetPersistedUnits(L"Other", L), 1);
}
