#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// Classes of later layers that the factory hands out or takes; their own headers define them.
class ClickAction;
class DragPosCalc;
class DragScreen_BtnsMaker;
class DragStarter;
class ExtraMvBtn;
class Logger_Impl;
class MV_Component;
class ModelViewer;
class MvCmpnt_ClickBhvr;
class MvMouseMoveBhvr;
class MvMouseMoveBhvr_ExtraBtnsMaker;
class NonSizeSelector;
class PatchRegister;
class PatternRegister;
class Piece;
class PieceWdgtPSM_Manager;
class PiecesByModulo;
class Pieces_FileIO;
class QPieces;
class Q_Fns;
class Scratchpad_PieceMvCmpnts;
class ScrollBtn;
class Sizer;
class Sizer_Handle;
class SizingConstraint;
class UndoRedo;
class VisEl;
class Catalog_ReadFilesThread_CoreFns;
class Catalog_RenderThread_CoreFns;
struct ExtraMvBtn_Placement;
struct MvCmpnt_CreateParams;
struct Mv_CreateParams;
struct Rendering_CreateParams;
struct UiModel_State;
namespace MV {
class Grouped_FlowUp_Mediator;
}
namespace _CustomPattern_ {
class CustomPattern_Edit;
}

// A component id: unique among everything one factory and its clones hand out.
using MvCmpntId = int64_t;
// The id counter shared by a factory and all its clones.
using Factory_IdCounter = std::shared_ptr<std::atomic<int64_t>>;

// The one way the program obtains a replaceable core object, so that the Diagnostic library can
// hand out traced decorators instead. Results come through out-parameters in unique ownership
// (the mediator alone is shared); arguments passed as unique_ptr are taken over. Owned by the
// shell; a thread that creates in parallel uses its own clone.
class Factory {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Factory() = default;                                                                   // 0
    virtual void Clone(std::unique_ptr<Factory>& Out) = 0;                                         // 1 shares the id counter
    virtual void Attach_LoggerState(std::shared_ptr<Logger_SharedState> State) = 0;                // 2
    virtual void Create_Geometry(std::unique_ptr<Geometry>& Out) = 0;                              // 3
    virtual void Create_ModelViewer(std::unique_ptr<ModelViewer>& Out, Mv_CreateParams& Params) = 0;  // 4 initialised
    virtual void Create_MainWindowShell(std::unique_ptr<MainWindowShell>& Out) = 0;                // 5
    virtual void Create_MainWindowShell_Instrumented(std::unique_ptr<MainWindowShell>& Out,
                                                     std::unique_ptr<MainWindowShell>& Wrapped) = 0;  // 6 may stay empty
    virtual void Create_MV_Component(std::unique_ptr<MV_Component>& Out, MvCmpnt_CreateParams& Params) = 0;  // 7
    virtual void Create_DragStarter(std::unique_ptr<DragStarter>& Out, uint8_t ImageAlpha,
                                    std::unique_ptr<DragPosCalc> PosCalc, std::unique_ptr<VisEl> ImageVisEl,
                                    const Shading& ImageSh, bool WithEndBtn, const std::wstring& EndTxt,
                                    bool StateFlag, std::function<std::wstring()> StatusTxt,
                                    std::unique_ptr<DragScreen_BtnsMaker> BtnsMaker, bool StateFlag2) = 0;  // 8
    virtual void Create_Sizer(std::unique_ptr<Sizer>& Out, std::unique_ptr<Sizer_Handle> Handle, MV_Component* Cmpnt,
                              ModelViewer* Mv, std::unique_ptr<SizingConstraint> Constraint) = 0;  // 9
    virtual void Create_NonSizeSelector(std::unique_ptr<NonSizeSelector>& Out, std::unique_ptr<Sizer_Handle> Handle,
                                        MvCmpntId Id, ModelViewer* Mv) = 0;                        // 10
    virtual void Create_ExtraMvBtn(std::unique_ptr<ExtraMvBtn>& Out, std::unique_ptr<MvCmpnt_ClickBhvr> ClickBhvr,
                                   std::unique_ptr<VisEl> Face, MV_Component* Cmpnt, int32_t Tag,
                                   const ExtraMvBtn_Placement& Placement) = 0;                     // 11
    virtual void Create_DragPosCalc_1(std::unique_ptr<DragPosCalc>& Out, bool Flag) = 0;           // 12 centred
    virtual void Create_DragPosCalc_2(std::unique_ptr<DragPosCalc>& Out, double WmmW, double WmmH) = 0;  // 13 fixed size
    virtual void Create_DragPosCalc_3(std::unique_ptr<DragPosCalc>& Out, bool Flag) = 0;           // 14 grab offset
    virtual void Create_Logger_Instrumented(std::unique_ptr<Logger_Impl>& Out) = 0;                // 15 may stay empty
    virtual void Create_ScrollBtn_PageUp(std::unique_ptr<ScrollBtn>& Out) = 0;                     // 16
    virtual void Create_ScrollBtn_PageDown(std::unique_ptr<ScrollBtn>& Out) = 0;                   // 17
    virtual void Create_ScrollBtn_PageLeft(std::unique_ptr<ScrollBtn>& Out) = 0;                   // 18
    virtual void Create_ScrollBtn_PageRight(std::unique_ptr<ScrollBtn>& Out) = 0;                  // 19
    virtual void Create_ScrollBtn_ShortUp(std::unique_ptr<ScrollBtn>& Out) = 0;                    // 20
    virtual void Create_ScrollBtn_ShortDown(std::unique_ptr<ScrollBtn>& Out) = 0;                  // 21
    virtual void Create_ScrollBtn_ShortLeft(std::unique_ptr<ScrollBtn>& Out) = 0;                  // 22
    virtual void Create_ScrollBtn_ShortRight(std::unique_ptr<ScrollBtn>& Out) = 0;                 // 23
    virtual void Create_ClickAction_Drag(std::unique_ptr<ClickAction>& Out, std::unique_ptr<DragStarter> Starter,
                                         MvCmpntId Id, UiModel* Model) = 0;                        // 24
    virtual void Create_MvMouseMoveBhvr_Null(std::unique_ptr<MvMouseMoveBhvr>& Out) = 0;           // 25
    virtual void Create_MvMouseMoveBhvr(std::unique_ptr<MvMouseMoveBhvr>& Out,
                                        std::unique_ptr<MvMouseMoveBhvr_ExtraBtnsMaker> Maker,
                                        std::unique_ptr<MvMouseMoveBhvr> Inner) = 0;               // 26
    virtual void Create_SizingConstraint_Free(std::unique_ptr<SizingConstraint>& Out) = 0;         // 27
    virtual void Create_Grouped_FlowUp_Mediator(std::shared_ptr<MV::Grouped_FlowUp_Mediator>& Out, double BaseY,
                                                MvCmpntId BaseId, double HorzGap, double VertGap) = 0;  // 28 shared
    virtual void Create_QPieces(std::unique_ptr<QPieces>& Out, bool Check, std::unique_ptr<Factory> IndexFac) = 0;  // 29
    virtual void Create_PiecesByModulo(std::unique_ptr<PiecesByModulo>& Out) = 0;                  // 30
    virtual void Create_DragPosCalc_4(std::unique_ptr<DragPosCalc>& Out, UiModel_State* State) = 0;  // 31 workspace snapping
    virtual void Create_UndoRedo(std::unique_ptr<UndoRedo>& Out) = 0;                              // 32
    virtual void Create_Scratchpad_PieceMvCmpnts(std::unique_ptr<Scratchpad_PieceMvCmpnts>& Out, UiModel_State* State,
                                                 std::unique_ptr<Factory> IndexFac) = 0;           // 33
    virtual void Create_MvMouseMove_ClrHilite(std::unique_ptr<MvMouseMoveBhvr>& Out, UiModel_State& State,
                                              ModelViewer& Palette) = 0;                           // 34
    virtual void Create_SizingConstraint(std::unique_ptr<SizingConstraint>& Out, UiModel_State* State, Piece* P) = 0;  // 35
    virtual void Create_CustomPattern_Edit(std::unique_ptr<_CustomPattern_::CustomPattern_Edit>& Out,
                                           UiModel_State* State) = 0;                              // 36
    virtual void Create_DragPosCalc_5(std::unique_ptr<DragPosCalc>& Out, UiModel_State* State,
                                      _CustomPattern_::CustomPattern_Edit* Editor) = 0;            // 37 editor snapping
    virtual void Create_PatternRegister(std::unique_ptr<PatternRegister>& Out) = 0;                // 38
    virtual void Create_PatchRegister(std::unique_ptr<PatchRegister>& Out) = 0;                    // 39
    virtual void Create_Q_Fns(std::unique_ptr<Q_Fns>& Out, UiModel_State* State) = 0;              // 40
    virtual void Create_Pieces_FileIO(std::unique_ptr<Pieces_FileIO>& Out, const std::wstring& DataFolder,
                                      EnvUtils* Env) = 0;                                          // 41
    virtual void Create_Catalog_ReadFilesThread_CoreFns(std::unique_ptr<Catalog_ReadFilesThread_CoreFns>& Out) = 0;  // 42
    virtual void Create_Catalog_RenderThread_CoreFns(std::unique_ptr<Catalog_RenderThread_CoreFns>& Out) = 0;  // 43
    virtual void Create_PieceWdgtPSM_Manager(std::unique_ptr<PieceWdgtPSM_Manager>& Out) = 0;      // 44 not started
    virtual int64_t NextId() = 0;                                                                  // 45
    virtual int64_t PeekNextId() = 0;                                                              // 46
    virtual void Create_RenderingBehaviour(std::unique_ptr<RenderingBehaviour>& Out,
                                           const Rendering_CreateParams& Params) = 0;              // 47

    Factory(const Factory&) = delete;  Factory& operator=(const Factory&) = delete;
protected:
    Factory() = default;
};

// The counter arithmetic every factory shares: a new counter starts at 0, so the first id is 1.
inline Factory_IdCounter Factory_NewIdCounter() { return std::make_shared<std::atomic<int64_t>>(0); }
// Adds one and returns the new value; a compare-and-exchange over the whole 64-bit value.
int64_t Factory_IdCounter_Next(std::atomic<int64_t>& Counter);
// The id Factory_IdCounter_Next would give next, without changing the counter.
int64_t Factory_IdCounter_Peek(const std::atomic<int64_t>& Counter);

}  // namespace _KORRIN_
