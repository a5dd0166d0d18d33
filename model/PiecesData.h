#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/VisPat.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// One piece as the pieces file stores it.
struct PieceRec {
    bool IsPatch = true;
    int32_t ColourIndex = 0;
    int32_t PatternIndex = 0;
    PtList Points;  // in the order the piece's Polygon keeps them
};

// The file form of a design: a colour table, a pattern list and one record per piece, with colours
// and patterns stored once. A plain value; nothing in it refers to the pieces it came from.
class PiecesData {
public:
    std::vector<Shading> Colours;
    std::vector<std::unique_ptr<VisPat>> Patterns;  // owned
    std::vector<PieceRec> Pieces;

    void Clear();
    // The index of the first entry of the same colour bytes; the Shading is appended when none is.
    int32_t AddShading(const Shading& Sh);
    // The decimal index of the first entry of the same colour bytes; raises "Shading not in PiecesData".
    std::wstring ShadingIndex(const Shading& Sh) const;
};

}  // namespace _KORRIN_
