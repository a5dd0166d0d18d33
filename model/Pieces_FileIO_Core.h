#pragma once
#include <istream>
#include <memory>
#include <string>

#include "model/Pieces_FileIO.h"

namespace _KORRIN_ {

// Pieces_FileIO over the data folder: its "Repo" and "RecycleBin" folders and "autosave.txt".
// Immutable once made; keeps no file open between calls.
class Pieces_FileIO_Core final : public Pieces_FileIO {
public:
    Pieces_FileIO_Core(const std::wstring& DataFolder, EnvUtils& Env) : Pieces_FileIO_Core(DataFolder, Env, nullptr) {}
    // A decorator that builds its core passes itself, so that it sees every inner step.
    Pieces_FileIO_Core(const std::wstring& DataFolder, EnvUtils& Env, Pieces_FileIO* Outer);

    // The folder and file paths, from the data folder (without a trailing separator).
    static std::wstring GetRepoDirPath(const std::wstring& DataFolder, EnvUtils& Env);
    static std::wstring GetRecycleBinDirPath(const std::wstring& DataFolder, EnvUtils& Env);
    static std::wstring GetAutoSaveFilePath(const std::wstring& DataFolder, EnvUtils& Env);

    Files_ByWriteTime& Get_Repo_Files(Files_ByWriteTime& Out, EnvUtils& Env) override;                  // 1
    Files_ByWriteTime& Get_RecycleBin_Files(Files_ByWriteTime& Out, EnvUtils& Env) override;            // 2
    void Ensure_Repo_Dir(const LLO& Llo) override;                                                       // 3
    void Ensure_RecycleBin_Dir(const LLO& Llo) override;                                                 // 4
    bool Move_To_Catalog(const std::wstring& Path, const LLO& Llo) override;                             // 5
    bool Move_To_RecycleBin(const std::wstring& Path, std::wstring& NewPath, const LLO& Llo) override;   // 6
    bool Write_Repo(const PiecesData& Data, const LLO& Llo) override;                                    // 7
    bool Write_AutoSave(const PiecesData& Data, EnvUtils& Env, Logger& Log) override;                   // 8
    void ProcessPieces_Into_PiecesData(std::unique_ptr<QPieces>& Pieces, PiecesData& Data, Geometry& Geo) override;  // 9
    void ProcessOnePiece(Piece& P, PiecesData& Data, Geometry& Geo) override;                            // 10
    std::unique_ptr<QPieces>& Read(std::unique_ptr<QPieces>& Holder, const std::wstring& Path,
                                   const LLO& Llo) override;                                             // 11
    void Read_Core(std::istream& In, Pieces_ReadCtx& Ctx, const LLO& Llo) override;                      // 12
    void ReadLine_StateTransition(Pieces_ReadCtx& Ctx) override;                                         // 13
    void ReadLine_ProcLine_ByState(Pieces_ReadCtx& Ctx) override;                                        // 14
    void ReadLine_Shading(Pieces_ReadCtx& Ctx) override;                                                 // 15
    void ReadLine_PatternHeader(Pieces_ReadCtx& Ctx) override;                                           // 16
    void ReadLine_PatternPart(Pieces_ReadCtx& Ctx) override;                                             // 17
    void ReadLine_Piece(Pieces_ReadCtx& Ctx) override;                                                   // 18

    // Writes the whole file at Path; on any failure deletes it, logs and returns false.
    bool Write_Core(const std::wstring& Path, const PiecesData& Data, EnvUtils& Env, Logger& Log);

    const std::wstring RepoDir;
    const std::wstring RecycleBinDir;
    const std::wstring AutoSaveFile;

private:
    Pieces_FileIO* Outer;  // not owned: this core, or the decorator that owns it
};

}  // namespace _KORRIN_
