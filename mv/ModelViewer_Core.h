/*
 * Declares the concrete viewer, which keeps a per-instance mapping between Mvu and Wmm: a scale
 * per axis, the viewer's rectangle in the window, and the Mvu at the visible origin. Alongside the
 * mapping it holds its components, selectors, sizers, extra buttons, eight scroll buttons and
 * swappable strategies. A viewer is built from an Mv_CreateParams record, then Init takes its two
 * render contexts and scroll buttons from an LLO. Dealloc_RenderContextPtrs returns the contexts,
 * because destruction does not. Scale and origin changes go into the shared MappingState, and many
 * internal calls go through Self, which may be an outer ModelViewer given at construction.
 */
#pragma once
#include <array>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "mv/CalcCache.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpntStore.h"
#include "mv/MvInvalidTracker.h"
#include "mv/Mv_MappingState.h"

namespace _KORRIN_ {
// The one implementation of ModelViewer. It calls its own operations for effect through Self, so
// that a diagnostic decorator sees them; every part, strategy and hook is given Self.
class ModelViewer_Core final : public ModelViewer {
public:
    // Takes over the record's drop target, mouse-move behaviour and strategies; Init follows.
    ModelViewer_Core(Mv_CreateParams& P, ModelViewer* Outer = nullptr);
    // Owned parts go with their unique_ptrs, but MainRc and SelectRc are raw pointers that outlive
    // the object unless Dealloc_RenderContextPtrs ran first.
    ~ModelViewer_Core() override;
    // Needs the drop target from the constructor to be non-null. It allocates both render contexts
    // over the unit rectangle at the current scale, marks the whole background invalid, and builds
    // all eight scroll buttons.
    void Init(LLO* Llo) override;                                                                 // 1
    void OnMouseButtonDown(ExToMV_Event& Ev) override;                                            // 2
    void OnMouseMove(ExToMV_Event& Ev) override;                                                  // 3
    void OnMouseButtonUp(ExToMV_Event& Ev) override;                                              // 4
    void OnMouseHover(ExToMV_Event& Ev) override;                                                 // 5
    void AttemptMouseWheelPanX(ExToMV_Event& Ev) override;                                        // 6
    void AttemptMouseWheelPanY(ExToMV_Event& Ev) override;                                        // 7
    // Width changes smaller than 1e-10 Mvu are dropped without storing the width or invalidating;
    // they only raise Tracker.NotWidgets.
    void SetWidth_Wmm(Wmm W, LLO* Llo) override;                                                  // 8
    // Same rules as SetWidth_Wmm, along Y with the top and bottom margins.
    void SetHeight_Wmm(Wmm H, LLO* Llo) override;                                                 // 9
    Wmm Get_WmmWidth() override;                                                                  // 10
    Wmm Get_WmmHeight() override;                                                                 // 11
    // The position setters only unstamp extra buttons; unlike the size setters, they neither clear
    // Cache nor invalidate.
    void SetModelViewerX_In_WindowMm(Wmm X) override;                                             // 12
    void SetModelViewerY_In_WindowMm(Wmm Y) override;                                             // 13
    // Applies x, y, width, then height, each through Self, so width and height may each rescroll
    // on their own.
    void SetWmmr(const Wmmr& R, LLO* Llo) override;                                               // 14
    Wmm GetModelViewerX_In_WindowMm() override;                                                   // 15
    Wmm GetModelViewerY_In_WindowMm() override;                                                   // 16
    Wmmr GetWmmr() override;                                                                      // 17
    // Built from the origin plus the viewer size divided by the scale of each axis, so it changes
    // with either scale or size.
    Mvr GetMv_VisRange() override;                                                                // 18
    // Answered by CmpntGeometry, which the constructor defaults to MvCmpntGeometry_Core when the
    // record gives none.
    Mvr GetWdgtMvRange(LLO* Llo) override;                                                        // 19
    void SetMvuX_AtVisibleOrigin(Mvu X, LLO* Llo) override;                                       // 20
    void SetMvuY_AtVisibleOrigin(Mvu Y, LLO* Llo) override;                                       // 21
    // If the widget midpoint is not finite, the scale still changes but the origin stays put.
    void Set_XY_MmPerMvu_MaintainVisualMidPt(MmPerMvu X, MmPerMvu Y, LLO* Llo) override;          // 22
    void Set_X_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) override;                       // 23
    void Set_Y_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) override;                       // 24
    // Min is applied last, so it beats Max when the two conflict; an axis where R has no extent
    // sets no limit on the scale.
    void Set_MmPerMvu_ToFillForModel(MmPerMvu Min, MmPerMvu Max, const Mvr& R, Wmm Margin, LLO* Llo) override;  // 25
    // Hands out the live mapping. Writes through the reference skip MappingState's setters, Self,
    // the cache clear and the invalidation that the setters do.
    MvMapping& GetMvMapping() override;                                                           // 26
    // Origin X plus width over X scale, in Mvu.
    Mvu GetMvuX_VisibleRight() override;                                                          // 27
    Mvu GetMvuX_AtVisibleOrigin() override;                                                       // 28
    // Origin Y plus height over Y scale, so Y grows toward the top.
    Mvu GetMvuY_VisibleTop() override;                                                            // 29
    Mvu GetMvuY_AtVisibleOrigin() override;                                                       // 30
    void AddSizer(std::unique_ptr<Sizer> S) override;                                             // 31
    void AddNonSizeSelector(std::unique_ptr<NonSizeSelector> S) override;                         // 32
    bool HasSelectors() override;                                                                 // 33
    void RenderToBuffer(Mv_RenderParams& Rp) override;                                            // 34
    void RenderToBuffer_WidgetsSizers_MainWnd(Mv_RenderParams& Rp) override;                      // 35
    void RenderToBuffer_MatchedDropTargets(Mv_RenderParams& Rp, uint8_t V, void* P) override;     // 36
    void EraseSizersForComponent(MV_Component& C) override;                                       // 37
    bool HasSelectorsForComponent(MV_Component& C) override;                                      // 38
    bool Has_ExtraBtns_ForWdgt(MV_Component& C) override;                                         // 39
    void Erase_NonSizeSelectors_ForComponent(LLO* Llo, MV_Component& C) override;                 // 40
    int32_t GetWhatModelViewersCursorShouldBe() override;                                         // 41
    void SetWhatModelViewersCursorShouldBe(int32_t Cursor) override;                              // 42
    // The result tells the caller whether the new colour is the transparency key.
    bool SetBackgroundShading(const Shading& Sh) override;                                        // 43
    MvCmpntId CreateComponent(MvCmpnt_CreateParams& P) override;                                  // 44
    void Bin_Wdgt(MvCmpntId Id, bool InvalidateArea, LLO* Llo) override;                          // 45
    void BinAndInvalidate_WdgtsByTag(DropTag Tag, LLO* Llo) override;                             // 46
    void BinAllCmpntsExcept_And_Invalidate(const std::set<DropTag>& Keep, LLO* Llo) override;     // 47
    void BinAllCmpntsExcept_And_Invalidate(const std::set<MvCmpntId>& Keep, LLO* Llo) override;   // 48
    void EmptyBin(LLO* Llo) override;                                                             // 49
    void OnDrop(DropParams& Drop) override;                                                       // 50
    Mvu GetLogicalRightMostEdgeOfAllSelectedComponents(LLO* Llo) override;                        // 51
    Mvu GetLogicalTopMostEdgeOfAllSelectedComponents(LLO* Llo) override;                          // 52
    Mvu GetLogicalLeftMostEdgeOfAllSelectedComponents(LLO* Llo) override;                         // 53
    Mvu GetLogicalBottomMostEdgeOfAllSelectedComponents(LLO* Llo) override;                       // 54
    bool AnyComponentSizers_Sizing(MV_Component& C) override;                                     // 55
    bool AnySizersSizing() override;                                                              // 56
    bool DoWantMouseCapture(LLO* Llo) override;                                                   // 57
    // P is taken in the same window units as GetWmmr.
    bool CanHandlePoint(const Pt& P) override;                                                    // 58
    MV_Component* GetCmpntForID(MvCmpntId Id) override;                                           // 59
    Shading GetBkgndShading() override;                                                           // 60
    void DeselectAllCmpnts(LLO* Llo) override;                                                    // 61
    void SelectCmpntsOnlyInRect(const Wmmr& R, LLO* Llo) override;                                // 62
    MvCmpntSet GetSelectedWdgts() override;                                                       // 63
    size_t GetNumSelectedWdgts() override;                                                        // 64
    void OnExternalEvent(ExToMV_Event& Ev) override;                                              // 65
    bool IsScrollPageOn_Vert() override;                                                          // 66
    bool IsScrollPageOn_Hrz() override;                                                           // 67
    bool IsScrollShortOn() override;                                                              // 68
    // Rebuilds all eight buttons through the factory, even when no flag changed.
    void SetScroll(Factory& Fac, bool Vert, bool Hrz, bool Short) override;                       // 69
    void StartScrollUp_Short(LLO* Llo) override;                                                  // 70
    void StartScrollUp_Page(LLO* Llo) override;                                                   // 71
    void StartScrollDown_Short(LLO* Llo) override;                                                // 72
    void StartScrollDown_Page(LLO* Llo) override;                                                 // 73
    void StartScrollLeft_Short(LLO* Llo) override;                                                // 74
    void StartScrollLeft_Page(LLO* Llo) override;                                                 // 75
    void StartScrollRight_Short(LLO* Llo) override;                                               // 76
    void StartScrollRight_Page(LLO* Llo) override;                                                // 77
    bool IsScrolling() override;                                                                  // 78
    void ProgressScroll(LLO* Llo) override;                                                       // 79
    bool Is_PageUp_ScrollPossible(LLO* Llo) override;                                             // 80
    bool Is_PageDown_ScrollPossible(LLO* Llo) override;                                           // 81
    bool Is_PageLeft_ScrollPossible(LLO* Llo) override;                                           // 82
    bool Is_PageRight_ScrollPossible(LLO* Llo) override;                                          // 83
    bool Is_ShortUp_ScrollPossible(LLO* Llo) override;                                            // 84
    bool Is_ShortDown_ScrollPossible(LLO* Llo) override;                                          // 85
    bool Is_ShortLeft_ScrollPossible(LLO* Llo) override;                                          // 86
    bool Is_ShortRight_ScrollPossible(LLO* Llo) override;                                         // 87
    ModelViewerEvent MakeModelViewerEvent(ExToMV_Event& Ev) override;                             // 88
    void SetPanDir(MvPanDir D) override;                                                          // 89
    MvPanDir GetPanDir() override;                                                                // 90
    void SetPanLimit(MvPanLimit L) override;                                                      // 91
    MvPanLimit GetPanLimit() override;                                                            // 92
    void OnDeactivate(LLO* Llo) override;                                                         // 93
    void AddInvalidCmpnt(MV_Component& C, LLO* Llo) override;                                     // 94
    void AddInvalidCmpnt_ByTag(DropTag Tag, bool WithArea, LLO* Llo) override;                    // 95
    void Add_InvalidSelectBorder(MV_Component& C, LLO* Llo) override;                             // 96
    void Add_InvalidSelectBorder_BkgndMvr(MV_Component& C, LLO* Llo) override;                    // 97
    bool IsInvalid() override;                                                                    // 98
    bool IsEntireBkgndInvalid() override;                                                         // 99
    void Invalidate(int32_t Kind, const Mvr& R, LLO* Llo) override;                               // 100
    void Invalidate_Wmmr(int32_t Kind, const Wmmr& R, LLO* Llo) override;                         // 101
    void InvalidateEntireBkgnd(LLO* Llo) override;                                                // 102
    void InvalidateEntireBkgnd_SelectContext() override;                                          // 103
    void ForceInvalid_NotWidgets() override;                                                      // 104
    void ResetInvalid() override;                                                                 // 105
    MvCmpntIter GetMvCmpntIter() override;                                                        // 106
    MvCmpntIter GetMvCmpntIter(LLO* Llo) override;                                                // 107
    void OnCreateIter() override;                                                                 // 108
    void OnDestroyIter() override;                                                                // 109
    MV_Component* GetWdgt_By_Tag(DropTag Tag) override;                                           // 110
    MvCmpntList Get_AllWdgts_By_Tag(DropTag Tag) override;                                        // 111
    MvCmpntList GetTouchingCmpnts_ByMvr(const Mvr& R, LLO* Llo) override;                         // 112
    // Main context first, then select context; both are null before Init and after
    // Dealloc_RenderContextPtrs.
    std::pair<RenderContext*, RenderContext*> Get_RenderContextPtrsX() override;                  // 113
    // Safe to call twice, since the pointers are nulled after release.
    void Dealloc_RenderContextPtrs(RenderingBehaviour& Rb) override;                              // 114
    void Enforce_NoMultiCmpntsWithSizers_AfterAllSelectsUpdated(LLO* Llo) override;               // 115
    void AddExtraBtn(std::unique_ptr<ExtraMvBtn> B) override;                                     // 116
    void Bin_ExtraBtns_ForComponent(MV_Component& C) override;                                    // 117
    void Bin_All_ExtraBtns() override;                                                            // 118
    void Bin_ExtraBtns_ForTag(int32_t Tag) override;                                              // 119
    void UnstampWmmr_ExtraMvBtns(MvCmpntId Id) override;                                          // 120
    void UnstampWmmr_All_ExtraMvBtns() override;                                                  // 121
    void Tell_ExtraBtns_Cache_PreclickWmmr(MvCmpntId Id, LLO* Llo) override;                      // 122
    void Tell_ExtraBtns_Stamp_PreclickWmmr(MvCmpntId Id) override;                                // 123
    Wmmr Get_WmmRange_ExtraBtns(LLO* Llo) override;                                               // 124
    MvCmpntIdSet Get_Ids_WithExtraBtns() override;                                                // 125
    bool DoExtraBtns_Exist_For_Id(MvCmpntId Id) override;                                         // 126
    // D must be non-null: it is told its viewer at once, and the previous drop target is freed.
    void Set_MvDrpTgt(std::unique_ptr<MvDrpTgt> D) override;                                      // 127
    // Writes the origin straight into MappingState, so a decorator behind Self does not see these
    // two origin changes.
    void SetMvVisOrigin_SoPtCentred(Mvu X, Mvu Y, LLO* Llo) override;                             // 128
    // Works without Init: the context refresh is skipped and a null context goes into the
    // measurement.
    Text_Measure_Result MeasureText(VisTxt_Getter& Txt, LLO* Llo) override;                       // 129
    void CreateRadioBtn(const std::wstring& Label, double FontSize, std::shared_ptr<MV::PosCalc> X,
                        std::shared_ptr<MV::PosCalc> Y, Wmm H, DropTag T, DropTag T2,
                        std::function<bool(LLO*)> IsSelected, std::function<void(ClickEvent&)> OnClick,
                        LLO* Llo) override;                                                       // 130
    void CreateCheckbox(const std::wstring& Label, double FontSize, double X, double Y, Wmm H, DropTag B, DropTag T2,
                        DropTag C, std::function<bool(LLO*)> IsChecked, std::function<void(ClickEvent&)> OnClick,
                        LLO* Llo) override;                                                       // 131
    void CreateCheckbox(const std::wstring& Label, double FontSize, const std::set<DropTag>& Tags, double X,
                        std::shared_ptr<MV::PosCalc> Y, Wmm H, DropTag B, DropTag T2, DropTag C,
                        std::function<bool(LLO*)> IsChecked, std::function<void(ClickEvent&)> OnClick,
                        LLO* Llo) override;                                                       // 132
    std::shared_ptr<MV::Pos_BasePlusScaled> CreateSliderHrz(std::shared_ptr<MV::PosCalc> X,
                                                            std::shared_ptr<MV::PosCalc> Y, double L, DropTag TS,
                                                            DropTag TB, double Ratio,
                                                            std::function<void(double, int32_t, LLO*)> OnMove,
                                                            std::function<bool(LLO*, DropTag)> IsEnabled,
                                                            LLO* Llo) override;                   // 133
    std::shared_ptr<MV::Pos_BasePlusScaled> CreateSliderVert(std::shared_ptr<MV::PosCalc> X,
                                                             std::shared_ptr<MV::PosCalc> Y, double L, DropTag TS,
                                                             DropTag TB, double Ratio,
                                                             std::function<void(double, int32_t, LLO*)> OnMove,
                                                             std::function<bool(LLO*, DropTag)> IsEnabled,
                                                             LLO* Llo) override;                  // 134
    // The same cache that a real width or height change empties.
    MV::CalcCache& GetWdgtDpnds() override;                                                       // 135
    void RenderToBuffer_TopMvBorder_MainWnd(LLO* Llo) override;                                   // 136
    void RegisterSelectedWdgt(MV_Component* C) override;                                          // 137
    void DeregisterSelectedWdgt(MV_Component* C) override;                                        // 138
    void RegisterInterestIn_Select_MouseBtnDown(MV_Component* C) override;                        // 139
    void DeregisterInterestIn_Select_MouseBtnDown(MV_Component* C) override;                      // 140
    void RegisterInterestIn_Moves(MV_Component* C) override;                                      // 141
    void DeregisterInterestIn_Moves(MV_Component* C, LLO* Llo) override;                          // 142
    void RegisterInterestIn_ClickEvents(MV_Component* C) override;                                // 143
    void DeregisterInterestIn_ClickEvents(MV_Component* C) override;                              // 144
    void RegisterWdgt_AsDragSource(MV_Component* C) override;                                     // 145
    void DeregisterWdgt_AsDragSource(MV_Component* C, LLO* Llo) override;                         // 146
    void AddWdgt_InvalidDependency(MvCmpntId A, MvCmpntId B) override;                            // 147
    MvCmpntList GetAllCmpnts_IncludeBinned() override;                                            // 148
    size_t GetNumSizers() override;                                                               // 149
    MvCmpntList Test_GetInvalidCmpnts() override;                                                 // 150
    MvCmpntList Test_Get_InvalidSelectBdrs_Wdgts() override;                                      // 151
    std::vector<Mvr> Test_Get_InvalidSelectBkgndMvrs() override;                                  // 152
    std::vector<Mvr> Test_GetInvalidMvrs() override;                                              // 153
    MV_Component* Test_GetWdgt_By_Tag_IncludeBinned(DropTag Tag) override;                        // 154
    size_t GetNumInterestedIn_Moves() override;                                                   // 155

private:
    // Indexes ScrollBtns; NumScroll is the count of kinds, eight, and sizes that array.
    enum ScrollKind { PageUp, PageDown, PageLeft, PageRight, ShortUp, ShortDown, ShortLeft, ShortRight, NumScroll };
    // Afterwards no slot is empty: disabled or unmade kinds get a ScrollBtn_Null.
    void CreateScrollBtns(Factory& Fac);
    void DetachCmpnt(MV_Component& C);
    void BinEntry(MvCmpntStoreEntry& E);
    MvCmpntList CmpntsOf(const MvCmpntIdSet& Ids);
    // Gates the rescroll done by the size setters.
    bool HasCmpnts();
    // Device units per Mvu: the unit converter's device units per mm times the mapping's mm per
    // Mvu.
    double DuPerMvu_X(LLO* Llo);
    double DuPerMvu_Y(LLO* Llo);
    // Converts RenderMargin with the Y scale only, even for horizontal use.
    double RenderMarginMvu();
    bool RefreshContext(RenderContext* Rc, const Mvr& Region, LLO* Llo);
    void Render_ScrollAndExtraBtnFlags(Mv_RenderParams& Rp, ScrollBtn_RenderParams& Sp);
    void Render_WindowParts(Mv_RenderParams& Rp, ScrollBtn_RenderParams& Sp);
    bool AnyCmpntMoving();
    bool AnyCmpntDragged();
    template <class F>
    void ForPossibleScrollBtns(LLO* Llo, F&& Fn);

    // Members are destroyed bottom up: the selection strategy first, the mapping state last.
    ModelViewer* Self;  // not owned: this core, or the decorator that wraps it
    // Only stored and returned here; starts at 0.
    int32_t CursorWanted = 0;
    Shading Bkgnd = Shading(Clr(255, 255, 255, 255));
    // Set only by SetBackgroundShading, where it tracks whether Bkgnd's colour equals
    // TransparentKeyClr.
    bool BkgndIsKeyClr = false;
    // Holds the mapping whose Owner is Self. Origin and scale setters pass Llo through it instead
    // of writing the mapping fields.
    Mv_MappingState MappingState;
    bool ScrollingUp = false;
    bool ScrollingDown = false;
    bool ScrollingLeft = false;
    bool ScrollingRight = false;
    double ScrollTargetY = 0;
    double ScrollTargetX = 0;
    // Empty until Init. After any CreateScrollBtns every slot is non-null.
    std::array<std::unique_ptr<ScrollBtn>, NumScroll> ScrollBtns;
    // These three flags come from the record and change only through SetScroll. Growing the viewer
    // may rescroll only along an axis whose page flag or short flag is on.
    bool PageScrollVert;
    bool PageScrollHrz;
    bool ShortScroll;
    bool ScrollBtnFlag;
    Shading ScrollBtnBkgnd;
    // The four margins are in Wmm and are divided by the axis scale to bound how far a size change
    // may pull content back. For example, 5 Wmm at 2 mm per Mvu allows 2.5 Mvu.
    Wmm MarginLeft;
    Wmm MarginRight;
    Wmm MarginTop;
    Wmm MarginBtm;
    MvCmpntStore Store;
    // Several components may share a tag. The constructor gives it a maximum load factor of 1 and
    // at least 8 buckets before any insertion.
    std::unordered_multimap<DropTag, MV_Component*> TagIndex;  // not owning
    std::vector<std::unique_ptr<Sizer>> Sizers;
    std::vector<std::unique_ptr<NonSizeSelector>> Selectors;
    // Must be non-null whenever Init or Set_MvDrpTgt runs, since both call SetMv on it.
    std::unique_ptr<MvDrpTgt> DrpTgt;
    MvPanDir PanDir;
    MvPanLimit PanLimit;
    bool Panning = false;
    bool PanArmed = false;
    Pt PanStartPt;
    Pt LastMouseDownPt;
    Pt OriginAtPanStart;
    bool ScrollInstantly;
    // Stored in Wmm as given by the record; RenderMarginMvu converts it for each context refresh.
    double RenderMargin;  // Wmm
    // Has no default, unlike geometry and selection, so the creation record must supply it.
    std::unique_ptr<MvMouseMoveBhvr> MouseMove;
    // Receives NotWidgets when a size change is too small to apply.
    MvInvalidTracker Tracker;
    RenderContext* MainRc = nullptr;    // freed only by Dealloc_RenderContextPtrs
    // Allocated alongside MainRc with identical arguments, but never refreshed by MeasureText.
    RenderContext* SelectRc = nullptr;
    bool KeepSizers;
    bool KeepExtraBtns;
    std::list<std::unique_ptr<ExtraMvBtn>> ExtraBtns;
    std::set<ExtraMvBtn*> BinnedExtraBtns;  // not owning: waiting for EmptyBin
    // Emptied on every applied width or height change.
    MV::CalcCache Cache;
    // Defaults to MvCmpntGeometry_Core when the record supplies none.
    std::unique_ptr<MvCmpntGeometry> CmpntGeometry;
    MvCmpntSet Selected;
    MvCmpntSet InterestedIn_SelectMouseDown;
    MvCmpntSet InterestedIn_Moves;
    MvCmpntSet InterestedIn_ClickEvents;
    MvCmpntSet DragSources;
    bool IndexByDropTag;
    // Defaults to MvSelectBhvr_Core when the record supplies none.
    std::unique_ptr<MvSelectBhvr> SelectStrategy;
};
}  // namespace _KORRIN_
