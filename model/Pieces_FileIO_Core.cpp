/*
 * Builds the file form of a design and writes it to disk, and moves design files into the
 * repository and recycle-bin folders through EnvUtils. ProcessPieces_Into_PiecesData walks a
 * QPieces and has ProcessOnePiece add each piece's colour, pattern and record to a PiecesData,
 * storing each colour and pattern once. Write_Repo and Write_AutoSave then have Write_Core write
 * that data to a temporary file before it gets its final name. The file holds three BEGIN/END
 * sections (colours, patterns, pieces), with reals at 15 fixed decimals and CRLF line ends. Slot
 * steps are called through Outer, so a wrapping decorator sees each one.
 */
#include "model/Pieces_FileIO_Core.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "model/Piece.h"
#include "model/QPieces.h"
#include "shell/LLO.h"
#include "shell/Logger.h"

namespace _KORRIN_ {

namespace fs = std::filesystem;

namespace {

const wchar_t* const RepoFolderName = L"Repo";
const wchar_t* const RecycleBinFolderName = L"RecycleBin";
const wchar_t* const AutoSaveFileName = L"autosave.txt";
const wchar_t* const PiecesFileExt = L".txt";
// Fresh names tried when a repository name is taken; each comes from the platform's unique naming,
// so more than a couple are never needed in practice.
constexpr int MaxRepoNameAttempts = 16;

// Each char becomes the wide char of the same value; used for the texts of error messages.
std::wstring Widen(const std::string& S) { return std::wstring(S.begin(), S.end()); }

// Fixed-point with 15 decimals, a full stop and no grouping, whatever the locale.
void PutReal(std::string& Out, double V) {
    char Buf[400];  // the largest double has 309 digits before the point
    // 1.5 becomes "1.500000000000000"; even a negative maximal double needs about 326 chars, which
    // fits the buffer.
    const auto R = std::to_chars(Buf, Buf + sizeof(Buf), V, std::chars_format::fixed, 15);
    Out.append(Buf, R.ptr);
}

// (1.5, -2) gives "(1.500000000000000,-2.000000000000000)"; PutPts puts such pairs one after
// another with no separator.
void PutPair(std::string& Out, double A, double B) {
    Out += '(';
    PutReal(Out, A);
    Out += ',';
    PutReal(Out, B);
    Out += ')';
}

void PutPts(std::string& Out, const PtList& Pts) {
    for (const Pt& P : Pts) PutPair(Out, P.x, P.y);
}

// Write_Core opens the stream in binary, so the CRLF is written as is; clearing Line lets the
// caller reuse it.
void PutLine(std::ofstream& F, std::string& Line) {
    Line += "\r\n";  // CRLF on disk in both builds
    F.write(Line.data(), std::streamsize(Line.size()));
    Line.clear();
}

// Cuts each wide char down to a char; it is given only the decimal digits that ShadingIndex
// returns.
std::string Narrow(const std::wstring& S) { return std::string(S.begin(), S.end()); }

// The same path with another extension.
std::wstring WithExt(const std::wstring& Path, const wchar_t* Ext) {
    // "x.tmp" becomes "x.txt"; a name with no extension gets one appended.
    return fs::path(Path).replace_extension(Ext).wstring();
}

}  // namespace

// Without an outer object, the core is its own Outer.
Pieces_FileIO_Core::Pieces_FileIO_Core(const std::wstring& DataFolder, EnvUtils& Env, Pieces_FileIO* OuterObj)
    : RepoDir(GetRepoDirPath(DataFolder, Env)),
      RecycleBinDir(GetRecycleBinDirPath(DataFolder, Env)),
      AutoSaveFile(GetAutoSaveFilePath(DataFolder, Env)),
      Outer(OuterObj ? OuterObj : this) {}

// The path ends with a separator so file names can be appended directly: data folder D with
// separator / gives D/Repo/.
std::wstring Pieces_FileIO_Core::GetRepoDirPath(const std::wstring& DataFolder, EnvUtils& Env) {
    std::wostringstream S;
    S << DataFolder << Env.GetPathSeparator() << RepoFolderName << Env.GetPathSeparator();
    return S.str();
}

std::wstring Pieces_FileIO_Core::GetRecycleBinDirPath(const std::wstring& DataFolder, EnvUtils& Env) {
    std::wostringstream S;
    S << DataFolder << Env.GetPathSeparator() << RecycleBinFolderName << Env.GetPathSeparator();
    return S.str();
}

// No trailing separator; Write_AutoSave cuts the file name back off to find the folder.
std::wstring Pieces_FileIO_Core::GetAutoSaveFilePath(const std::wstring& DataFolder, EnvUtils& Env) {
    std::wostringstream S;
    S << DataFolder << Env.GetPathSeparator() << AutoSaveFileName;
    return S.str();
}

// Out is replaced, not appended to, and is returned for chaining.
Files_ByWriteTime& Pieces_FileIO_Core::Get_Repo_Files(Files_ByWriteTime& Out, EnvUtils& Env) {
    Out = Env.ListFiles(RepoDir, PiecesFileExt);
    return Out;
}

Files_ByWriteTime& Pieces_FileIO_Core::Get_RecycleBin_Files(Files_ByWriteTime& Out, EnvUtils& Env) {
    Out = Env.ListFiles(RecycleBinDir, PiecesFileExt);
    return Out;
}

void Pieces_FileIO_Core::Ensure_Repo_Dir(const LLO& Llo) { Llo.Env->EnsureDirExists(RepoDir, *Llo.Log); }

void Pieces_FileIO_Core::Ensure_RecycleBin_Dir(const LLO& Llo) { Llo.Env->EnsureDirExists(RecycleBinDir, *Llo.Log); }

bool Pieces_FileIO_Core::Move_To_Catalog(const std::wstring& Path, const LLO& Llo) {
    std::wstring NewPath;
    return Llo.Env->MoveFile_NewTmpName(Path, RepoDir, NewPath, *Llo.Log);
}

bool Pieces_FileIO_Core::Move_To_RecycleBin(const std::wstring& Path, std::wstring& NewPath, const LLO& Llo) {
    return Llo.Env->MoveFile_NewTmpName(Path, RecycleBinDir, NewPath, *Llo.Log);
}

// The file is written under a temporary name and only then given its ".txt" name, so the catalog
// never lists a half-written design. The final name is never one that exists already: the move
// that gives it fails rather than replace, and a taken name is traded for a fresh unique one.
bool Pieces_FileIO_Core::Write_Repo(const PiecesData& Data, const LLO& Llo) {
    EnvUtils& Env = *Llo.Env;
    Logger& Log = *Llo.Log;
    std::wstring Tmp;
    if (!Env.CreateTmpFile(RepoDir, Tmp, Log)) return false;
    // Write_Core deletes the temporary file itself when it fails.
    if (!Write_Core(Tmp, Data, Env, Log)) return false;

    std::wstring Final = WithExt(Tmp, PiecesFileExt);
    std::error_code Ec;
    // When the .txt name is free, it is taken at once by changing the extension.
    if (!fs::exists(fs::path(Final), Ec)) {
        std::wstring NewPath;
        return Env.ChangeFileExt(Tmp, PiecesFileExt, NewPath, Log);
    }
    std::vector<std::wstring> Placeholders;  // hold their names until done, so none is handed out twice
    bool Written = false;
    for (int Attempt = 0; Attempt < MaxRepoNameAttempts && !Written; ++Attempt) {
        std::wstring Placeholder;
        // Each placeholder is a new unique temporary file, so its .txt sibling is a fresh
        // candidate name.
        if (!Env.CreateTmpFile(RepoDir, Placeholder, Log)) break;
        Placeholders.push_back(Placeholder);
        Final = WithExt(Placeholder, PiecesFileExt);
        if (!fs::exists(fs::path(Final), Ec)) Written = Env.MoveFileW(Tmp, Final, Log);
    }
    // The placeholders are deleted whether or not the move succeeded.
    for (const std::wstring& P : Placeholders) Env.EnvDeleteFile(P, Log);
    return Written;
}

// Written beside the old auto-save and moved over it in one step: a reader or a crash sees either
// the old file or the new one, and a failed write leaves the old one as it was.
bool Pieces_FileIO_Core::Write_AutoSave(const PiecesData& Data, EnvUtils& Env, Logger& Log) {
    // Drops the 12 chars of "autosave.txt" and keeps the trailing separator, so the temporary file
    // lands in the same folder and the rename stays within it.
    const std::wstring Folder = AutoSaveFile.substr(0, AutoSaveFile.size() - std::wstring(AutoSaveFileName).size());
    std::wstring Tmp;
    if (!Env.CreateTmpFile(Folder, Tmp, Log)) return false;
    if (!Write_Core(Tmp, Data, Env, Log)) return false;
    std::error_code Ec;
    fs::rename(fs::path(Tmp), fs::path(AutoSaveFile), Ec);
    if (!Ec) return true;
    Log.Log(L"_KORRIN_::Pieces_FileIO_Core::Write_AutoSave " + AutoSaveFile + L" : " + Widen(Ec.message()));
    // On failure the new copy is removed and the old auto-save stays as it was.
    Env.EnvDeleteFile(Tmp, Log);
    return false;
}

void Pieces_FileIO_Core::ProcessPieces_Into_PiecesData(std::unique_ptr<QPieces>& Pieces, PiecesData& Data, Geometry& Geo) {
    // Each piece goes through Outer, so a decorator sees it.
    auto It = Pieces->GetPieceIterator();
    while (It.Next()) Outer->ProcessOnePiece(*It.Get(), Data, Geo);
}

void Pieces_FileIO_Core::ProcessOnePiece(Piece& P, PiecesData& Data, Geometry& Geo) {
    // The piece's own colour is added first, so in an empty PiecesData the first piece gets colour
    // 0 and pattern 0.
    const int32_t C = Data.AddShading(P.Shading);
    const VisPat& Pat = *P.Pattern;
    int32_t Index = -1;
    for (size_t I = 0; I < Data.Patterns.size(); ++I) {
        // A pattern is reused only when RotationsApply matches and IsSameAs holds; the first such
        // entry wins.
        if (Data.Patterns[I]->RotationsApply == Pat.RotationsApply && Pat.IsSameAs(*Data.Patterns[I], Geo)) {
            Index = int32_t(I);
            break;
        }
    }
    if (Index < 0) {
        // An owned copy made by Scaled(1.0), so Data holds nothing of the piece.
        Data.Patterns.push_back(Pat.Scaled(1.0));
        Index = int32_t(Data.Patterns.size() - 1);
    }
    // Every colour the pattern uses joins the table, because Write_Core finds each one by
    // ShadingIndex and fails the whole write for any that is missing.
    for (const Shading& Sh : Pat.GetDistinctShadings()) Data.AddShading(Sh);
    Data.AddShading(Pat.ViewBkgndSh);
    Data.Pieces.push_back({P.IsPatch(), C, Index, P.Poly->Pts});
}

bool Pieces_FileIO_Core::Write_Core(const std::wstring& Path, const PiecesData& Data, EnvUtils& Env, Logger& Log) {
    std::ofstream F;
    try {
        // Failed opens and writes throw, and each lands in the single catch below.
        F.exceptions(std::ios::failbit | std::ios::badbit);
        F.open(fs::path(Path), std::ios::binary | std::ios::out | std::ios::trunc);
        std::string L;
        L = "BEGIN_COLOURS";
        PutLine(F, L);
        for (const Shading& Sh : Data.Colours) {
            // Each colour line holds its R, G and B in decimal, such as "    12,34,56".
            L = "    " + std::to_string(Sh.Colour.R) + "," + std::to_string(Sh.Colour.G) + "," + std::to_string(Sh.Colour.B);
            PutLine(F, L);
        }
        L = "END_COLOURS";
        PutLine(F, L);
        L = "BEGIN_PATTERNS";
        PutLine(F, L);
        for (const auto& Pat : Data.Patterns) {
            // A ShadingIndex miss throws runtime_error, so the file is deleted and false is
            // returned.
            const std::string Bkgnd = Narrow(Data.ShadingIndex(Pat->ViewBkgndSh));
            L = "    BEGIN_PATTERN ROTATIONS_APPLY=";
            L += Pat->RotationsApply ? 'T' : 'F';
            L += " RPT_SIZE=";
            PutPair(L, Pat->RptW, Pat->RptH);
            L += " ANGLE=";
            PutReal(L, Pat->Angle.V);
            L += " VIEW_BKGND_CLR=" + Bkgnd;
            PutLine(F, L);
            for (const PatternPart& Part : Pat->Parts) {
                const std::string Clr = Narrow(Data.ShadingIndex(Part.Shading));
                // Any part that is not Kind_Poly is written as ELL.
                L = Part.Kind == PatternPart::Kind_Poly ? "        POLY " : "        ELL ";
                L += Clr + " ";
                PutPts(L, Part.Pts);
                PutLine(F, L);
            }
            L = "    END_PATTERN";
            PutLine(F, L);
        }
        L = "END_PATTERNS";
        PutLine(F, L);
        L = "BEGIN_PIECES";
        PutLine(F, L);
        for (const PieceRec& R : Data.Pieces) {
            // A record reads "    PATCH 0 2 (0.000000000000000,0.000000000000000)(...)": kind,
            // colour index, pattern index, then the points.
            L = R.IsPatch ? "    PATCH " : "    STRIP ";
            L += std::to_string(R.ColourIndex) + " " + std::to_string(R.PatternIndex) + " ";
            PutPts(L, R.Points);
            PutLine(F, L);
        }
        L = "END_PIECES";
        PutLine(F, L);
        // Closing inside the try makes a failed final flush throw and be caught.
        F.close();
        return true;
    } catch (const std::exception& E) {
        if (F.is_open()) {
            // Exceptions are switched off first, so that closing cannot throw out of the handler.
            F.exceptions(std::ios::goodbit);
            F.close();
        }
        // The partial file is deleted before the failure is logged.
        Env.EnvDeleteFile(Path, Log);
        Log.Log(L"_KORRIN_::Pieces_FileIO_Core::Write_Core " + Path + L" : " + Widen(E.what()));
        return false;
    }
}

}  // namespace _KORRIN_
