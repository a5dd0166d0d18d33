/*
 * Test fixture for the file tests, built on ModelTestEnv with a temporary data folder and a
 * Pieces_FileIO_Core over it. Its helpers read and write raw file bytes, read a design from a file
 * or from given text, and write a design through the core in two steps. A last helper compares two
 * designs piece by piece in iteration order.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/Pieces_FileIO_Core.h"
#include "model/QPieces.h"
#include "tests/model/ModelTestEnv.h"
#include "tests/support/TempFolder.h"

namespace _KORRIN_ {

// A data folder of its own with a Pieces_FileIO_Core over it, and the helpers the file tests share.
struct PiecesFileFixture : ModelTestEnv {
    TempFolder Data;
    // Declared after Data because members are built in declaration order, so the folder's path
    // already exists when the core is constructed.
    Pieces_FileIO_Core Core{Data.Path().wstring(), *Env};

    std::wstring PathOf(const std::wstring& Name) const { return (Data.Path() / Name).wstring(); }

    static std::string Bytes(const std::wstring& Path) {
        // Binary mode returns the bytes unchanged, and a file that cannot be opened yields an
        // empty string.
        std::ifstream F(std::filesystem::path(Path), std::ios::binary);
        return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::wstring& Path, const std::string& Text) {
        // Truncation replaces any earlier content, so a shorter text leaves no old bytes behind.
        std::ofstream F(std::filesystem::path(Path), std::ios::binary | std::ios::trunc);
        F.write(Text.data(), std::streamsize(Text.size()));
    }

    std::unique_ptr<QPieces> NewPieces() {
        // The pieces' index gets its own clone of the factory, which is handed over to
        // Create_QPieces.
        std::unique_ptr<Factory> IndexFac;
        Fac.Clone(IndexFac);
        std::unique_ptr<QPieces> Q;
        Fac.Create_QPieces(Q, false, std::move(IndexFac));
        return Q;
    }
    std::unique_ptr<QPieces> Read(const std::wstring& Path) {
        std::unique_ptr<QPieces> Q;
        Core.Read(Q, Path, Llo);
        return Q;
    }
    std::unique_ptr<QPieces> ReadText(const std::string& Text) {
        // Every call overwrites the same in.txt in the data folder before reading it back.
        const std::wstring P = PathOf(L"in.txt");
        Put(P, Text);
        return Read(P);
    }
    bool WriteDesign(std::unique_ptr<QPieces>& Q, const std::wstring& Path) {
        PiecesData D;
        // The pieces are first gathered into PiecesData, then Write_Core writes them and its
        // result is passed back.
        Core.ProcessPieces_Into_PiecesData(Q, D, Geo);
        return Core.Write_Core(Path, D, *Env, Log);
    }

    std::vector<Piece*> PiecesOf(QPieces& Q) {
        std::vector<Piece*> Out;
        auto It = Q.GetPieceIterator();
        while (It.Next()) Out.push_back(It.Get());
        return Out;
    }

    // Same pieces in the same order: kind, outline, colour bytes and pattern.
    void ExpectSameDesign(QPieces& A, QPieces& B) {
        const auto Pa = PiecesOf(A), Pb = PiecesOf(B);
        // ASSERT stops here on a count mismatch, so the loop never indexes past the shorter list.
        ASSERT_EQ(Pa.size(), Pb.size());
        for (size_t I = 0; I < Pa.size(); ++I) {
            SCOPED_TRACE(I);
            EXPECT_EQ(Pa[I]->IsPatch(), Pb[I]->IsPatch());
            EXPECT_TRUE(Points_Equal(Pa[I]->Poly->Pts, Pb[I]->Poly->Pts));
            EXPECT_EQ(Pa[I]->Shading.Colour, Pb[I]->Shading.Colour);
            const VisPat &X = *Pa[I]->Pattern, &Y = *Pb[I]->Pattern;
            EXPECT_TRUE(X.IsSameAs(Y, Geo));
            EXPECT_EQ(X.RotationsApply, Y.RotationsApply);
            EXPECT_TRUE(X.Angle.Equals(Y.Angle));
            EXPECT_TRUE(DblEq(X.RptW, Y.RptW) && DblEq(X.RptH, Y.RptH));
            EXPECT_EQ(X.ViewBkgndSh.Colour, Y.ViewBkgndSh.Colour);
        }
    }
};

}  // namespace _KORRIN_
