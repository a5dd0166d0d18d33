#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/PiecesData.h"
#include "model/VisPat.h"

namespace _KORRIN_ {

// Where the line-by-line reader of the pieces file stands.
enum class Pieces_ReadState : int32_t {
    WaitColours,
    InColours,
    WaitPatterns,
    InPatterns,
    InPatternHeader,
    InPatternParts,
    WaitPieces,
    InPieces,
    Done,
};

// The reader's working record for one read.
struct Pieces_ReadCtx {
    Pieces_ReadState State = Pieces_ReadState::WaitColours;
    std::wstring Line;                       // the line just read, without its line break
    PiecesData Data;                         // what was read so far
    bool LineIsContent = false;              // the line goes on to be parsed
    std::unique_ptr<VisPat> CurrentPattern;  // the pattern whose part lines are being read
};

}  // namespace _KORRIN_
