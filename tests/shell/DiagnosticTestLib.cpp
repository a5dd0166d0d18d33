// A stand-in for the Diagnostic library: it exports the factory maker under the name the program
// looks up, and lets the test see what that maker handed out. What it makes is only ever compared
// and freed by the test, never used as a factory.
namespace {
struct Made {
    int Marker = 7001;
};
Made* Last = nullptr;
}  // namespace

extern "C" void* TestLib_CreateFactory() {
    Last = new Made;
    return Last;
}
extern "C" void* TestLib_LastMade() { return Last; }
extern "C" void TestLib_Free(void* P) { delete static_cast<Made*>(P); }
