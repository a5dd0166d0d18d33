#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"

namespace _KORRIN_ {
// Renders one viewer into its own render contexts, outside the user-interface passes (catalog
// items, tool pictures, totals and spread views): refreshes the contexts and draws what is invalid.
void Mv_RenderToBuffer(ModelViewer& Mv, LLO* Llo);
}  // namespace _KORRIN_
