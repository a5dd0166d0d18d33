#pragma once
#include <istream>
#include <memory>
#include <string>

#include "model/PiecesData.h"
#include "model/Pieces_ReadCtx.h"
#include "shell/EnvUtils.h"
#include "shell/Forward.h"

namespace _KORRIN_ {

class Piece;
class QPieces;

// The one way the program touches the files of designs: the repository and recycle-bin folders,
// the auto-save file, and the pieces file's writer and reader. Each thread that needs files makes
// its own object through the Factory; objects share nothing but the folders on disk. No operation
// throws: failures are logged and reported as false, an empty map or an empty collection.
class Pieces_FileIO {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Pieces_FileIO() = default;                                                                  // 0
    virtual Files_ByWriteTime& Get_Repo_Files(Files_ByWriteTime& Out, EnvUtils& Env) = 0;               // 1
    virtual Files_ByWriteTime& Get_RecycleBin_Files(Files_ByWriteTime& Out, EnvUtils& Env) = 0;         // 2
    virtual void Ensure_Repo_Dir(const LLO& Llo) = 0;                                                    // 3
    virtual void Ensure_RecycleBin_Dir(const LLO& Llo) = 0;                                              // 4
    virtual bool Move_To_Catalog(const std::wstring& Path, const LLO& Llo) = 0;                          // 5
    virtual bool Move_To_RecycleBin(const std::wstring& Path, std::wstring& NewPath, const LLO& Llo) = 0;  // 6
    virtual bool Write_Repo(const PiecesData& Data, const LLO& Llo) = 0;                                 // 7
    virtual bool Write_AutoSave(const PiecesData& Data, EnvUtils& Env, Logger& Log) = 0;                // 8
    virtual void ProcessPieces_Into_PiecesData(std::unique_ptr<QPieces>& Pieces, PiecesData& Data, Geometry& Geo) = 0;  // 9
    virtual void ProcessOnePiece(Piece& P, PiecesData& Data, Geometry& Geo) = 0;                         // 10
    virtual std::unique_ptr<QPieces>& Read(std::unique_ptr<QPieces>& Holder, const std::wstring& Path,
                                           const LLO& Llo) = 0;                                          // 11
    virtual void Read_Core(std::istream& In, Pieces_ReadCtx& Ctx, const LLO& Llo) = 0;                   // 12
    virtual void ReadLine_StateTransition(Pieces_ReadCtx& Ctx) = 0;                                      // 13
    virtual void ReadLine_ProcLine_ByState(Pieces_ReadCtx& Ctx) = 0;                                     // 14
    virtual void ReadLine_Shading(Pieces_ReadCtx& Ctx) = 0;                                              // 15
    virtual void ReadLine_PatternHeader(Pieces_ReadCtx& Ctx) = 0;                                        // 16
    virtual void ReadLine_PatternPart(Pieces_ReadCtx& Ctx) = 0;                                          // 17
    virtual void ReadLine_Piece(Pieces_ReadCtx& Ctx) = 0;                                                // 18
    Pieces_FileIO(const Pieces_FileIO&) = delete;
    Pieces_FileIO& operator=(const Pieces_FileIO&) = delete;
protected:
    Pieces_FileIO() = default;
};

}  // namespace _KORRIN_
