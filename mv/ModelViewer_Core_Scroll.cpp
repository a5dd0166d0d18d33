// A viewer's scrolling, panning and wheel. The animations and their limits are not built yet:
// until then no scroll is possible and none starts.
#include "mv/ModelViewer_Core.h"

namespace _KORRIN_ {

// Empty: a wheel event moves nothing.
void ModelViewer_Core::AttemptMouseWheelPanX(ExToMV_Event&) {}

void ModelViewer_Core::AttemptMouseWheelPanY(ExToMV_Event&) {}

void ModelViewer_Core::StartScrollUp_Short(LLO*) {}

void ModelViewer_Core::StartScrollUp_Page(LLO*) {}

void ModelViewer_Core::StartScrollDown_Short(LLO*) {}

void ModelViewer_Core::StartScrollDown_Page(LLO*) {}

void ModelViewer_Core::StartScrollLeft_Short(LLO*) {}

void ModelViewer_Core::StartScrollLeft_Page(LLO*) {}

void ModelViewer_Core::StartScrollRight_Short(LLO*) {}

void ModelViewer_Core::StartScrollRight_Page(LLO*) {}

// True when any of the four direction flags is set; no method in this file sets them.
bool ModelViewer_Core::IsScrolling() { return ScrollingUp || ScrollingDown || ScrollingLeft || ScrollingRight; }

// Empty, so a scroll already flagged does not advance.
void ModelViewer_Core::ProgressScroll(LLO*) {}

// Each Is_*_ScrollPossible returns false, so ForPossibleScrollBtns asks no button and no scroll
// button is drawn.
bool ModelViewer_Core::Is_PageUp_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_PageDown_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_PageLeft_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_PageRight_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_ShortUp_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_ShortDown_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_ShortLeft_ScrollPossible(LLO*) { return false; }

bool ModelViewer_Core::Is_ShortRight_ScrollPossible(LLO*) { return false; }

}  // namespace _KORRIN_
