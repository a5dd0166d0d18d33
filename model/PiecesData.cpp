/*
 * Keeps the colour table free of duplicate colour bytes: AddShading and ShadingIndex both take the
 * first entry whose Colour matches. The index written for a shading is therefore the one it was
 * added under.
 */
#include "model/PiecesData.h"

#include <stdexcept>

namespace _KORRIN_ {

void PiecesData::Clear() {
    Colours.clear();
    Patterns.clear();
    Pieces.clear();
}

int32_t PiecesData::AddShading(const Shading& Sh) {
    for (size_t I = 0; I < Colours.size(); ++I) {
        if (Colours[I].Colour == Sh.Colour) return int32_t(I);
    }
    Colours.push_back(Sh);
    return int32_t(Colours.size() - 1);
}

std::wstring PiecesData::ShadingIndex(const Shading& Sh) const {
    for (size_t I = 0; I < Colours.size(); ++I) {
        if (Colours[I].Colour == Sh.Colour) return std::to_wstring(I);
    }
    throw std::runtime_error("Shading not in PiecesData");
}

}  // namespace _KORRIN_
