/*
 * A pure abstract interface: every member is a pure virtual numbered by its slot, and the
 * component code reaches its viewer only through these calls. The render passes read GetMvMapping
 * for the scale that turns widths in window millimetres into Mvu, and they map component
 * rectangles to window rectangles with it. The drag code copies that mapping into a drag image.
 * GetCmpntForID resolves the ids a component keeps, and callers must handle a null result. Other
 * groups of calls cover input, geometry and scale, selectors and sizers, creating and binning
 * components, invalidation, scrolling, and registering components for each kind of mouse pass.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mv/Forward.h"
#include "mv/MvCmpntIter.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
namespace MV {
// Only forward-declared, because the two slider creators return a shared_ptr to it, and a
// declaration that returns a shared_ptr does not need the complete type.
class Pos_BasePlusScaled;
}

// One rectangle of the main window that shows a model plane (Mvu) at a per-axis scale from a
// movable visible origin, owns the components on it and draws only what became invalid.
// Made by Factory::Create_ModelViewer and owned by whoever asked (screens own theirs). No lock:
// one thread at a time uses a viewer.
class ModelViewer {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~ModelViewer() = default;                                                                   // 0
    virtual void Init(LLO* Llo) = 0;                                                                    // 1
    // Mouse input arrives as an ExToMV_Event. The component passes take a ModelViewerEvent, which
    // is the type MakeModelViewerEvent (slot 88) builds from an ExToMV_Event.
    virtual void OnMouseButtonDown(ExToMV_Event& Ev) = 0;                                               // 2
    virtual void OnMouseMove(ExToMV_Event& Ev) = 0;                                                     // 3
    virtual void OnMouseButtonUp(ExToMV_Event& Ev) = 0;                                                 // 4
    virtual void OnMouseHover(ExToMV_Event& Ev) = 0;                                                    // 5
    virtual void AttemptMouseWheelPanX(ExToMV_Event& Ev) = 0;                                           // 6
    virtual void AttemptMouseWheelPanY(ExToMV_Event& Ev) = 0;                                           // 7
    // The width and height are in window millimetres. Each setter takes the LLO alongside the new
    // size.
    virtual void SetWidth_Wmm(Wmm W, LLO* Llo) = 0;                                                     // 8
    virtual void SetHeight_Wmm(Wmm H, LLO* Llo) = 0;                                                    // 9
    virtual Wmm Get_WmmWidth() = 0;                                                                     // 10
    virtual Wmm Get_WmmHeight() = 0;                                                                    // 11
    virtual void SetModelViewerX_In_WindowMm(Wmm X) = 0;                                                // 12
    virtual void SetModelViewerY_In_WindowMm(Wmm Y) = 0;                                                // 13
    // Sets the viewer's whole window rectangle at once, where slots 12 and 13 set only its
    // position.
    virtual void SetWmmr(const Wmmr& R, LLO* Llo) = 0;                                                  // 14
    virtual Wmm GetModelViewerX_In_WindowMm() = 0;                                                      // 15
    virtual Wmm GetModelViewerY_In_WindowMm() = 0;                                                      // 16
    virtual Wmmr GetWmmr() = 0;                                                                         // 17
    virtual Mvr GetMv_VisRange() = 0;                                                                   // 18
    virtual Mvr GetWdgtMvRange(LLO* Llo) = 0;                                                           // 19
    // These choose which model coordinate sits at the visible origin of each axis, so they pan the
    // view without changing the scale.
    virtual void SetMvuX_AtVisibleOrigin(Mvu X, LLO* Llo) = 0;                                          // 20
    virtual void SetMvuY_AtVisibleOrigin(Mvu Y, LLO* Llo) = 0;                                          // 21
    virtual void Set_XY_MmPerMvu_MaintainVisualMidPt(MmPerMvu X, MmPerMvu Y, LLO* Llo) = 0;             // 22
    virtual void Set_X_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) = 0;                          // 23
    virtual void Set_Y_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) = 0;                          // 24
    // The scale is kept between Min and Max. R is the model rectangle to fit, and Margin is in
    // window millimetres.
    virtual void Set_MmPerMvu_ToFillForModel(MmPerMvu Min, MmPerMvu Max, const Mvr& R, Wmm Margin,
                                             LLO* Llo) = 0;                                             // 25
    // Returns a reference, not a copy. The drag code assigns it into DragPos.SrcMapping when it
    // wants a snapshot that later scale changes leave alone. The render passes divide a width in
    // millimetres by MmPerMvu_X.V to get Mvu: a 0.3 mm outline at 2 mm per Mvu becomes 0.15 Mvu.
    // The main-window pattern pass multiplies tile points by MmPerMvu_X.V and MmPerMvu_Y.V to get
    // millimetres.
    virtual MvMapping& GetMvMapping() = 0;                                                              // 26
    virtual Mvu GetMvuX_VisibleRight() = 0;                                                             // 27
    virtual Mvu GetMvuX_AtVisibleOrigin() = 0;                                                          // 28
    virtual Mvu GetMvuY_VisibleTop() = 0;                                                               // 29
    virtual Mvu GetMvuY_AtVisibleOrigin() = 0;                                                          // 30
    // Sizers and selectors come in as unique_ptr, so the viewer takes ownership of each one added.
    virtual void AddSizer(std::unique_ptr<Sizer> S) = 0;                                                // 31
    virtual void AddNonSizeSelector(std::unique_ptr<NonSizeSelector> S) = 0;                            // 32
    virtual bool HasSelectors() = 0;                                                                    // 33
    // The parameters are taken by non-const reference, so an implementation may write back into
    // them.
    virtual void RenderToBuffer(Mv_RenderParams& Rp) = 0;                                               // 34
    virtual void RenderToBuffer_WidgetsSizers_MainWnd(Mv_RenderParams& Rp) = 0;                         // 35
    virtual void RenderToBuffer_MatchedDropTargets(Mv_RenderParams& Rp, uint8_t V, void* P) = 0;        // 36
    virtual void EraseSizersForComponent(MV_Component& C) = 0;                                          // 37
    virtual bool HasSelectorsForComponent(MV_Component& C) = 0;                                         // 38
    virtual bool Has_ExtraBtns_ForWdgt(MV_Component& C) = 0;                                            // 39
    virtual void Erase_NonSizeSelectors_ForComponent(LLO* Llo, MV_Component& C) = 0;                    // 40
    virtual int32_t GetWhatModelViewersCursorShouldBe() = 0;                                            // 41
    virtual void SetWhatModelViewersCursorShouldBe(int32_t Cursor) = 0;                                 // 42
    virtual bool SetBackgroundShading(const Shading& Sh) = 0;                                           // 43
    // Returns the new component's id. The viewer keeps the component, and later calls name it by
    // that id.
    virtual MvCmpntId CreateComponent(MvCmpnt_CreateParams& P) = 0;                                     // 44
    // InvalidateArea chooses whether the component's area is also marked for redraw.
    virtual void Bin_Wdgt(MvCmpntId Id, bool InvalidateArea, LLO* Llo) = 0;                             // 45
    virtual void BinAndInvalidate_WdgtsByTag(DropTag Tag, LLO* Llo) = 0;                                // 46
    // The two overloads differ only in the element type of Keep: one keeps components by DropTag,
    // the other by id.
    virtual void BinAllCmpntsExcept_And_Invalidate(const std::set<DropTag>& Keep, LLO* Llo) = 0;        // 47
    virtual void BinAllCmpntsExcept_And_Invalidate(const std::set<MvCmpntId>& Keep, LLO* Llo) = 0;      // 48
    virtual void EmptyBin(LLO* Llo) = 0;                                                                // 49
    virtual void OnDrop(DropParams& Drop) = 0;                                                          // 50
    virtual Mvu GetLogicalRightMostEdgeOfAllSelectedComponents(LLO* Llo) = 0;                           // 51
    virtual Mvu GetLogicalTopMostEdgeOfAllSelectedComponents(LLO* Llo) = 0;                             // 52
    virtual Mvu GetLogicalLeftMostEdgeOfAllSelectedComponents(LLO* Llo) = 0;                            // 53
    virtual Mvu GetLogicalBottomMostEdgeOfAllSelectedComponents(LLO* Llo) = 0;                          // 54
    // DashedBorderRule asks this first, after its render hook. A true answer alone gives the
    // component the dashed outline for handled components.
    virtual bool AnyComponentSizers_Sizing(MV_Component& C) = 0;                                        // 55
    virtual bool AnySizersSizing() = 0;                                                                 // 56
    virtual bool DoWantMouseCapture(LLO* Llo) = 0;                                                      // 57
    virtual bool CanHandlePoint(const Pt& P) = 0;                                                       // 58
    // It can return null. The click-border code treats null as a component binned in the meantime
    // and skips it.
    virtual MV_Component* GetCmpntForID(MvCmpntId Id) = 0;                                              // 59
    // The click-border passes read this and hand it to the click behaviour as the background
    // shading.
    virtual Shading GetBkgndShading() = 0;                                                              // 60
    virtual void DeselectAllCmpnts(LLO* Llo) = 0;                                                       // 61
    virtual void SelectCmpntsOnlyInRect(const Wmmr& R, LLO* Llo) = 0;                                   // 62
    // Returns the selection by value, as an MvCmpntSet. Slot 64 gives only its size.
    virtual MvCmpntSet GetSelectedWdgts() = 0;                                                          // 63
    virtual size_t GetNumSelectedWdgts() = 0;                                                           // 64
    virtual void OnExternalEvent(ExToMV_Event& Ev) = 0;                                                 // 65
    virtual bool IsScrollPageOn_Vert() = 0;                                                             // 66
    virtual bool IsScrollPageOn_Hrz() = 0;                                                              // 67
    virtual bool IsScrollShortOn() = 0;                                                                 // 68
    // The Factory is passed in, and the three flags switch the vertical page, horizontal page and
    // short scroll.
    virtual void SetScroll(Factory& Fac, bool Vert, bool Hrz, bool Short) = 0;                          // 69
    virtual void StartScrollUp_Short(LLO* Llo) = 0;                                                     // 70
    virtual void StartScrollUp_Page(LLO* Llo) = 0;                                                      // 71
    virtual void StartScrollDown_Short(LLO* Llo) = 0;                                                   // 72
    virtual void StartScrollDown_Page(LLO* Llo) = 0;                                                    // 73
    virtual void StartScrollLeft_Short(LLO* Llo) = 0;                                                   // 74
    virtual void StartScrollLeft_Page(LLO* Llo) = 0;                                                    // 75
    virtual void StartScrollRight_Short(LLO* Llo) = 0;                                                  // 76
    virtual void StartScrollRight_Page(LLO* Llo) = 0;                                                   // 77
    virtual bool IsScrolling() = 0;                                                                     // 78
    virtual void ProgressScroll(LLO* Llo) = 0;                                                          // 79
    virtual bool Is_PageUp_ScrollPossible(LLO* Llo) = 0;                                                // 80
    virtual bool Is_PageDown_ScrollPossible(LLO* Llo) = 0;                                              // 81
    virtual bool Is_PageLeft_ScrollPossible(LLO* Llo) = 0;                                              // 82
    virtual bool Is_PageRight_ScrollPossible(LLO* Llo) = 0;                                             // 83
    virtual bool Is_ShortUp_ScrollPossible(LLO* Llo) = 0;                                               // 84
    virtual bool Is_ShortDown_ScrollPossible(LLO* Llo) = 0;                                             // 85
    virtual bool Is_ShortLeft_ScrollPossible(LLO* Llo) = 0;                                             // 86
    virtual bool Is_ShortRight_ScrollPossible(LLO* Llo) = 0;                                            // 87
    // Builds the viewer-side event that the component passes receive, from the external event.
    virtual ModelViewerEvent MakeModelViewerEvent(ExToMV_Event& Ev) = 0;                                // 88
    virtual void SetPanDir(MvPanDir D) = 0;                                                             // 89
    virtual MvPanDir GetPanDir() = 0;                                                                   // 90
    virtual void SetPanLimit(MvPanLimit L) = 0;                                                         // 91
    virtual MvPanLimit GetPanLimit() = 0;                                                               // 92
    virtual void OnDeactivate(LLO* Llo) = 0;                                                            // 93
    // Each of these marks a component for redraw. The ByTag form reaches components through their
    // DropTag, and WithArea decides whether their area is included.
    virtual void AddInvalidCmpnt(MV_Component& C, LLO* Llo) = 0;                                        // 94
    virtual void AddInvalidCmpnt_ByTag(DropTag Tag, bool WithArea, LLO* Llo) = 0;                       // 95
    virtual void Add_InvalidSelectBorder(MV_Component& C, LLO* Llo) = 0;                                // 96
    virtual void Add_InvalidSelectBorder_BkgndMvr(MV_Component& C, LLO* Llo) = 0;                       // 97
    virtual bool IsInvalid() = 0;                                                                       // 98
    virtual bool IsEntireBkgndInvalid() = 0;                                                            // 99
    // Kind is a plain int32_t, and R is in model units. Slot 101 takes a rectangle in window
    // millimetres instead.
    virtual void Invalidate(int32_t Kind, const Mvr& R, LLO* Llo) = 0;                                  // 100
    // Mvr and Wmmr are one type, so the window-rectangle form carries its unit in its name.
    virtual void Invalidate_Wmmr(int32_t Kind, const Wmmr& R, LLO* Llo) = 0;                            // 101
    // The first form takes the LLO. The _SelectContext form takes no arguments.
    virtual void InvalidateEntireBkgnd(LLO* Llo) = 0;                                                   // 102
    virtual void InvalidateEntireBkgnd_SelectContext() = 0;                                             // 103
    virtual void ForceInvalid_NotWidgets() = 0;                                                         // 104
    virtual void ResetInvalid() = 0;                                                                    // 105
    virtual MvCmpntIter GetMvCmpntIter() = 0;                                                           // 106
    virtual MvCmpntIter GetMvCmpntIter(LLO* Llo) = 0;                                                   // 107 the same
    virtual void OnCreateIter() = 0;                                                                    // 108
    virtual void OnDestroyIter() = 0;                                                                   // 109
    // Slot 110 returns one component for a tag. Slot 111 returns a list, for when several
    // components share a tag.
    virtual MV_Component* GetWdgt_By_Tag(DropTag Tag) = 0;                                              // 110
    virtual MvCmpntList Get_AllWdgts_By_Tag(DropTag Tag) = 0;                                           // 111
    // Returns the components that touch rectangle R, which is given in model units.
    virtual MvCmpntList GetTouchingCmpnts_ByMvr(const Mvr& R, LLO* Llo) = 0;                            // 112
    virtual std::pair<RenderContext*, RenderContext*> Get_RenderContextPtrsX() = 0;                     // 113 main, select
    // The RenderingBehaviour is passed in when the render contexts are given back.
    virtual void Dealloc_RenderContextPtrs(RenderingBehaviour& Rb) = 0;                                 // 114
    // By its name, this must be called only after every select has been updated.
    virtual void Enforce_NoMultiCmpntsWithSizers_AfterAllSelectsUpdated(LLO* Llo) = 0;                  // 115
    // Extra buttons come in as unique_ptr, so the viewer owns them. The Bin_ calls drop them by
    // component, by tag or all at once.
    virtual void AddExtraBtn(std::unique_ptr<ExtraMvBtn> B) = 0;                                        // 116
    virtual void Bin_ExtraBtns_ForComponent(MV_Component& C) = 0;                                       // 117
    virtual void Bin_All_ExtraBtns() = 0;                                                               // 118
    virtual void Bin_ExtraBtns_ForTag(int32_t Tag) = 0;                                                 // 119
    // The Unstamp, Cache and Stamp calls act on the pre-click window rectangle of a component's
    // extra buttons, and the component is named by its id.
    virtual void UnstampWmmr_ExtraMvBtns(MvCmpntId Id) = 0;                                             // 120
    virtual void UnstampWmmr_All_ExtraMvBtns() = 0;                                                     // 121
    virtual void Tell_ExtraBtns_Cache_PreclickWmmr(MvCmpntId Id, LLO* Llo) = 0;                         // 122
    virtual void Tell_ExtraBtns_Stamp_PreclickWmmr(MvCmpntId Id) = 0;                                   // 123
    virtual Wmmr Get_WmmRange_ExtraBtns(LLO* Llo) = 0;                                                  // 124
    virtual MvCmpntIdSet Get_Ids_WithExtraBtns() = 0;                                                   // 125
    virtual bool DoExtraBtns_Exist_For_Id(MvCmpntId Id) = 0;                                            // 126
    // The drop target is handed over as a unique_ptr, so the viewer owns it.
    virtual void Set_MvDrpTgt(std::unique_ptr<MvDrpTgt> D) = 0;                                         // 127
    // Moves the visible origin so that model point (X, Y) appears at the viewer's centre.
    virtual void SetMvVisOrigin_SoPtCentred(Mvu X, Mvu Y, LLO* Llo) = 0;                                // 128
    virtual Text_Measure_Result MeasureText(VisTxt_Getter& Txt, LLO* Llo) = 0;                          // 129
    // The position on each axis comes from a shared PosCalc, so several controls can share one
    // calculation. IsSelected is asked with the LLO, and OnClick receives the ClickEvent.
    virtual void CreateRadioBtn(const std::wstring& Label, double FontSize, std::shared_ptr<MV::PosCalc> X,
                                std::shared_ptr<MV::PosCalc> Y, Wmm H, DropTag T, DropTag T2,
                                std::function<bool(LLO*)> IsSelected, std::function<void(ClickEvent&)> OnClick,
                                LLO* Llo) = 0;                                                          // 130
    // This overload takes plain numbers for both coordinates.
    virtual void CreateCheckbox(const std::wstring& Label, double FontSize, double X, double Y, Wmm H, DropTag B,
                                DropTag T2, DropTag C, std::function<bool(LLO*)> IsChecked,
                                std::function<void(ClickEvent&)> OnClick, LLO* Llo) = 0;                // 131
    // This overload takes a set of tags, a fixed X and a PosCalc for Y.
    virtual void CreateCheckbox(const std::wstring& Label, double FontSize, const std::set<DropTag>& Tags, double X,
                                std::shared_ptr<MV::PosCalc> Y, Wmm H, DropTag B, DropTag T2, DropTag C,
                                std::function<bool(LLO*)> IsChecked, std::function<void(ClickEvent&)> OnClick,
                                LLO* Llo) = 0;                                                          // 132
    // Returns the slider's position object as a shared_ptr, so the caller can keep it after the
    // call. OnMove receives a double, an int32_t and the LLO. IsEnabled is asked with the LLO and
    // a DropTag.
    virtual std::shared_ptr<MV::Pos_BasePlusScaled> CreateSliderHrz(
        std::shared_ptr<MV::PosCalc> X, std::shared_ptr<MV::PosCalc> Y, double L, DropTag TS, DropTag TB, double Ratio,
        std::function<void(double, int32_t, LLO*)> OnMove, std::function<bool(LLO*, DropTag)> IsEnabled,
        LLO* Llo) = 0;                                                                                  // 133
    // This is the vertical twin of slot 133, with the same parameters and the same returned
    // position object.
    virtual std::shared_ptr<MV::Pos_BasePlusScaled> CreateSliderVert(
        std::shared_ptr<MV::PosCalc> X, std::shared_ptr<MV::PosCalc> Y, double L, DropTag TS, DropTag TB, double Ratio,
        std::function<void(double, int32_t, LLO*)> OnMove, std::function<bool(LLO*, DropTag)> IsEnabled,
        LLO* Llo) = 0;                                                                                  // 134
    virtual MV::CalcCache& GetWdgtDpnds() = 0;                                                          // 135
    virtual void RenderToBuffer_TopMvBorder_MainWnd(LLO* Llo) = 0;                                      // 136
    // Each Register call has a Deregister partner. Components are passed as raw pointers, so the
    // viewer does not own them through these calls. The Deregister calls for moves and for drag
    // sources also take the LLO.
    virtual void RegisterSelectedWdgt(MV_Component* C) = 0;                                             // 137
    virtual void DeregisterSelectedWdgt(MV_Component* C) = 0;                                           // 138
    virtual void RegisterInterestIn_Select_MouseBtnDown(MV_Component* C) = 0;                           // 139
    virtual void DeregisterInterestIn_Select_MouseBtnDown(MV_Component* C) = 0;                         // 140
    virtual void RegisterInterestIn_Moves(MV_Component* C) = 0;                                         // 141
    virtual void DeregisterInterestIn_Moves(MV_Component* C, LLO* Llo) = 0;                             // 142
    virtual void RegisterInterestIn_ClickEvents(MV_Component* C) = 0;                                   // 143
    virtual void DeregisterInterestIn_ClickEvents(MV_Component* C) = 0;                                 // 144
    virtual void RegisterWdgt_AsDragSource(MV_Component* C) = 0;                                        // 145
    virtual void DeregisterWdgt_AsDragSource(MV_Component* C, LLO* Llo) = 0;                            // 146
    // Records that component A depends on component B when it comes to being invalid.
    virtual void AddWdgt_InvalidDependency(MvCmpntId A, MvCmpntId B) = 0;                               // 147
    // Unlike the iterators, this list includes components that are in the bin.
    virtual MvCmpntList GetAllCmpnts_IncludeBinned() = 0;                                               // 148
    virtual size_t GetNumSizers() = 0;                                                                  // 149
    // The Test_ calls expose the viewer's pending invalid components, select borders and
    // rectangles, and let a lookup by tag find binned components too.
    virtual MvCmpntList Test_GetInvalidCmpnts() = 0;                                                    // 150
    virtual MvCmpntList Test_Get_InvalidSelectBdrs_Wdgts() = 0;                                         // 151
    virtual std::vector<Mvr> Test_Get_InvalidSelectBkgndMvrs() = 0;                                     // 152
    virtual std::vector<Mvr> Test_GetInvalidMvrs() = 0;                                                 // 153
    virtual MV_Component* Test_GetWdgt_By_Tag_IncludeBinned(DropTag Tag) = 0;                           // 154
    // Reports how many components are registered through RegisterInterestIn_Moves.
    virtual size_t GetNumInterestedIn_Moves() = 0;                                                      // 155
    // Copying is deleted: a viewer is used only through this interface, and copying through a base
    // reference would slice the object.
    ModelViewer(const ModelViewer&) = delete;
    ModelViewer& operator=(const ModelViewer&) = delete;
protected:
    // The constructor is protected, so only a derived class can create a viewer.
    ModelViewer() = default;
};
}  // namespace _KORRIN_
