/*
 * A Pieces_FileIO that stores and reads nothing, for use when no data folder exists. The two
 * listing methods empty the caller's list and return it. The move and write methods report false.
 * The processing and line-reading steps do nothing. Read still hands back a fresh, empty
 * collection made by the factory, as the core reader does before it opens a file, so callers get a
 * usable collection either way.
 */
#pragma once
#include <memory>
#include <string>

#include "model/Pieces_FileIO.h"
#include "model/QPieces.h"
#include "shell/Factory.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

// Used when there is no data folder: the repository, recycle bin and auto-save do nothing.
class Pieces_FileIO_Null final : public Pieces_FileIO {
public:
    // Out is cleared, not left as passed, so a reused list never shows files from an earlier call;
    // the recycle bin listing below does the same.
    Files_ByWriteTime& Get_Repo_Files(Files_ByWriteTime& Out, EnvUtils&) override { Out.clear(); return Out; }        // 1
    Files_ByWriteTime& Get_RecycleBin_Files(Files_ByWriteTime& Out, EnvUtils&) override { Out.clear(); return Out; }  // 2
    void Ensure_Repo_Dir(const LLO&) override {}                                                                    // 3
    void Ensure_RecycleBin_Dir(const LLO&) override {}                                                              // 4
    // False on each move and write tells the caller nothing was moved or written, so it cannot
    // assume a file now exists.
    bool Move_To_Catalog(const std::wstring&, const LLO&) override { return false; }                                // 5
    bool Move_To_RecycleBin(const std::wstring&, std::wstring&, const LLO&) override { return false; }              // 6
    bool Write_Repo(const PiecesData&, const LLO&) override { return false; }                                       // 7
    bool Write_AutoSave(const PiecesData&, EnvUtils&, Logger&) override { return false; }                           // 8
    void ProcessPieces_Into_PiecesData(std::unique_ptr<QPieces>&, PiecesData&, Geometry&) override {}               // 9
    void ProcessOnePiece(Piece&, PiecesData&, Geometry&) override {}                                                // 10
    // The path is ignored, and Holder is replaced by a new collection from a clone of the factory.
    // The caller always gets a collection to work with, empty, instead of whatever Holder held
    // before.
    std::unique_ptr<QPieces>& Read(std::unique_ptr<QPieces>& Holder, const std::wstring&, const LLO& Llo) override {  // 11
        std::unique_ptr<Factory> IndexFac;
        Llo.Fac->Clone(IndexFac);
        Llo.Fac->Create_QPieces(Holder, false, std::move(IndexFac));
        return Holder;
    }
    // With no file, Read never calls this or the per-line steps below, so they can all be empty.
    void Read_Core(std::istream&, Pieces_ReadCtx&, const LLO&) override {}                                          // 12
    void ReadLine_StateTransition(Pieces_ReadCtx&) override {}                                                      // 13
    void ReadLine_ProcLine_ByState(Pieces_ReadCtx&) override {}                                                     // 14
    void ReadLine_Shading(Pieces_ReadCtx&) override {}                                                              // 15
    void ReadLine_PatternHeader(Pieces_ReadCtx&) override {}                                                        // 16
    void ReadLine_PatternPart(Pieces_ReadCtx&) override {}                                                          // 17
    void ReadLine_Piece(Pieces_ReadCtx&) override {}                                                                // 18
};

}  // namespace _KORRIN_
