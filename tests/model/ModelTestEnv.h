#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/Geometry_Core.h"
#include "model/PatchPiece.h"
#include "model/StripPiece.h"
#include "model/VisPat.h"
#include "shell/LLO.h"
#include "shell/Logger.h"
#include "tests/model/Factory_Pieces.h"
#include "shell/EnvUtils.h"
#include "tests/support/RenderingBehaviour_Recording.h"

namespace _KORRIN_ {

// The services a model test needs, wired into one LLO: the real geometry, a recording drawing back
// end, the platform's file services (a fake natively, the real ones in the Windows build), an
// in-memory log and the model's factory.
struct ModelTestEnv {
    Geometry_Core Geo;
    RenderingBehaviour_Recording Rb{false};
    std::unique_ptr<EnvUtils> Env = Create_EnvUtils_MainWnd(nullptr);
    Logger Log;
    Factory_Pieces Fac;
    LLO Llo;

    ModelTestEnv() {
        Llo.Rb = &Rb;
        Llo.Env = Env.get();
        Llo.Log = &Log;
        Llo.Geo = &Geo;
        Llo.Fac = &Fac;
    }
    std::vector<std::wstring> LogLines() { return Log.Impl().GetLines(); }
    // Whether some log line contains Text.
    bool Logged(const std::wstring& Text) {
        for (const std::wstring& L : LogLines()) {
            if (L.find(Text) != std::wstring::npos) return true;
        }
        return false;
    }

    std::unique_ptr<Piece> Patch(const PtList& Pts, const Shading& Sh = Shading(Clr(200, 10, 10)),
                                 std::unique_ptr<VisPat> Pat = std::make_unique<VisPat>()) {
        return std::make_unique<PatchPiece>(Geo.MakePolygon(Pts), Sh, std::move(Pat), Llo);
    }
    std::unique_ptr<Piece> Strip(const PtList& Pts, const Shading& Sh = Shading(Clr(10, 10, 200)),
                                 std::unique_ptr<VisPat> Pat = std::make_unique<VisPat>()) {
        return StripPiece::Make_FromPts(Pts, Sh, std::move(Pat), Geo);
    }
};

// The rectangle with left-bottom (X, Y), width W and height H as an outline.
inline PtList RectPts(double X, double Y, double W, double H) { return Rect(X, Y, W, H).ToPts(); }

}  // namespace _KORRIN_
