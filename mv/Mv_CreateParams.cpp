/*
 * Builds the creation record's owned defaults: a drop target that takes no drops and a mouse-move
 * behaviour.
 */
#include "mv/Mv_CreateParams.h"

#include "mv/MvCmpntGeometry.h"
#include "mv/MvDrpTgt_Null.h"
#include "mv/MvMouseMoveBhvr_Null.h"
#include "mv/MvSelectBhvr.h"
#include "shell/Factory.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

Mv_CreateParams::Mv_CreateParams(const MvMapping& M, LLO* Llo)
    : Mapping(M), Llo(Llo), DrpTgt(std::make_unique<MvDrpTgt_Null>()) {
    if (Llo && Llo->Fac) Llo->Fac->Create_MvMouseMoveBhvr_Null(MouseMove);
    // Covers a missing factory or one that left the pointer empty, so MouseMove is never null
    // after construction.
    if (!MouseMove) MouseMove = std::make_unique<MvMouseMoveBhvr_Null>();
}

Mv_CreateParams::~Mv_CreateParams() = default;

}  // namespace _KORRIN_
