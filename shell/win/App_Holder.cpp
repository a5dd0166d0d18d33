#include "shell/win/App_Holder.h"

#include <mutex>

#include "shell/AppUtils.h"
#include "shell/Logger.h"
#include "shell/Logger_SharedState.h"
#include "shell/MainWindowShell_Core.h"
#include "shell/MainWnd_Fns.h"
#include "shell/RenderingBehaviour.h"
#include "shell/Shell_InitParams.h"
#include "shell/UiModel_Null.h"
#include "shell/win/WndInput_Helper_Core.h"

namespace _KORRIN_ {

namespace {
// SCAFFOLD: the Diagnostic library is not built yet. Once it is, its check digest is computed from
// the built file into the program at build time (a two-stage build) and replaces this value.
constexpr uint32_t Diagnostic_ExpectedDigest = 0;
constexpr const wchar_t* Diagnostic_FileName = L"Diagnostic.dll";
// How often the shell's timer may ask for an auto-save.
constexpr int64_t AutoSave_IntervalMs = 5000;
}  // namespace

App_Holder::App_Holder(HWND W, std::unique_ptr<EnvUtils> E, bool Diag, DeviceUnitsPerInch Dpi,
                       std::unique_ptr<UnitsConverter> U, Logger* L, std::shared_ptr<Logger_SharedState> S,
                       AppUtils* A, std::wstring Folder)
    : Uc(std::move(U)), Env(std::move(E)), Diagnostic(Diag), DuPerInch(Dpi), Wnd(W), Log(L), LogState(std::move(S)),
      ProgramAppUtils(A), DataFolder(std::move(Folder)) {
    // The window procedure's converter must know the client size before the first WM_SIZE: the
    // diagnostic title converts every mouse move with it.
    RECT R{};
    if (::GetClientRect(Wnd, &R)) Uc->SetClientSizeDU(R.right - R.left, R.bottom - R.top);
}

App_Holder::~App_Holder() { Teardown(); }

void App_Holder::Teardown() {
    Shell.reset();
    Swapper.reset();
}

void App_Holder::Rebuild() {
    Teardown();
    ::SetWindowTextW(Wnd, Product_Word().c_str());
    Swapper = std::make_unique<ThreadSafe_DC_Swapper>(FromHwnd(Wnd), Log);
    std::unique_ptr<Factory> Fac = Create_Factory();
    auto Wih = std::make_unique<WndInput_Helper_Core>(Wnd);
    std::unique_ptr<UnitsConverter> ShellUc = UnitsConverter::Create(DuPerInch.X, DuPerInch.Y);

    Rendering_CreateParams Rp;
    Rp.Wnd = FromHwnd(Wnd);
    Rp.DuPerInch = DuPerInch.X;
    Rp.Swapper = Swapper.get();
    Rp.DuPerMmX = DuPerInch.X / 25.4;
    Rp.DuPerMmY = DuPerInch.Y / 25.4;
    Rp.Log = Log;
    std::unique_ptr<RenderingBehaviour> Rb;
    if (Fac) Fac->Create_RenderingBehaviour(Rb, Rp);
    // SCAFFOLD: without FactoryCore the platform's back end is made directly.
    if (!Rb) Rb = RenderingBehaviour_MakePlatform(Rp);
    Rb->DefaultFontName = Env->GetPersistedFont(Product_Word(), *Log);

    // SCAFFOLD: UiModel_Core does not exist yet. It will be made here from the persisted units, the
    // data folder, the factory (lent), the add-default-pieces setting and an AppUtils_Windows of its
    // own; until then the shell runs on the null model, which ignores input.
    std::unique_ptr<UiModel> Model = std::make_unique<UiModel_Null>();

    if (Fac) Fac->Create_MainWindowShell(Shell);
    // SCAFFOLD: without FactoryCore the shell is made directly.
    if (!Shell) Shell = std::make_unique<MainWindowShell_Core>();

    Shell_InitParams P;
    P.Fac = std::move(Fac);
    P.Rb = std::move(Rb);
    P.Uc = std::move(ShellUc);
    P.Wih = std::move(Wih);
    P.Env = Create_EnvUtils_MainWnd(FromHwnd(Wnd));
    P.Model = std::move(Model);
    P.FadingsEnabled = true;
    P.TimerIntervalMs = AutoSave_IntervalMs;
    P.Log = Log;
    P.StartTimer = true;
    Shell->Init(P);

    RECT R{};
    ::GetClientRect(Wnd, &R);
    Uc->SetClientSizeDU(R.right - R.left, R.bottom - R.top);
    Shell->SetMainWindowDeviceSize(R.right - R.left, R.bottom - R.top);
}

std::unique_ptr<Factory> App_Holder::Create_Factory() {
    std::unique_ptr<Factory> Fac;
    if (Diagnostic) {
        Fac = ProgramAppUtils->Load_DiagnosticFactory(Diagnostic_FileName, true, Diagnostic_ExpectedDigest);
        if (Fac) {
            Fac->Attach_LoggerState(LogState);
        } else {
            // The loader wrote the reason to the debugger output; the user sees this in Check For Errors.
            std::lock_guard<std::mutex> L(*LogState->Mtx);
            LogState->AddError(L"Diagnostic.dll not found or corrupt");
        }
    }
    // SCAFFOLD: FactoryCore (with a fresh id counter from 0) does not exist yet; until it does the
    // graph is built without a factory.
    return Fac;
}

}  // namespace _KORRIN_
