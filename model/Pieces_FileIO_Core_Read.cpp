// The pieces file reader: a line-driven state machine fills a PiecesData, from which the pieces of
// a new collection are built.
#include "model/Pieces_FileIO_Core.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "model/Geometry.h"
#include "model/LineCursor.h"
#include "model/PatchPiece.h"
#include "model/QPieces.h"
#include "model/StripPiece.h"
#include "shell/Factory.h"
#include "shell/LLO.h"
#include "shell/Logger.h"

namespace _KORRIN_ {

namespace {

// No design reaches this far from the origin (it is 500,000 inches); past it a file is damaged.
// Keeping coordinates and repeat sizes within it keeps the cell index and the tiling of patterns
// finite and fast.
constexpr double MaxFileCoord = 1e5;

// Turns the narrow what() text of a caught exception into a wide string so it can be appended to a
// log line, one char per wchar_t.
std::wstring Widen(const char* S) { return std::wstring(S, S + std::char_traits<char>::length(S)); }

// Rejects NaN and both infinities, because isfinite is false for them, and any magnitude above
// MaxFileCoord: 100000 passes, 100000.5 fails.
bool IsCoord(double V) { return std::isfinite(V) && std::fabs(V) <= MaxFileCoord; }

bool AllCoords(const PtList& Pts) {
    for (const Pt& P : Pts) {
        if (!IsCoord(P.x) || !IsCoord(P.y)) return false;
    }
    return true;
}

// At least three points not on one line: anything less has no inside and no outline to sort.
bool MakesPolygon(const PtList& Pts) {
    // Precondition: Pts is not empty, because front() is read at once. The only caller first
    // checks for at least three points.
    const Pt& A = Pts.front();
    const Pt* B = nullptr;
    for (const Pt& P : Pts) {
        if (P != A) {
            B = &P;
            break;
        }
    }
    if (!B) return false;
    // A and B are the first two distinct points. Off is the signed distance of each point C from
    // the line through them: the cross product divided by the length of AB. With (0,0), (1,1),
    // (2,2): Dx = Dy = 1, and C = (2,2) gives (2 - 2) / sqrt(2) = 0, so every point lies on the
    // line and the list is rejected.
    const double Dx = B->x - A.x, Dy = B->y - A.y;
    const double Len = std::sqrt(Dx * Dx + Dy * Dy);
    for (const Pt& C : Pts) {
        const double Off = (Dx * (C.y - A.y) - Dy * (C.x - A.x)) / Len;
        if (!DblEq(Off, 0)) return true;
    }
    return false;
}

// Does not skip blanks itself, so every caller skips them before the keyword. On a match the
// cursor moves past exactly the keyword's length.
void Expect(LineCursor& C, const wchar_t* Keyword, const char* Error) {
    if (!C.StartsWith(Keyword)) throw std::runtime_error(Error);
    C.Advance(std::char_traits<wchar_t>::length(Keyword));
}

// The points of a part or piece line, up to the end of the line.
PtList ReadPoints(LineCursor& C) {
    PtList Pts;
    // Collects bracketed pairs until the line ends without counting them. Each caller applies its
    // own minimum or exact count afterwards.
    C.SkipBlanks();
    while (!C.AtEnd()) {
        double X = 0, Y = 0;
        TryParseBracketedPair(C, X, Y);
        Pts.emplace_back(X, Y);
        C.SkipBlanks();
    }
    return Pts;
}

// Each byte one character: every character the writer produces is ASCII, and other bytes only
// ever meet a parse error or an ignored line.
void ToLine(const std::string& Raw, std::wstring& Line) {
    size_t N = Raw.size();
    if (N > 0 && Raw[N - 1] == '\r') --N;  // CR LF and LF files read alike
    Line.resize(N);
    // The cast through unsigned char maps bytes 128 to 255 onto the same code values instead of
    // negative ones.
    for (size_t I = 0; I < N; ++I) Line[I] = wchar_t(static_cast<unsigned char>(Raw[I]));
}

}  // namespace

std::unique_ptr<QPieces>& Pieces_FileIO_Core::Read(std::unique_ptr<QPieces>& Holder, const std::wstring& Path,
                                                   const LLO& Llo) {
    // The collection is made before the try. Any failure after this point leaves Holder holding
    // it, empty or partly filled, and the error is only logged, never thrown to the caller.
    std::unique_ptr<Factory> IndexFac;
    Llo.Fac->Clone(IndexFac);
    Llo.Fac->Create_QPieces(Holder, false, std::move(IndexFac));
    std::ifstream In;
    try {
        // With these exception bits, a failed open throws into the handler below. Read_Core
        // catches its own parse errors and clears the data, so they surface here as the empty-data
        // error.
        In.exceptions(std::ios::failbit | std::ios::badbit);
        In.open(std::filesystem::path(Path), std::ios::binary | std::ios::in);
        Pieces_ReadCtx Ctx;
        Outer->Read_Core(In, Ctx, Llo);
        In.close();
        const PiecesData& Data = Ctx.Data;
        if (Data.Pieces.empty()) throw std::runtime_error("Empty or unable to parse");
        // The piece lines' colour and pattern indexes were range-checked as they were read, so
        // indexing Colours and Patterns here stays in bounds.
        for (const PieceRec& R : Data.Pieces) {
            // Scaled is called once per piece, so each piece can take over its own pattern object
            // by move while Data keeps the original.
            auto Pat = Data.Patterns[size_t(R.PatternIndex)]->Scaled(1.0);
            const Shading& Sh = Data.Colours[size_t(R.ColourIndex)];
            const Polygon Poly = Llo.Geo->MakePolygon(R.Points);
            std::unique_ptr<Piece> P;
            if (R.IsPatch) {
                P = std::make_unique<PatchPiece>(Poly, Sh, std::move(Pat), Llo);
            } else {
                P = std::make_unique<StripPiece>(std::make_unique<Polygon>(Poly), Sh, std::move(Pat), *Llo.Geo);
            }
            Holder->AddPiece(std::move(P), Llo);
        }
    } catch (const std::exception& E) {
        if (In.is_open()) {
            // Exceptions are switched off first, so a failing close cannot throw out of the
            // handler.
            In.exceptions(std::ios::goodbit);
            In.close();
        }
        Llo.Log->Log(L"_KORRIN_::Pieces_FileIO_Core::Read " + Path + L" : " + Widen(E.what()));
    }
    return Holder;
}

// One bad line discards the whole file.
void Pieces_FileIO_Core::Read_Core(std::istream& In, Pieces_ReadCtx& Ctx, const LLO& Llo) {
    try {
        std::string Raw;
        // Reading stops at Done, so any lines after END_PIECES are never read.
        while (!In.eof() && Ctx.State != Pieces_ReadState::Done) {
            std::getline(In, Raw);  // a file that ends before its end marker fails here
            ToLine(Raw, Ctx.Line);
            // Each line is classified first, and parsed only if the transition marked it as
            // content. Marker lines such as BEGIN_COLOURS never reach the parsers.
            Outer->ReadLine_StateTransition(Ctx);
            if (Ctx.LineIsContent) Outer->ReadLine_ProcLine_ByState(Ctx);
        }
    } catch (const std::exception& E) {
        Ctx.Data.Clear();
        Llo.Log->Log(L"_KORRIN_::Pieces_FileIO_Core::Read_Core : " + Widen(E.what()));
    }
}

void Pieces_FileIO_Core::ReadLine_StateTransition(Pieces_ReadCtx& Ctx) {
    using S = Pieces_ReadState;
    // Reset on every line, so a marker line or a line outside a section is skipped unless a case
    // below sets it again.
    Ctx.LineIsContent = false;
    LineCursor C(Ctx.Line);
    C.SkipBlanks();
    const auto ClosePattern = [&Ctx] {
        // Patterns are numbered in the order they close. That order is the index that piece lines
        // refer to.
        if (Ctx.CurrentPattern) Ctx.Data.Patterns.push_back(std::move(Ctx.CurrentPattern));
        Ctx.State = S::InPatterns;
    };
    switch (Ctx.State) {
    case S::WaitColours:
        // Lines before BEGIN_COLOURS are ignored, and likewise before BEGIN_PATTERNS and
        // BEGIN_PIECES.
        if (C.StartsWith(L"BEGIN_COLOURS")) Ctx.State = S::InColours;
        break;
    case S::InColours:
        if (C.StartsWith(L"END_COLOURS")) {
            Ctx.State = S::WaitPatterns;
        } else {
            Ctx.LineIsContent = true;
        }
        break;
    case S::WaitPatterns:
        if (C.StartsWith(L"BEGIN_PATTERNS")) Ctx.State = S::InPatterns;
        break;
    case S::InPatterns:
        // BEGIN_PATTERN first: BEGIN_PATTERNS also begins with it.
        if (C.StartsWith(L"BEGIN_PATTERN")) {
            Ctx.State = S::InPatternHeader;
            // Unlike the other BEGIN markers, this line is content: it carries the header fields
            // that ReadLine_PatternHeader parses.
            Ctx.LineIsContent = true;
        } else if (C.StartsWith(L"END_PATTERNS")) {
            Ctx.State = S::WaitPieces;
        }
        break;
    case S::InPatternHeader:
    case S::InPatternParts:
        if (C.StartsWith(L"END_PATTERN")) {
            ClosePattern();
        } else {
            // The first line after the header switches to parts. Every line up to END_PATTERN is
            // then parsed as a part.
            Ctx.State = S::InPatternParts;
            Ctx.LineIsContent = true;
        }
        break;
    case S::WaitPieces:
        if (C.StartsWith(L"BEGIN_PIECES")) Ctx.State = S::InPieces;
        break;
    case S::InPieces:
        if (C.StartsWith(L"END_PIECES")) {
            Ctx.State = S::Done;
        } else {
            Ctx.LineIsContent = true;
        }
        break;
    case S::Done:
        break;
    }
}

void Pieces_FileIO_Core::ReadLine_ProcLine_ByState(Pieces_ReadCtx& Ctx) {
    switch (Ctx.State) {
    case Pieces_ReadState::InColours:
        Outer->ReadLine_Shading(Ctx);
        break;
    case Pieces_ReadState::InPatternHeader:
        Outer->ReadLine_PatternHeader(Ctx);
        break;
    case Pieces_ReadState::InPatternParts:
        Outer->ReadLine_PatternPart(Ctx);
        break;
    case Pieces_ReadState::InPieces:
        Outer->ReadLine_Piece(Ctx);
        break;
    // The transition marks lines as content only in the four states handled above, so this branch
    // throws only if the two steps fall out of step.
    default:
        throw std::runtime_error(std::string("_KORRIN_::Pieces_FileIO_Core::ReadLine_ProcLine_ByState") +
                                 " unexpected read state ");
    }
}

// Separators are not checked: anything but digits and minus signs separates the three values, and
// values missing at the end of the line read as 0.
void Pieces_FileIO_Core::ReadLine_Shading(Pieces_ReadCtx& Ctx) {
    LineCursor C(Ctx.Line);
    int64_t V[3] = {0, 0, 0};
    for (int64_t& Value : V) {
        C.SkipToNumber();
        // Each of the three values must lie within 0 to 255. For example, "10 , 20 , 30" gives 10,
        // 20, 30, while "10 300 0" throws on the second value.
        Value = C.ReadInteger();
        if (Value < 0 || Value > 255) throw std::runtime_error("Unexpected RGB colour value " + std::to_string(Value));
    }
    // Colours are indexed by line order, so the first colour line is index 0 for the pattern and
    // piece lines that follow.
    Ctx.Data.Colours.emplace_back(Clr(255, uint8_t(V[0]), uint8_t(V[1]), uint8_t(V[2])), 255, 0);
}

void Pieces_FileIO_Core::ReadLine_PatternHeader(Pieces_ReadCtx& Ctx) {
    const char* const ParseError = "Pattern line parse error";
    LineCursor C(Ctx.Line);
    C.SkipBlanks();
    // The fields must come in this order: BEGIN_PATTERN, ROTATIONS_APPLY= followed by T or F,
    // RPT_SIZE= followed by a bracketed pair, ANGLE=, then VIEW_BKGND_CLR=. Blanks are allowed
    // between them.
    Expect(C, L"BEGIN_PATTERN", ParseError);
    C.SkipBlanks();
    Expect(C, L"ROTATIONS_APPLY=", ParseError);
    C.SkipBlanks();
    const wchar_t Flag = C.Peek();
    C.Advance();
    if (Flag != L'T' && Flag != L'F') throw std::runtime_error("Bool parse error unexpected character");
    C.SkipBlanks();
    Expect(C, L"RPT_SIZE=", ParseError);
    C.SkipBlanks();
    double RptW = 0, RptH = 0;
    TryParseBracketedPair(C, RptW, RptH);
    // A repeat of no size, or an absurd one, would tile an area without end.
    if (!IsCoord(RptW) || !IsCoord(RptH) || RptW <= 0 || RptH <= 0) throw std::runtime_error(ParseError);
    C.SkipBlanks();
    Expect(C, L"ANGLE=", ParseError);
    C.SkipToNumber();
    const double A = C.ReadReal();
    if (!std::isfinite(A)) throw std::runtime_error(ParseError);
    C.SkipBlanks();
    Expect(C, L"VIEW_BKGND_CLR=", ParseError);
    C.SkipToNumber();
    const int64_t Bkgnd = C.ReadInteger();
    // All colours precede all patterns in the file, so Colours is complete by the time this index
    // is checked.
    if (Bkgnd < 0 || Bkgnd >= int64_t(Ctx.Data.Colours.size())) throw std::runtime_error("Pattern header incorrect colour index");
    Ctx.CurrentPattern = VisPat::VisPat_FromValues(RptW, RptH, Angle(A), Flag == L'T', Ctx.Data.Colours[size_t(Bkgnd)]);
}

void Pieces_FileIO_Core::ReadLine_PatternPart(Pieces_ReadCtx& Ctx) {
    LineCursor C(Ctx.Line);
    C.SkipBlanks();
    int32_t Kind = 0;
    // The Advance counts match the keyword lengths: four for POLY and three for ELL.
    if (C.StartsWith(L"POLY")) {
        Kind = PatternPart::Kind_Poly;
        C.Advance(4);
    } else if (C.StartsWith(L"ELL")) {
        Kind = PatternPart::Kind_Ellipse;
        C.Advance(3);
    } else {
        throw std::runtime_error("Pattern part line parse error");
    }
    C.SkipToNumber();
    const int64_t Colour = C.ReadInteger();
    if (Colour < 0 || Colour >= int64_t(Ctx.Data.Colours.size())) throw std::runtime_error("Pattern part line unexpected colour index");
    PtList Pts = ReadPoints(C);
    // An ellipse part needs exactly four points and a polygon part at least three. Any other count
    // rejects the whole file.
    if (Kind == PatternPart::Kind_Ellipse && Pts.size() != 4) throw std::runtime_error("Pattern part line incorrect number of points");
    if (Kind == PatternPart::Kind_Poly && Pts.size() < 3) throw std::runtime_error("Pattern part line too few points");
    if (!AllCoords(Pts)) throw std::runtime_error("Pattern part line parse error");
    // The header line always sets a pattern or throws first, so this guards against a part line
    // reaching the parser with no header before it.
    if (!Ctx.CurrentPattern) throw std::runtime_error("Pattern part line no current pattern");
    Ctx.CurrentPattern->Parts.emplace_back(std::move(Pts), Ctx.Data.Colours[size_t(Colour)], Kind);
}

void Pieces_FileIO_Core::ReadLine_Piece(Pieces_ReadCtx& Ctx) {
    LineCursor C(Ctx.Line);
    C.SkipBlanks();
    PieceRec R;
    if (C.StartsWith(L"PATCH")) {
        R.IsPatch = true;
    } else if (C.StartsWith(L"STRIP")) {
        R.IsPatch = false;
    } else {
        throw std::runtime_error("Piece line parse error");
    }
    // PATCH and STRIP are both five characters long, so one Advance serves both.
    C.Advance(5);
    C.SkipToNumber();
    const int64_t Colour = C.ReadInteger();
    if (Colour < 0 || Colour >= int64_t(Ctx.Data.Colours.size())) throw std::runtime_error("Piece line unexpected colour index");
    C.SkipToNumber();
    const int64_t Pattern = C.ReadInteger();
    if (Pattern < 0 || Pattern >= int64_t(Ctx.Data.Patterns.size())) throw std::runtime_error("Piece line unexpected pattern index");
    R.ColourIndex = int32_t(Colour);
    R.PatternIndex = int32_t(Pattern);
    R.Points = ReadPoints(C);
    if (R.Points.size() < 3) throw std::runtime_error("Piece line too few points");
    // Three points on one line are also rejected. MakesPolygon returns false for (0,0), (1,1),
    // (2,2).
    if (!AllCoords(R.Points) || !MakesPolygon(R.Points)) throw std::runtime_error("Piece line parse error");
    Ctx.Data.Pieces.push_back(std::move(R));
}

}  // namespace _KORRIN_
