/*
 * Implements every Factory slot as an empty body that leaves its output argument exactly as the
 * caller passed it. The only working parts are the ids: NextId and PeekNextId pass the held
 * counter handle to Factory_IdCounter_Next and Factory_IdCounter_Peek. Clone builds a new stub
 * around the same handle, so a stub and its clones draw ids through one counter. Owned arguments
 * passed by unique_ptr value are destroyed when the empty slot returns.
 */
#pragma once
#include <memory>
#include <string>

#include "shell/Factory.h"

namespace _KORRIN_ {

// A factory that makes nothing: every slot leaves its result empty, but ids come from a real
// counter. Test factories derive from it and fill in only the slots their tests need.
class Factory_Stub : public Factory {
public:
    // A default stub starts its own counter from Factory_NewIdCounter.
    Factory_Stub() : Counter(Factory_NewIdCounter()) {}
    // Takes an existing counter handle, as Clone passes it and as derived test factories may pass
    // it.
    explicit Factory_Stub(Factory_IdCounter Shared) : Counter(std::move(Shared)) {}

    // The clone is always a plain Factory_Stub, even when called on a derived factory that does
    // not override Clone. Its slots are therefore empty again, and only the counter handle carries
    // over.
    void Clone(std::unique_ptr<Factory>& Out) override { Out = std::make_unique<Factory_Stub>(Counter); }  // 1
    // The logger state is dropped, since nothing in the stub logs.
    void Attach_LoggerState(std::shared_ptr<Logger_SharedState>) override {}                           // 2
    // The output is untouched, so a caller that passes an empty pointer gets it back empty.
    void Create_Geometry(std::unique_ptr<Geometry>&) override {}                                        // 3
    void Create_ModelViewer(std::unique_ptr<ModelViewer>&, Mv_CreateParams&) override {}                   // 4
    void Create_MainWindowShell(std::unique_ptr<MainWindowShell>&) override {}                          // 5
    void Create_MainWindowShell_Instrumented(std::unique_ptr<MainWindowShell>&, std::unique_ptr<MainWindowShell>&) override {}  // 6
    void Create_MV_Component(std::unique_ptr<MV_Component>&, MvCmpnt_CreateParams&) override {}            // 7
    // The owned DragPosCalc, VisEl and button maker passed by value are destroyed when this empty
    // body returns; the function and flags are ignored.
    void Create_DragStarter(std::unique_ptr<DragStarter>&, uint8_t, std::unique_ptr<DragPosCalc>, std::unique_ptr<VisEl>,
                            const Shading&, bool, const std::wstring&, bool, std::function<std::wstring()>,
                            std::unique_ptr<DragScreen_BtnsMaker>, bool) override {}                     // 8
    // The Sizer_Handle and SizingConstraint handed over are destroyed here, while the raw
    // MV_Component and ModelViewer pointers are not used.
    void Create_Sizer(std::unique_ptr<Sizer>&, std::unique_ptr<Sizer_Handle>, MV_Component*, ModelViewer*,
                      std::unique_ptr<SizingConstraint>) override {}                                     // 9
    // The handle handed over is destroyed on return; the id and viewer pointer are ignored.
    void Create_NonSizeSelector(std::unique_ptr<NonSizeSelector>&, std::unique_ptr<Sizer_Handle>, MvCmpntId,
                                ModelViewer*) override {}                                                // 10
    // The click behaviour and VisEl passed by value are destroyed on return.
    void Create_ExtraMvBtn(std::unique_ptr<ExtraMvBtn>&, std::unique_ptr<MvCmpnt_ClickBhvr>, std::unique_ptr<VisEl>,
                           MV_Component*, int32_t, const ExtraMvBtn_Placement&) override {}              // 11
    void Create_DragPosCalc_1(std::unique_ptr<DragPosCalc>&, bool) override {}                          // 12
    void Create_DragPosCalc_2(std::unique_ptr<DragPosCalc>&, double, double) override {}                // 13
    void Create_DragPosCalc_3(std::unique_ptr<DragPosCalc>&, bool) override {}                          // 14
    void Create_Logger_Instrumented(std::unique_ptr<Logger_Impl>&) override {}                          // 15
    void Create_ScrollBtn_PageUp(std::unique_ptr<ScrollBtn>&) override {}                               // 16
    void Create_ScrollBtn_PageDown(std::unique_ptr<ScrollBtn>&) override {}                             // 17
    void Create_ScrollBtn_PageLeft(std::unique_ptr<ScrollBtn>&) override {}                             // 18
    void Create_ScrollBtn_PageRight(std::unique_ptr<ScrollBtn>&) override {}                            // 19
    void Create_ScrollBtn_ShortUp(std::unique_ptr<ScrollBtn>&) override {}                              // 20
    void Create_ScrollBtn_ShortDown(std::unique_ptr<ScrollBtn>&) override {}                            // 21
    void Create_ScrollBtn_ShortLeft(std::unique_ptr<ScrollBtn>&) override {}                            // 22
    void Create_ScrollBtn_ShortRight(std::unique_ptr<ScrollBtn>&) override {}                           // 23
    // The DragStarter passed in is destroyed on return, and the UiModel pointer is not used.
    void Create_ClickAction_Drag(std::unique_ptr<ClickAction>&, std::unique_ptr<DragStarter>, MvCmpntId, UiModel*) override {}  // 24
    void Create_MvMouseMoveBhvr_Null(std::unique_ptr<MvMouseMoveBhvr>&) override {}                       // 25
    // Both owned arguments, including the wrapped MvMouseMoveBhvr, are destroyed on return.
    void Create_MvMouseMoveBhvr(std::unique_ptr<MvMouseMoveBhvr>&, std::unique_ptr<MvMouseMoveBhvr_ExtraBtnsMaker>,
                                std::unique_ptr<MvMouseMoveBhvr>) override {}                            // 26
    void Create_SizingConstraint_Free(std::unique_ptr<SizingConstraint>&) override {}                   // 27
    // The shared_ptr output is left as passed, so it stays null if it came in null.
    void Create_Grouped_FlowUp_Mediator(std::shared_ptr<MV::Grouped_FlowUp_Mediator>&, double, MvCmpntId, double,
                                        double) override {}                                              // 28
    // The Factory handed in is destroyed on return.
    void Create_QPieces(std::unique_ptr<QPieces>&, bool, std::unique_ptr<Factory>) override {}          // 29
    void Create_PiecesByModulo(std::unique_ptr<PiecesByModulo>&) override {}                            // 30
    void Create_DragPosCalc_4(std::unique_ptr<DragPosCalc>&, UiModel_State*) override {}               // 31
    void Create_UndoRedo(std::unique_ptr<UndoRedo>&) override {}                                       // 32
    // As in Create_QPieces, the Factory handed in is destroyed on return.
    void Create_Scratchpad_PieceMvCmpnts(std::unique_ptr<Scratchpad_PieceMvCmpnts>&, UiModel_State*,
                                         std::unique_ptr<Factory>) override {}                         // 33
    void Create_MvMouseMove_ClrHilite(std::unique_ptr<MvMouseMoveBhvr>&, UiModel_State&, ModelViewer&) override {}  // 34
    void Create_SizingConstraint(std::unique_ptr<SizingConstraint>&, UiModel_State*, Piece*) override {}   // 35
    void Create_CustomPattern_Edit(std::unique_ptr<_CustomPattern_::CustomPattern_Edit>&, UiModel_State*) override {}  // 36
    void Create_DragPosCalc_5(std::unique_ptr<DragPosCalc>&, UiModel_State*, _CustomPattern_::CustomPattern_Edit*) override {}  // 37
    void Create_PatternRegister(std::unique_ptr<PatternRegister>&) override {}                          // 38
    void Create_PatchRegister(std::unique_ptr<PatchRegister>&) override {}                              // 39
    void Create_Q_Fns(std::unique_ptr<Q_Fns>&, UiModel_State*) override {}                             // 40
    // The path and the EnvUtils pointer are ignored.
    void Create_Pieces_FileIO(std::unique_ptr<Pieces_FileIO>&, const std::wstring&, EnvUtils*) override {}  // 41
    void Create_Catalog_ReadFilesThread_CoreFns(std::unique_ptr<Catalog_ReadFilesThread_CoreFns>&) override {}  // 42
    void Create_Catalog_RenderThread_CoreFns(std::unique_ptr<Catalog_RenderThread_CoreFns>&) override {}  // 43
    void Create_PieceWdgtPSM_Manager(std::unique_ptr<PieceWdgtPSM_Manager>&) override {}                // 44
    // Forwards to Factory_IdCounter_Next on the counter handle that this stub shares with its
    // clones.
    int64_t NextId() override { return Factory_IdCounter_Next(*Counter); }                              // 45
    // Reads the counter through Factory_IdCounter_Peek on the same handle that NextId uses.
    int64_t PeekNextId() override { return Factory_IdCounter_Peek(*Counter); }                          // 46
    // Like every other slot, this leaves its output as passed.
    void Create_RenderingBehaviour(std::unique_ptr<RenderingBehaviour>&, const Rendering_CreateParams&) override {}  // 47


protected:
    // Protected, so derived test factories can reach the counter and hand it on.
    Factory_IdCounter Counter;
};

}  // namespace _KORRIN_
