#pragma once
#include <memory>

#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A component's outline: its shape for hit tests, the outline line drawn, the clip region inside
// which its background and pattern are drawn, and its centre. Owned by its component or button.
class MvCmpnt_Border {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_Border() = default;                                                  // 0
    virtual std::unique_ptr<MvCmpnt_Border> Clone() = 0;                                  // 1
    virtual bool ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) = 0;             // 2
    virtual PtList GetPts(Geometry& Geo, const Rect& R) = 0;                              // 3
    virtual Pt GetCentre(Geometry& Geo, const Rect& R) = 0;                               // 4
    virtual void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) = 0;                 // 5
    // Pushes the shape in R onto Rc's clip stack; the caller pops it with PopClipRgn.
    virtual void PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) = 0;            // 6
    MvCmpnt_Border(const MvCmpnt_Border&) = delete;
    MvCmpnt_Border& operator=(const MvCmpnt_Border&) = delete;
protected:
    MvCmpnt_Border() = default;
};
}  // namespace _KORRIN_
