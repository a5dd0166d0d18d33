/*
 * Checks the pieces file store against one fixed text. A two-piece design must write byte for byte
 * as GoldenText, read back equal from CRLF or LF text, and write the same bytes again. Other tests
 * cover the colour table built by ProcessPieces_Into_PiecesData, writes that fail without leaving
 * files, the repository and recycle-bin folders with their listings and moves, the auto-save file,
 * and the null store that does nothing. Most tests start from GoldenDesign, whose Q is turned into
 * PiecesData by ProcessPieces_Into_PiecesData before any Write_ call.
 */
#include "model/Pieces_FileIO_Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "model/Pieces_FileIO_Null.h"
#include "tests/model/PiecesFileFixture.h"
#include "tests/support/EnvUtils_Fake.h"

namespace _KORRIN_ {
namespace {

namespace fs = std::filesystem;

// A square patch and a strip: the smallest design whose file shows every kind of line.
struct GoldenDesign : PiecesFileFixture {
    // Q is made through the fixture's NewPieces and filled in the constructor, so every test built
    // on GoldenDesign starts with these two pieces.
    std::unique_ptr<QPieces> Q = NewPieces();
    GoldenDesign() {
        // A repeat of 1 by 0.5, turned a quarter turn, with rotations applying: GoldenText's first
        // BEGIN_PATTERN line holds these values, with ANGLE written as Pi/2 to 15 places.
        auto Pat = VisPat::VisPat_FromValues(1.0, 0.5, Angle(Pi / 2), true, Shading(Clr(255, 255, 255)));
        Pat->AddPart(PatternPart(PtList{{0, 0}, {0.5, 0}, {0, 0.25}}, Shading(Clr(0, 0, 255)), PatternPart::Kind_Poly));
        Pat->AddPart(PatternPart(PtList{{0.5, 0.25}, {1, 0.25}, {1, 0.5}, {0.5, 0.5}}, Shading(Clr(0, 255, 0)),
                                 PatternPart::Kind_Ellipse));
        Q->AddPiece(Patch(RectPts(0, 0, 1, 1), Shading(Clr(200, 10, 10)), std::move(Pat)), Llo);
        // The strip gets no pattern of its own, and its shading carries integer fields 1 and 2.
        // GoldenText shows a second pattern, with ROTATIONS_APPLY=F, a 1 by 1 repeat and a 0,0,0
        // background, and the strip line points to it as pattern 1.
        Q->AddPiece(Strip(RectPts(-4, -0.25, 4, 0.5), Shading(Clr(200, 10, 10), 1, 2)), Llo);
    }
};

// Colours appear in order of first use. First comes the patch's 200,10,10, which the strip shares,
// so it has one entry. Then come the two part colours, the white background and the second
// pattern's black. Numbers carry 15 decimals and every line ends in CRLF.
const char* const GoldenText =
    "BEGIN_COLOURS\r\n"
    "    200,10,10\r\n"
    "    0,0,255\r\n"
    "    0,255,0\r\n"
    "    255,255,255\r\n"
    "    0,0,0\r\n"
    "END_COLOURS\r\n"
    "BEGIN_PATTERNS\r\n"
    "    BEGIN_PATTERN ROTATIONS_APPLY=T RPT_SIZE=(1.000000000000000,0.500000000000000) ANGLE=1.570796326794897 "
    "VIEW_BKGND_CLR=3\r\n"
    "        POLY 1 (0.000000000000000,0.000000000000000)(0.500000000000000,0.000000000000000)"
    "(0.000000000000000,0.250000000000000)\r\n"
    "        ELL 2 (0.500000000000000,0.250000000000000)(1.000000000000000,0.250000000000000)"
    "(1.000000000000000,0.500000000000000)(0.500000000000000,0.500000000000000)\r\n"
    "    END_PATTERN\r\n"
    "    BEGIN_PATTERN ROTATIONS_APPLY=F RPT_SIZE=(1.000000000000000,1.000000000000000) ANGLE=0.000000000000000 "
    "VIEW_BKGND_CLR=4\r\n"
    "    END_PATTERN\r\n"
    "END_PATTERNS\r\n"
    "BEGIN_PIECES\r\n"
    "    PATCH 0 0 (1.000000000000000,1.000000000000000)(0.000000000000000,1.000000000000000)"
    "(0.000000000000000,0.000000000000000)(1.000000000000000,0.000000000000000)\r\n"
    "    STRIP 0 1 (0.000000000000000,0.250000000000000)(-4.000000000000000,0.250000000000000)"
    "(-4.000000000000000,-0.250000000000000)(0.000000000000000,-0.250000000000000)\r\n"
    "END_PIECES\r\n";

TEST(Pieces_FileIO_Core, WritesTheExactGrammar) {
    GoldenDesign T;
    const std::wstring P = T.PathOf(L"golden.txt");
    ASSERT_TRUE(T.WriteDesign(T.Q, P));
    EXPECT_EQ(T.Bytes(P), GoldenText);
}

TEST(Pieces_FileIO_Core, RoundTripIsEqualAndWritesIdenticalBytes) {
    GoldenDesign T;
    // More pieces: the same pattern again (one entry), the same shape with the other rotations flag
    // (an entry of its own), a turned patch and colours repeated.
    T.Q->AddPiece(T.Patch(PtList{{2, 2}, {3, 2}, {2.5, 3}}, Shading(Clr(0, 0, 255)), T.PiecesOf(*T.Q)[0]->Pattern->Scaled(1.0)),
                  T.Llo);
    // A copy of the first pattern that differs only in the rotations flag, so it must get a table
    // entry of its own.
    auto Other = T.PiecesOf(*T.Q)[0]->Pattern->Scaled(1.0);
    Other->RotationsApply = false;
    T.Q->AddPiece(T.Patch(RectPts(5, 5, 2, 1), Shading(Clr(9, 8, 7)), std::move(Other)), T.Llo);
    T.Q->AddPiece(T.Patch(T.Geo.RotatePoints_AntiClockwise(RectPts(10, 0, 3, 1), 0.3)), T.Llo);

    PiecesData D;
    T.Core.ProcessPieces_Into_PiecesData(T.Q, D, T.Geo);
    // Three patterns: the golden one, the strip's plain one at index 1, and Other at index 2. The
    // triangle patch at piece index 2 reuses entry 0 because Scaled(1.0) gives an equal pattern.
    EXPECT_EQ(D.Patterns.size(), 3u);
    EXPECT_EQ(D.Pieces[2].PatternIndex, 0);
    EXPECT_EQ(D.Pieces[3].PatternIndex, 2);

    const std::wstring First = T.PathOf(L"first.txt"), Second = T.PathOf(L"second.txt"), Again = T.PathOf(L"again.txt");
    ASSERT_TRUE(T.WriteDesign(T.Q, First));
    ASSERT_TRUE(T.WriteDesign(T.Q, Second));
    // Two writes of one design give the same bytes, so nothing in the output varies from one write
    // to the next.
    EXPECT_EQ(T.Bytes(First), T.Bytes(Second));

    auto Back = T.Read(First);
    T.ExpectSameDesign(*T.Q, *Back);
    ASSERT_TRUE(T.WriteDesign(Back, Again));
    // Reading and then writing again reproduces the file exactly, so the reader keeps every value
    // the writer emits, including the 15-decimal numbers.
    EXPECT_EQ(T.Bytes(First), T.Bytes(Again));
    EXPECT_TRUE(T.LogLines().empty());
}

TEST(Pieces_FileIO_Core, CrLfAndLfFilesReadAlike) {
    GoldenDesign T;
    std::string Lf = GoldenText;
    // Drops every CR, leaving LF-only line ends.
    Lf.erase(std::remove(Lf.begin(), Lf.end(), '\r'), Lf.end());
    auto FromCrLf = T.ReadText(GoldenText);
    auto FromLf = T.ReadText(Lf);
    ASSERT_EQ(FromCrLf->GetNum(), 2u);
    T.ExpectSameDesign(*FromCrLf, *FromLf);
    T.ExpectSameDesign(*T.Q, *FromLf);
    // The shared integer fields are not stored: colours come back with 255 and 0.
    EXPECT_EQ(T.PiecesOf(*FromLf)[1]->Shading.Int1, 255);
    EXPECT_EQ(T.PiecesOf(*FromLf)[1]->Shading.Int2, 0);
}

TEST(Pieces_FileIO_Core, ColourTableListsColoursInOrderOfFirstUse) {
    PiecesFileFixture T;
    auto Q = T.NewPieces();
    auto Pat = VisPat::VisPat_FromValues(1, 1, Angle(0.0), false, Shading(Clr(50, 50, 50)));
    Pat->AddPart(PatternPart(PtList{{0, 0}, {1, 0}, {0, 1}}, Shading(Clr(9, 0, 0)), 0));
    Pat->AddPart(PatternPart(PtList{{0, 0}, {1, 0}, {0, 1}}, Shading(Clr(1, 0, 0)), 0));
    Q->AddPiece(T.Patch(RectPts(0, 0, 1, 1), Shading(Clr(9, 0, 0)), std::move(Pat)), T.Llo);
    PiecesData D;
    // D already holds 7,7,7, so that colour keeps index 0 and the design's colours are appended
    // after it.
    D.AddShading(Shading(Clr(7, 7, 7)));  // not emptied first
    T.Core.ProcessPieces_Into_PiecesData(Q, D, T.Geo);
    ASSERT_EQ(D.Colours.size(), 4u);
    EXPECT_EQ(D.Colours[0].Colour, Clr(7, 7, 7));
    EXPECT_EQ(D.Colours[1].Colour, Clr(9, 0, 0));  // the piece's own
    EXPECT_EQ(D.Colours[2].Colour, Clr(1, 0, 0));  // then its pattern's new colours
    EXPECT_EQ(D.Colours[3].Colour, Clr(50, 50, 50));  // then the background
    EXPECT_EQ(D.Pieces[0].ColourIndex, 1);
    // Lookup goes by colour alone: integer fields 3 and 3 still find the entry at index 3, which
    // is returned as text.
    EXPECT_EQ(D.ShadingIndex(Shading(Clr(50, 50, 50), 3, 3)), L"3");
    // A colour that is not in the table throws instead of giving an index.
    EXPECT_THROW(D.ShadingIndex(Shading(Clr(1, 2, 3))), std::exception);
}

TEST(Pieces_FileIO_Core, FailedWriteLeavesNoFile) {
    GoldenDesign T;
    PiecesData D;
    T.Core.ProcessPieces_Into_PiecesData(T.Q, D, T.Geo);
    // Pops 0,0,0, the last table entry and the background of the strip's pattern, so the write
    // meets a shading it cannot index.
    D.Colours.pop_back();  // a pattern colour missing from the table
    const std::wstring P = T.PathOf(L"broken.txt");
    EXPECT_FALSE(T.Core.Write_Core(P, D, *T.Env, T.Log));
    // The failed write leaves no partial file at the target path.
    EXPECT_FALSE(fs::exists(fs::path(P)));
    EXPECT_TRUE(T.Logged(L"_KORRIN_::Pieces_FileIO_Core::Write_Core " + P + L" : Shading not in PiecesData"));

    const std::wstring NoFolder = T.PathOf(L"missing") + L"/x.txt";
    // Writing into a folder that does not exist fails too.
    EXPECT_FALSE(T.WriteDesign(T.Q, NoFolder));
}

TEST(Pieces_FileIO_Core, FolderPaths) {
    PiecesFileFixture T;
    const wchar_t S = T.Env->GetPathSeparator();
    const std::wstring D = T.Data.Path().wstring();
    // Paths join the data folder and the names with the environment's separator. Both folders end
    // in a separator, so file names can be appended directly, as Put does below.
    EXPECT_EQ(T.Core.RepoDir, D + S + L"Repo" + S);
    EXPECT_EQ(T.Core.RecycleBinDir, D + S + L"RecycleBin" + S);
    EXPECT_EQ(T.Core.AutoSaveFile, D + S + L"autosave.txt");
    EXPECT_EQ(Pieces_FileIO_Core::GetAutoSaveFilePath(D, *T.Env), T.Core.AutoSaveFile);
    EXPECT_FALSE(fs::exists(fs::path(T.Core.RepoDir)));  // not made until asked for
}

TEST(Pieces_FileIO_Core, RepositoryListingAndMoves) {
    GoldenDesign T;
    T.Core.Ensure_Repo_Dir(T.Llo);
    T.Core.Ensure_RecycleBin_Dir(T.Llo);
    T.Core.Ensure_Repo_Dir(T.Llo);  // exists already: nothing changes

    PiecesData D;
    T.Core.ProcessPieces_Into_PiecesData(T.Q, D, T.Geo);
    ASSERT_TRUE(T.Core.Write_Repo(D, T.Llo));
    // Two writes of the same data give two distinct files, as the listing below shows.
    ASSERT_TRUE(T.Core.Write_Repo(D, T.Llo));
    T.Put(T.Core.RepoDir + L"upper.TXT", "x");
    T.Put(T.Core.RepoDir + L"left.tmp", "x");
    Files_ByWriteTime Repo;
    T.Core.Get_Repo_Files(Repo, *T.Env);
    // Only the two saved files are listed: neither upper.TXT nor left.tmp counts.
    ASSERT_EQ(Repo.size(), 2u);
    const std::wstring A = Repo.begin()->second, B = std::next(Repo.begin())->second;
    EXPECT_NE(A, B);
    EXPECT_EQ(T.Bytes(A), GoldenText);

    std::wstring InBin;
    // The file moves under RecycleBinDir and keeps a .txt name, and InBin receives its new path.
    ASSERT_TRUE(T.Core.Move_To_RecycleBin(A, InBin, T.Llo));
    EXPECT_EQ(InBin.rfind(T.Core.RecycleBinDir, 0), 0u);
    EXPECT_EQ(fs::path(InBin).extension(), L".txt");
    Files_ByWriteTime Bin;
    T.Core.Get_RecycleBin_Files(Bin, *T.Env);
    ASSERT_EQ(Bin.size(), 1u);
    EXPECT_EQ(Bin.begin()->second, InBin);

    ASSERT_TRUE(T.Core.Move_To_Catalog(InBin, T.Llo));
    T.Core.Get_Repo_Files(Repo, *T.Env);
    ASSERT_EQ(Repo.size(), 2u);
    for (const auto& [Time, Path] : Repo) EXPECT_NE(Path, A);  // back under a new name
    T.Core.Get_RecycleBin_Files(Bin, *T.Env);
    EXPECT_TRUE(Bin.empty());
    // The file has already left the bin, so a second move has no source and fails.
    EXPECT_FALSE(T.Core.Move_To_Catalog(InBin, T.Llo));
}

// Earlier saves already hold the names the next temporary files map to: the new design takes a
// name of its own instead of failing or replacing one of them.
TEST(Pieces_FileIO_Core, NewRepositoryFileNeverTakesAnEarlierName) {
    GoldenDesign T;
    EnvUtils_Fake Env;  // its temporary names are predictable: 1.tmp, 2.tmp, ...
    T.Llo.Env = &Env;
    Pieces_FileIO_Core Core(T.Data.Path().wstring(), Env);
    Core.Ensure_Repo_Dir(T.Llo);
    // Takes the names 1.txt to 3.txt before the write, so the fake's first temporary names already
    // have saved files to clash with.
    for (const wchar_t* Name : {L"1.txt", L"2.txt", L"3.txt"}) T.Put(Core.RepoDir + Name, "earlier save");
    PiecesData D;
    Core.ProcessPieces_Into_PiecesData(T.Q, D, T.Geo);
    // The write still succeeds despite those clashes.
    ASSERT_TRUE(Core.Write_Repo(D, T.Llo));

    int Earlier = 0, New = 0, Other = 0;
    for (const auto& E : fs::directory_iterator(fs::path(Core.RepoDir))) {
        const std::string Content = T.Bytes(E.path().wstring());
        if (E.path().extension() != L".txt") {
            ++Other;
        } else if (Content == "earlier save") {
            ++Earlier;
        } else if (Content == GoldenText) {
            ++New;
        }
    }
    // The three earlier files keep their content and exactly one new file holds the design.
    EXPECT_EQ(Earlier, 3);
    EXPECT_EQ(New, 1);
    EXPECT_EQ(Other, 0);  // no temporary file is left behind
}

TEST(Pieces_FileIO_Core, AutoSaveIsReplacedWholeAndSurvivesAFailedWrite) {
    GoldenDesign T;
    PiecesData D;
    T.Core.ProcessPieces_Into_PiecesData(T.Q, D, T.Geo);
    // The first auto-save creates the file with the golden bytes.
    ASSERT_TRUE(T.Core.Write_AutoSave(D, *T.Env, T.Log));
    EXPECT_EQ(T.Bytes(T.Core.AutoSaveFile), GoldenText);

    T.Q->AddPiece(T.Patch(RectPts(3, 3, 1, 1)), T.Llo);
    PiecesData More;
    T.Core.ProcessPieces_Into_PiecesData(T.Q, More, T.Geo);
    // The second auto-save replaces the whole file, so reading it back gives all three pieces.
    ASSERT_TRUE(T.Core.Write_AutoSave(More, *T.Env, T.Log));
    const std::string Bigger = T.Bytes(T.Core.AutoSaveFile);
    EXPECT_EQ(T.Read(T.Core.AutoSaveFile)->GetNum(), 3u);

    More.Colours.pop_back();  // this write fails part-way
    // The failed write leaves the earlier auto-save byte for byte.
    EXPECT_FALSE(T.Core.Write_AutoSave(More, *T.Env, T.Log));
    EXPECT_EQ(T.Bytes(T.Core.AutoSaveFile), Bigger);
    size_t Files = 0;
    // Counts only regular files in the data folder, so autosave.txt should be the one left.
    for (const auto& E : fs::directory_iterator(T.Data.Path())) Files += E.is_regular_file() ? 1 : 0;
    EXPECT_EQ(Files, 1u);  // the temporary file went too
}

TEST(Pieces_FileIO_Null, DoesNothing) {
    PiecesFileFixture T;
    Pieces_FileIO_Null Null;
    // Files starts with one entry, so the test can see Get_Repo_Files empty it.
    Files_ByWriteTime Files{{1, L"x"}};
    EXPECT_TRUE(Null.Get_Repo_Files(Files, *T.Env).empty());
    std::wstring NewPath;
    EXPECT_FALSE(Null.Move_To_RecycleBin(L"x", NewPath, T.Llo));
    EXPECT_FALSE(Null.Move_To_Catalog(L"x", T.Llo));
    PiecesData D;
    EXPECT_FALSE(Null.Write_Repo(D, T.Llo));
    EXPECT_FALSE(Null.Write_AutoSave(D, *T.Env, T.Log));
    std::unique_ptr<QPieces> Q;
    // Read still yields an empty collection, made exactly once through the fixture's factory, as
    // QPiecesMade shows.
    Null.Read(Q, L"x", T.Llo);
    ASSERT_NE(Q, nullptr);
    EXPECT_TRUE(Q->IsEmpty());
    EXPECT_EQ(T.Fac.QPiecesMade, 1);
}

}  // namespace
}  // namespace _KORRIN_
