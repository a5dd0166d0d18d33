#include "shell/EnvUtils.h"
#include "tests/support/EnvUtils_Fake.h"

namespace _KORRIN_ {
// The native build has no window: the main window's services are a fake.
std::unique_ptr<EnvUtils> Create_EnvUtils_MainWnd(NativeWindow*) { return std::make_unique<EnvUtils_Fake>(); }
}  // namespace _KORRIN_
