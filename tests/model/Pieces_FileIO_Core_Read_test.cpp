#include "model/Pieces_FileIO_Core.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/model/PiecesFileFixture.h"

namespace _KORRIN_ {
namespace {

// A small valid file in the writer's form, with short numbers (the reader takes any).
const std::string Base =
    "BEGIN_COLOURS\r\n"
    "    200,10,10\r\n"
    "    255,255,255\r\n"
    "END_COLOURS\r\n"
    "BEGIN_PATTERNS\r\n"
    "    BEGIN_PATTERN ROTATIONS_APPLY=F RPT_SIZE=(1.0,1.0) ANGLE=0.0 VIEW_BKGND_CLR=1\r\n"
    "        POLY 0 (0.1,0.1)(0.5,0.1)(0.1,0.5)\r\n"
    "        ELL 1 (0.5,0.5)(0.9,0.5)(0.9,0.9)(0.5,0.9)\r\n"
    "    END_PATTERN\r\n"
    "END_PATTERNS\r\n"
    "BEGIN_PIECES\r\n"
    "    PATCH 0 0 (0,0)(1,0)(1,1)(0,1)\r\n"
    "    STRIP 1 0 (0,2)(4,2)(4,2.5)(0,2.5)\r\n"
    "END_PIECES\r\n";

// Base with the first occurrence of From replaced by To.
std::string With(const std::string& From, const std::string& To) {
    std::string S = Base;
    const size_t At = S.find(From);
    if (At == std::string::npos) throw std::logic_error("fixture text not found: " + From);
    S.replace(At, From.size(), To);
    return S;
}

std::wstring W(const std::string& S) { return std::wstring(S.begin(), S.end()); }

TEST(Pieces_FileIO_Core, ReadsTheBaseFile) {
    PiecesFileFixture T;
    auto Q = T.ReadText(Base);
    ASSERT_EQ(Q->GetNum(), 2u);
    const auto P = T.PiecesOf(*Q);
    EXPECT_TRUE(P[0]->IsPatch());
    EXPECT_FALSE(P[1]->IsPatch());
    EXPECT_EQ(P[0]->Shading.Colour, Clr(200, 10, 10));
    EXPECT_EQ(P[1]->Shading.Colour, Clr(255, 255, 255));
    ASSERT_EQ(P[0]->Pattern->Parts.size(), 2u);
    EXPECT_EQ(P[0]->Pattern->Parts[1].Kind, PatternPart::Kind_Ellipse);
    EXPECT_EQ(P[0]->Pattern->ViewBkgndSh.Colour, Clr(255, 255, 255));
    EXPECT_NE(P[0]->Pattern.get(), P[1]->Pattern.get());  // every piece has its own copy
    EXPECT_TRUE(T.LogLines().empty());
}

// Every reader error, each from one damaged line: the whole file is discarded, the reason logged.
TEST(Pieces_FileIO_Core, ReadErrorsDiscardTheFile) {
    struct Case { const char* From; const char* To; const char* Error; };
    const Case Cases[] = {
        {"    200,10,10", "    256,10,10", "Unexpected RGB colour value 256"},
        {"    200,10,10", "    200,-1,10", "Unexpected RGB colour value -1"},
        {"RPT_SIZE=(1.0,1.0) ", "", "Pattern line parse error"},
        {"ROTATIONS_APPLY=F", "ROTATIONS_APPLY=Y", "Bool parse error unexpected character"},
        {"VIEW_BKGND_CLR=1", "VIEW_BKGND_CLR=2", "Pattern header incorrect colour index"},
        {"        POLY 0", "        BOX 0", "Pattern part line parse error"},
        {"POLY 0 ", "POLY 2 ", "Pattern part line unexpected colour index"},
        {"(0.5,0.9)\r\n", "\r\n", "Pattern part line incorrect number of points"},
        {"(0.5,0.9)\r\n", "(0.5,0.9)(0.7,0.7)\r\n", "Pattern part line incorrect number of points"},
        {"(0.1,0.5)\r\n", "\r\n", "Pattern part line too few points"},
        {"    PATCH", "    QUILT", "Piece line parse error"},
        {"PATCH 0 0", "PATCH 2 0", "Piece line unexpected colour index"},
        {"PATCH 0 0", "PATCH 0 1", "Piece line unexpected pattern index"},  // equal to the number of patterns
        {"PATCH 0 0", "PATCH 0 -1", "Piece line unexpected pattern index"},
        {"(1,1)(0,1)\r\n", "\r\n", "Piece line too few points"},
        {"0 (0,0)(1,0)", "0 0,0)(1,0)", "TryParseBracketedPair no open bracket "},
        {"(0,2.5)\r\n", "(0;2.5)\r\n", "TryParseBracketedPair failed to find comma separator"},
        {"(0,2.5)\r\n", "(0,2.5 )\r\n", "TryParseBracketedPair no close bracket "},
        {"BEGIN_PIECES\r\n", "BEGIN_PIECES\r\n\r\n", "Piece line parse error"},  // an empty piece line
        {"        POLY", "\r\n        POLY", "Pattern part line parse error"},  // an empty part line
        // Damaged numbers: a repeat of no size or none at all, non-finite and far-off values, and
        // outlines that make no polygon.
        {"RPT_SIZE=(1.0,1.0)", "RPT_SIZE=(0.0,1.0)", "Pattern line parse error"},
        {"RPT_SIZE=(1.0,1.0)", "RPT_SIZE=(1.0,-0.5)", "Pattern line parse error"},
        {"RPT_SIZE=(1.0,1.0)", "RPT_SIZE=(1e999,1.0)", "Pattern line parse error"},
        {"RPT_SIZE=(1.0,1.0)", "RPT_SIZE=(1.0,-inf)", "Pattern line parse error"},
        {"ANGLE=0.0", "ANGLE=1e999", "Pattern line parse error"},
        {"ANGLE=0.0", "ANGLE=-nan", "Pattern line parse error"},
        {"(0.1,0.1)(0.5,0.1)", "(0.1,0.1)(1e999,0.1)", "Pattern part line parse error"},
        {"(0,0)(1,0)", "(0,0)(1e999,0)", "Piece line parse error"},
        {"(0,0)(1,0)", "(0,0)(-1e300,0)", "Piece line parse error"},
        {"(0,0)(1,0)", "(0,0)(2000000,0)", "Piece line parse error"},
        {"(0,0)(1,0)(1,1)(0,1)", "(0,0)(1,0)(2,0)", "Piece line parse error"},
        {"(0,0)(1,0)(1,1)(0,1)", "(1,1)(1,1)(1,1)(1,1)", "Piece line parse error"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.To);
        PiecesFileFixture T;
        auto Q = T.ReadText(With(C.From, C.To));
        ASSERT_NE(Q, nullptr);
        EXPECT_TRUE(Q->IsEmpty());
        EXPECT_TRUE(T.Logged(L"_KORRIN_::Pieces_FileIO_Core::Read_Core : " + W(C.Error)));
        EXPECT_TRUE(T.Logged(L"_KORRIN_::Pieces_FileIO_Core::Read " + T.PathOf(L"in.txt") + L" : Empty or unable to parse"));
    }
}

TEST(Pieces_FileIO_Core, FilesThatEndEarlyOrHoldNoPieces) {
    {
        PiecesFileFixture T;  // the piece section is empty: a design without pieces is not read back
        EXPECT_TRUE(T.ReadText(With("    PATCH 0 0 (0,0)(1,0)(1,1)(0,1)\r\n    STRIP 1 0 (0,2)(4,2)(4,2.5)(0,2.5)\r\n", ""))->IsEmpty());
        EXPECT_TRUE(T.Logged(L"Empty or unable to parse"));
        EXPECT_FALSE(T.Logged(L"Read_Core"));
    }
    {
        PiecesFileFixture T;  // ends with a line break before the end marker: the next line fails
        EXPECT_TRUE(T.ReadText(With("END_PIECES\r\n", ""))->IsEmpty());
        EXPECT_TRUE(T.Logged(L"_KORRIN_::Pieces_FileIO_Core::Read_Core : "));
    }
    {
        PiecesFileFixture T;  // the last line has no line break: what was read is kept
        EXPECT_EQ(T.ReadText(With("(0,2.5)\r\nEND_PIECES\r\n", "(0,2.5)"))->GetNum(), 2u);
        EXPECT_EQ(T.ReadText(With("END_PIECES\r\n", "END_PIECES"))->GetNum(), 2u);
    }
    {
        PiecesFileFixture T;
        EXPECT_TRUE(T.Read(T.PathOf(L"none.txt"))->IsEmpty());
        EXPECT_TRUE(T.Logged(L"_KORRIN_::Pieces_FileIO_Core::Read " + T.PathOf(L"none.txt") + L" : "));
    }
}

// What the reader lets pass: ignored lines between sections, blanks before keywords, loose colour
// separators, patterns without parts.
TEST(Pieces_FileIO_Core, ReaderTolerances) {
    struct Case { const char* Name; std::string Text; };
    const Case Same[] = {
        {"lines outside sections", "junk\r\nbegin_colours\r\n" + With("END_COLOURS\r\n", "END_COLOURS\r\nnoise 1,2,3\r\n")},
        {"between patterns and pieces", With("END_PATTERNS\r\n", "END_PATTERNS\r\n    PATCH 9 9 x\r\n")},
        {"tabs and blanks before keywords", With("BEGIN_PIECES", "\t \tBEGIN_PIECES")},
        {"blanks separate colour values", With("    200,10,10", "  200 10   10 trailing")},
        {"text after the end markers", With("END_PIECES", "END_PIECES and more")},
    };
    PiecesFileFixture T;
    auto Want = T.ReadText(Base);
    for (const Case& C : Same) {
        SCOPED_TRACE(C.Name);
        auto Got = T.ReadText(C.Text);
        T.ExpectSameDesign(*Want, *Got);
    }

    // An empty colour line is black; a single value is red alone.
    auto Empty = T.ReadText(With("BEGIN_COLOURS\r\n", "BEGIN_COLOURS\r\n\r\n"));
    EXPECT_EQ(T.PiecesOf(*Empty)[0]->Shading.Colour, Clr(0, 0, 0));
    auto Seven = T.ReadText(With("    200,10,10", "    7"));
    EXPECT_EQ(T.PiecesOf(*Seven)[0]->Shading.Colour, Clr(7, 0, 0));
    auto NoParts = T.ReadText(With("        POLY 0 (0.1,0.1)(0.5,0.1)(0.1,0.5)\r\n        ELL 1 (0.5,0.5)(0.9,0.5)(0.9,0.9)(0.5,0.9)\r\n", ""));
    ASSERT_EQ(NoParts->GetNum(), 2u);
    EXPECT_TRUE(T.PiecesOf(*NoParts)[0]->Pattern->Parts.empty());
    // Blanks inside a pair, but not before its closing bracket.
    EXPECT_EQ(T.ReadText(With("(0,0)(1,0)", "( 0 , 0)(1,0)"))->GetNum(), 2u);
    // An angle within rounding of 15 degrees becomes exactly that.
    auto Turned = T.ReadText(With("ANGLE=0.0", "ANGLE=0.261799"));
    EXPECT_EQ(T.PiecesOf(*Turned)[0]->Pattern->Angle.V, Pi / 12);
    EXPECT_TRUE(T.LogLines().empty());
}

// States and cases no file can reach.
TEST(Pieces_FileIO_Core, ParsersOutsideTheirState) {
    PiecesFileFixture T;
    Pieces_ReadCtx Ctx;
    Ctx.Data.Colours.emplace_back(Clr(1, 1, 1));
    Ctx.Line = L"        POLY 0 (0,0)(1,0)(0,1)";
    try {
        T.Core.ReadLine_PatternPart(Ctx);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Pattern part line no current pattern");
    }
    try {
        T.Core.ReadLine_ProcLine_ByState(Ctx);  // still waiting for colours
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "_KORRIN_::Pieces_FileIO_Core::ReadLine_ProcLine_ByState unexpected read state ");
    }
}

}  // namespace
}  // namespace _KORRIN_
