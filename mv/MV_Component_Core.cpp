/*
 * Implements the component by delegation. Geometry is recomputed on each call from the four shared
 * calculators and the viewer's mapping. Selection, movement, clicking, border and pattern
 * questions go to the owned parts. Spans, rectangles and redraw registration are routed through
 * Self, so the outermost object answers them.
 */
#include "mv/MV_Component_Core.h"

#include <string>

#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_Border.h"
#include "mv/MvCmpnt_BorderVisEl.h"
#include "mv/MvCmpnt_ClickBhvr.h"
#include "mv/MvCmpnt_CreateParams.h"
#include "mv/MvCmpnt_MoveBhvr.h"
#include "model/VisPat.h"
#include "mv/MvCmpnt_Pattern_Core.h"
#include "mv/MvCmpnt_SelectBhvr.h"
#include "mv/MvEventRecords.h"
#include "mv/MvMapping.h"
#include "mv/PosCalc.h"
#include "mv/SizeCalc.h"
#include "mv/VisEl.h"
#include "shell/ExToMV_Event.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

// Afterwards P's moved-from parts are empty, so P cannot build a second complete component, though
// its calculators stay shared with this one. Self never ends up null.
MV_Component_Core::MV_Component_Core(MvCmpnt_CreateParams& P, MV_Component* Outer)
    : Self(Outer ? Outer : this), BkgndVisEl(std::move(P.BkgndVisEl)), Pattern(std::move(P.Pattern)),
      SelectBhvr(std::move(P.SelectBhvr)), MoveBhvr(std::move(P.MoveBhvr)), Border(std::move(P.Border)),
      ClickBhvr(std::move(P.ClickBhvr)), Tag(P.Tag), Id(P.Id), BorderVisEl(std::move(P.BorderVisEl)), Mv(P.Mv),
      X_Calc(P.X), Y_Calc(P.Y), W_Calc(P.W), H_Calc(P.H), Sh1(std::move(P.Sh1)), Sh2(std::move(P.Sh2)),
      RenderHook(P.RenderHook) {}

MV_Component_Core::~MV_Component_Core() = default;

MvCmpntId MV_Component_Core::GetId() { return Id; }

// Width before position: a position may depend on the size (anchored to the right or top edge).
void MV_Component_Core::Attempt_SetSize(double W, double H) {
    // Only calculators with a working Set, such as the model-plane ones, change; the others keep
    // computing as before.
    W_Calc->Set(W);
    H_Calc->Set(H);
}

void MV_Component_Core::Attempt_SetPos(double X, double Y) {
    X_Calc->Set(X);
    Y_Calc->Set(Y);
}

MvAxisSpan MV_Component_Core::GetMv_X_AxisSpan(LLO* Llo) {
    // Length is computed before Start; the span is returned as {Start, Length}, so X 10 and W 4
    // give {10, 4}.
    const double W = W_Calc->Calc(*Mv, Llo);
    const double X = X_Calc->Calc(*Mv, Llo);
    return {X, W};
}

MvAxisSpan MV_Component_Core::GetMv_Y_AxisSpan(LLO* Llo) {
    const double H = H_Calc->Calc(*Mv, Llo);
    const double Y = Y_Calc->Calc(*Mv, Llo);
    return {Y, H};
}

Mvr MV_Component_Core::GetMvr(LLO* Llo) {
    // Through Self, so a decorator's spans are used.
    const MvAxisSpan X = Self->GetMv_X_AxisSpan(Llo);
    const MvAxisSpan Y = Self->GetMv_Y_AxisSpan(Llo);
    return {X.Start, Y.Start, X.Length, Y.Length};
}

Wmmr MV_Component_Core::GetWmmr(LLO* Llo) { return Mv->GetMvMapping().Mvr_To_Wmmr(Self->GetMvr(Llo)); }

// A pass record names this component as under the point by id, the set's own order.
MvCmpntEvent MV_Component_Core::MakeCmpntEvent(ModelViewerEvent& Ev) {
    // lower_bound gives the first hit not ordered before Self; the id check confirms it is this
    // component. If Hits is empty, Found is false.
    const auto It = Ev.Hits.lower_bound(Self);
    const bool Found = It != Ev.Hits.end() && (*It)->GetId() == Self->GetId();
    return {&Ev, Found, Self};
}

bool MV_Component_Core::IsSelected() { return SelectBhvr->IsSelected(); }

void MV_Component_Core::Select_Deselect(ModelViewerEvent& Ev) {
    MvCmpntEvent E = MakeCmpntEvent(Ev);
    SelectBhvr->Select_Deselect(E);
}

void MV_Component_Core::Select_AttemptSelect(ModelViewerEvent& Ev) {
    MvCmpntEvent E = MakeCmpntEvent(Ev);
    SelectBhvr->Select_AttemptSelect(E);
}

bool MV_Component_Core::WantCapture(LLO* Llo) {
    // Stops at the first behaviour that wants capture; only the click behaviour receives Llo.
    return SelectBhvr->WantCapture() || MoveBhvr->WantCapture() || ClickBhvr->WantCapture(Llo);
}

bool MV_Component_Core::DoesBorderContainMvPt(LLO* Llo, const Pt& P) {
    // Llo must be non-null, since its Geo is read.
    return Border->ContainsMvPt(*Llo->Geo, Self->GetMvr(Llo), P);
}

MvCmpnt_MoveBhvr* MV_Component_Core::GetMoveBhvr() { return MoveBhvr.get(); }

MvCmpnt_SelectBhvr* MV_Component_Core::GetSelectBhvr() { return SelectBhvr.get(); }

std::wstring MV_Component_Core::GetIdText() { return std::to_wstring(Id); }

DropTag MV_Component_Core::Get_DropTag() { return Tag; }

std::unique_ptr<MvCmpnt_Border> MV_Component_Core::CloneBorder() { return Border->Clone(); }

std::unique_ptr<VisEl> MV_Component_Core::CloneBkgndVisualElement() { return BkgndVisEl->Clone(); }

// A copy holds its own copy of the fabric pattern.
std::unique_ptr<MvCmpnt_Pattern> MV_Component_Core::ClonePattern() {
    // Always an MvCmpnt_Pattern_Core, whatever type Pattern has.
    return std::make_unique<MvCmpnt_Pattern_Core>(*Pattern->GetVisPat());
}

void MV_Component_Core::AddAdditionalDragCmpntId(MvCmpntId Other) { AdditionalDragIds.insert(Other); }

MvCmpntIdSet MV_Component_Core::GetAdditionalDragCmpntIds() { return AdditionalDragIds; }

bool MV_Component_Core::GetBorderVisible() { return BorderVisEl->IsVisible(); }

Clr MV_Component_Core::GetBorderClr(LLO* Llo) { return BorderVisEl->GetShading(Llo).Colour; }

// Example: width 0.5 at MmPerMvu_X 2 gives 0.25 Mvu; the X scale is used whatever the border's
// direction.
double MV_Component_Core::GetBorderWidth() { return BorderVisEl->GetWidth() / Mv->GetMvMapping().MmPerMvu_X.V; }

// A getter may answer by the drop tag: a stock patch shows the colour registered for its tag.
Shading MV_Component_Core::GetSh1(LLO* Llo) { return Sh1->Get(Llo, Tag); }

Shading MV_Component_Core::GetSh2(LLO* Llo) { return Sh2->Get(Llo, Tag); }

std::vector<Shading> MV_Component_Core::GetPatternShadings() {
    const auto Distinct = Pattern->GetVisPat()->GetDistinctShadings();
    // Copied into a vector in the container's iteration order.
    return {Distinct.begin(), Distinct.end()};
}

void MV_Component_Core::Attempt_SetPatternMonoSh(const Shading& Sh, LLO* Llo) {
    Pattern->SetMonoSh(Sh);
    // Registered through Self, so the viewer records the outermost object.
    Mv->AddInvalidCmpnt(*Self, Llo);
}

void MV_Component_Core::OnEventExternalToMV(const ExternalEventParams& E) {
    SelectBhvr->OnEventExternalToMV(E, *this);
    MoveBhvr->OnEventExternalToMV(E, *Self);
    // R stays default-constructed when E.Ex or E.Mv is null, and is still passed on.
    Wmmr R;
    if (E.Ex && E.Mv) R = E.Mv->GetMvMapping().Mvr_To_Wmmr(Self->GetMvr(E.Ex->Llo));
    ClickBhvr->OnEventExternalToMV(E, R, Id);
}

MvCmpnt_Border* MV_Component_Core::GetBorder() { return Border.get(); }

void MV_Component_Core::OnDeactivate(ModelViewer& Viewer, LLO* Llo) {
    // Order: select, then move, then click behaviour.
    SelectBhvr->OnDeactivate(*Self, Llo);
    MoveBhvr->OnDeactivate(*Self, Viewer, Llo);
    ClickBhvr->OnDeactivate(Viewer, Id);
}

}  // namespace _KORRIN_
