#pragma once
#include "shell/Forward.h"

namespace _KORRIN_ {
// The services every drawing, layout and model call needs, passed as one record. Not owned: the
// message thread's record points at the services it owns; a work thread builds its own from clones.
struct LLO {
    RenderingBehaviour* Rb = nullptr;
    WndInput_Helper* Wih = nullptr;
    EnvUtils* Env = nullptr;
    Logger* Log = nullptr;
    UnitsConverter* Uc = nullptr;
    Geometry* Geo = nullptr;
    Factory* Fac = nullptr;
};
}  // namespace _KORRIN_
