#pragma once
#include <cstdint>
// Names of the model-viewer framework's classes, for headers that need only a pointer or a reference.
namespace _KORRIN_ {
// A component's id, drawn from Factory::NextId: later ids lie on top of earlier ones.
using MvCmpntId = int64_t;
// The tag under which a component is found by layout calculators and drops (-1: none).
using DropTag = int32_t;
using MvPanDir = int32_t;
using MvPanLimit = int32_t;

class ClickAction;
class ClickAction_Null;
class ExtraMvBtn;
class ModelViewer;
class ModelViewer_Core;
class MvCmpntGeometry;
class MvCmpntIter;
class MvCmpnt_Border;
class MvCmpnt_BorderVisEl;
class MvCmpnt_ClickBhvr;
class MvCmpnt_MoveBhvr;
class MvCmpnt_Pattern;
class MvCmpnt_SelectBhvr;
class MvDrpTgt;
class MvInvalidTracker;
class MvMouseMoveBhvr;
class MvSelectBhvr;
class MV_Component;
class MV_Component_Core;
class NonSizeSelector;
class ScrollBtn;
class Sizer;
class VisEl;
struct ClickBorder_RenderParams;
struct ClickEvent;
struct DragPosMvrs;
struct DropParams;
struct ExToMV_Event;
struct ExternalEventParams;
struct ModelViewerEvent;
struct MvCmpntEvent;
struct MvCmpnt_BorderRenderParams;
struct MvCmpnt_CreateParams;
struct MvCmpnt_RenderParams;
struct MvCmpnt_SubRecord;
struct MvDrpTgt_RenderParams;
struct MvMapping;
struct Mv_CreateParams;
struct Mv_RenderParams;
struct Range;
struct ScrollBtn_RenderParams;
struct Text_Measure_Result;
struct VisEl_RenderParams;
namespace MV {
class CalcCache;
class PosCalc;
class SizeCalc;
}  // namespace MV
}  // namespace _KORRIN_
