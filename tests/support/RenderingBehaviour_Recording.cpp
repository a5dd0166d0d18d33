/*
 * Implements the recording back end. Each override appends its own name to Ops, and each drawing
 * call also appends a copy of its primitive to the matching list. Owned Ctx records stand in for
 * render contexts, and a RenderContext pointer handed out is just a Ctx's address. Every call that
 * takes such a pointer looks it up with Find, which fails the current test for any address not in
 * Contexts. Clip pushes and pops move a per-context depth, and Ensure_RenderContext_UpToDate grows
 * a context's mapping through RenderContext_Mapping. A clone gets copies of the font name and
 * measurer but starts with no contexts.
 */
#include "tests/support/RenderingBehaviour_Recording.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace _KORRIN_ {

namespace {
// In this file the result is only compared and handed out, never dereferenced, so it serves purely
// as an identity for a Ctx.
RenderContext* AsRc(void* C) { return reinterpret_cast<RenderContext*>(C); }
}  // namespace

RenderingBehaviour_Recording::RenderingBehaviour_Recording(bool WithMainContext, const Rect& MainCovered, double Kx,
                                                           double Ky) {
    // Without a main context Main stays null, so GetMainRCP returns null and LiveContexts counts
    // every context.
    if (WithMainContext) {
        Contexts.push_back(std::make_unique<Ctx>());
        Main = Contexts.back().get();
        // The main context is mapped with a margin of zero, unlike allocated contexts, which take
        // the caller's margin.
        Main->Map = RenderContext_Mapping::Make(MainCovered, 0, Kx, Ky);
    }
}

RenderingBehaviour_Recording::~RenderingBehaviour_Recording() = default;

// Contexts, their clip depths and clip limits, Main and LastClone are left as they are, so a test
// can clear the log between phases and still check that pushes and pops pair up across them.
void RenderingBehaviour_Recording::ClearRecords() {
    Ops.clear();
    FilledPolys.clear();
    PolyBorders.clear();
    FilledEllipses.clear();
    EllipseBorders.clear();
    Arcs.clear();
    Texts.clear();
    Measures.clear();
    Lines.clear();
    ClipPolygons.clear();
    ClipEllipses.clear();
    ClipLimits.clear();
    Bkgnds.clear();
    Blits.clear();
    Ensures.clear();
}

// This is a linear search by address. A null or already erased address fails the test but returns
// null, so callers skip their context update and still record the call.
RenderingBehaviour_Recording::Ctx* RenderingBehaviour_Recording::Find(RenderContext* Rc) const {
    for (const auto& C : Contexts) {
        if (AsRc(C.get()) == Rc) return C.get();
    }
    // Drawing into a freed context, or into none, would crash the real back end.
    ADD_FAILURE() << "render context " << static_cast<void*>(Rc) << " is not a live context";
    return nullptr;
}

int RenderingBehaviour_Recording::ClipDepth(RenderContext* Rc) const {
    const Ctx* C = Find(Rc);
    return C ? C->ClipDepth : 0;
}

bool RenderingBehaviour_Recording::HasClipLimit(RenderContext* Rc) const {
    const Ctx* C = Find(Rc);
    return C && C->ClipLimit;
}

// For an unknown context the function-local static default is returned, so the reference stays
// valid after Find has reported the failure.
const RenderContext_Mapping& RenderingBehaviour_Recording::Mapping(RenderContext* Rc) const {
    static const RenderContext_Mapping None;
    const Ctx* C = Find(Rc);
    return C ? C->Map : None;
}

// Names are matched exactly; for example, after two clip pushes and one pop, Count("PopClipRgn")
// is 1.
size_t RenderingBehaviour_Recording::Count(const std::string& Op) const {
    return size_t(std::count(Ops.begin(), Ops.end(), Op));
}

RenderContext* RenderingBehaviour_Recording::Alloc_RenderContextPtr(const Rect& Req, double Margin, double Kx,
                                                                    double Ky) {
    Ops.push_back("Alloc_RenderContextPtr");
    // Each context is its own heap object, so its address, which is the handle, stays stable when
    // the vector reallocates.
    Contexts.push_back(std::make_unique<Ctx>());
    Contexts.back()->Map = RenderContext_Mapping::Make(Req, Margin, Kx, Ky);
    return AsRc(Contexts.back().get());
}

void RenderingBehaviour_Recording::Dealloc_RenderContextPtr(RenderContext* Rc) {
    Ops.push_back("Dealloc_RenderContextPtr");
    // A null free is logged and otherwise ignored.
    if (!Rc) return;
    const auto It = std::find_if(Contexts.begin(), Contexts.end(),
                                 [&](const std::unique_ptr<Ctx>& C) { return AsRc(C.get()) == Rc; });
    // Freeing the main context or an address not handed out fails the test and leaves Contexts
    // unchanged.
    if (It == Contexts.end() || It->get() == Main) {
        ADD_FAILURE() << "freeing render context " << static_cast<void*>(Rc) << " that was not allocated here";
        return;
    }
    // Erasing destroys the Ctx, so any later use of the same pointer is caught by Find.
    Contexts.erase(It);
}

RenderContext* RenderingBehaviour_Recording::GetMainRCP() {
    Ops.push_back("GetMainRCP");
    return Main ? AsRc(Main) : nullptr;
}

void RenderingBehaviour_Recording::SetClipLimit(const RenderPrim_ClipPolygon& Clip) {
    Ops.push_back("SetClipLimit");
    ClipLimits.push_back(Clip);
    // Only a flag is kept per context, so setting a limit twice and removing it once leaves none;
    // the polygon itself is kept in ClipLimits.
    if (Ctx* C = Find(Clip.Rc)) C->ClipLimit = true;
}

void RenderingBehaviour_Recording::RemoveClipLimit(RenderContext* Rc) {
    Ops.push_back("RemoveClipLimit");
    if (Ctx* C = Find(Rc)) C->ClipLimit = false;
}

// These four calls have no context to check, so they are only logged.
void RenderingBehaviour_Recording::CopyBufferedToRealOutputDevice() { Ops.push_back("CopyBufferedToRealOutputDevice"); }
void RenderingBehaviour_Recording::OnMainWindowChangeSize() { Ops.push_back("OnMainWindowChangeSize"); }
void RenderingBehaviour_Recording::CacheBufferAsBkgnd() { Ops.push_back("CacheBufferAsBkgnd"); }
void RenderingBehaviour_Recording::RenderToBuffer_BkgndCache() { Ops.push_back("RenderToBuffer_BkgndCache"); }

void RenderingBehaviour_Recording::Ensure_RenderContext_UpToDate(RenderContext* Rc, const Rect& Req, double, double Kx,
                                                                 double Ky, bool& Changed) {
    Ops.push_back("Ensure_RenderContext_UpToDate");
    // Changed is reset first, so an unknown context reports false; the unnamed margin parameter is
    // ignored.
    Changed = false;
    if (Ctx* C = Find(Rc)) {
        const RenderContext_Mapping::CoverResult R = C->Map.Ensure_Covers(Req, Kx, Ky);
        Changed = R.Changed;
        if (R.Realloc) C->ClipDepth = 0;  // a reallocation empties the clip stack, as the real one does
    }
    Ensures.push_back({Rc, Req, Changed});
}

void RenderingBehaviour_Recording::RenderToBuffer_Blit_RenderContext_ToMainWnd(RenderContext* Rc, const Rect& Src,
                                                                               const Wmmr& Dst, UnitsConverter&) {
    Ops.push_back("RenderToBuffer_Blit_RenderContext_ToMainWnd");
    // Find is called only for its failure check on a dead context; its result is not needed.
    Find(Rc);
    Blits.push_back({Rc, Src, Dst, false});
}

void RenderingBehaviour_Recording::RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(RenderContext* Rc,
                                                                                           const Rect& Src,
                                                                                           const Wmmr& Dst,
                                                                                           UnitsConverter&) {
    Ops.push_back("RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent");
    Find(Rc);
    Blits.push_back({Rc, Src, Dst, true});
}

void RenderingBehaviour_Recording::Clone(std::unique_ptr<RenderingBehaviour>& Out, int32_t) {
    Ops.push_back("Clone");
    // The clone has no main context and nothing from this object's records. LastClone lets a test
    // inspect the clone after ownership passes to Out.
    auto C = std::make_unique<RenderingBehaviour_Recording>(false);
    C->DefaultFontName = DefaultFontName;
    C->Measurer = Measurer;
    LastClone = C.get();
    Out = std::move(C);
}

RenderContextConverter* RenderingBehaviour_Recording::GetRaw_RenderContextConverter(RenderContext* Rc) {
    Ops.push_back("GetRaw_RenderContextConverter");
    Ctx* C = Find(Rc);
    // The pointer refers into the context's mapping and is valid until that context is
    // deallocated.
    return C ? &C->Map.Conv : nullptr;
}

void RenderingBehaviour_Recording::PushClipRgn_Polygon(const RenderPrim_ClipPolygon& Clip) {
    Ops.push_back("PushClipRgn_Polygon");
    ClipPolygons.push_back(Clip);
    if (Ctx* C = Find(Clip.Rc)) ++C->ClipDepth;
}

void RenderingBehaviour_Recording::PushClipRgn_Ellipse(const RenderPrim_ClipEllipse& Clip) {
    Ops.push_back("PushClipRgn_Ellipse");
    ClipEllipses.push_back(Clip);
    if (Ctx* C = Find(Clip.Rc)) ++C->ClipDepth;
}

void RenderingBehaviour_Recording::PopClipRgn(RenderContext* Rc) {
    Ops.push_back("PopClipRgn");
    if (Ctx* C = Find(Rc)) {
        // An unbalanced pop fails the test without letting the depth go negative, so one error
        // does not skew later depth checks.
        if (C->ClipDepth == 0) {
            ADD_FAILURE() << "PopClipRgn on an empty clip stack";
        } else {
            --C->ClipDepth;
        }
    }
}

void RenderingBehaviour_Recording::RenderToBuffer_FilledPoly_PtsPath(const RenderPrim_FilledPoly& P) {
    Ops.push_back("RenderToBuffer_FilledPoly_PtsPath");
    // The lookup only checks that the target context is live; the primitive is recorded either
    // way.
    Find(P.Rc);
    FilledPolys.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_VecMvp_Border(const RenderPrim_PolyBorder& P) {
    Ops.push_back("RenderToBuffer_VecMvp_Border");
    Find(P.Rc);
    PolyBorders.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_FilledEllipse(const RenderPrim_FilledEllipse& P) {
    Ops.push_back("RenderToBuffer_FilledEllipse");
    Find(P.Rc);
    FilledEllipses.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_EllipseBorder(const RenderPrim_EllipseBorder& P) {
    Ops.push_back("RenderToBuffer_EllipseBorder");
    Find(P.Rc);
    EllipseBorders.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_Arc(const RenderPrim_Arc& P) {
    Ops.push_back("RenderToBuffer_Arc");
    Find(P.Rc);
    Arcs.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_Text(const RenderPrim_Text& P) {
    Ops.push_back("RenderToBuffer_Text");
    Find(P.Rc);
    Texts.push_back(P);
}

void RenderingBehaviour_Recording::MeasureText(RenderPrim_MeasureText& P) {
    Ops.push_back("MeasureText");
    // The primitive is measured only for a live context, using that context's converter, and is
    // recorded after filling. For an unknown context it is recorded as passed in.
    if (const Ctx* C = Find(P.Rc)) Measurer.Measure(P, C->Map.Conv);
    Measures.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_Line(const RenderPrim_Line& P) {
    Ops.push_back("RenderToBuffer_Line");
    Find(P.Rc);
    Lines.push_back(P);
}

void RenderingBehaviour_Recording::RenderToBuffer_ContextBkgndSh(const Shading& Sh, RenderContext* Rc) {
    Ops.push_back("RenderToBuffer_ContextBkgndSh");
    // As with the other drawing calls, Find only validates the context before the background is
    // recorded.
    Find(Rc);
    Bkgnds.push_back({Sh, Rc});
}

}  // namespace _KORRIN_
