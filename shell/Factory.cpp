/*
 * Advances and previews the id counter that factories share.
 */
#include "shell/Factory.h"

namespace _KORRIN_ {

int64_t Factory_IdCounter_Next(std::atomic<int64_t>& Counter) {
    int64_t Cur = Counter.load();
    while (!Counter.compare_exchange_weak(Cur, Cur + 1)) {
    }
    return Cur + 1;
}

// Only a snapshot: another thread may take that id first.
int64_t Factory_IdCounter_Peek(const std::atomic<int64_t>& Counter) { return Counter.load() + 1; }

}  // namespace _KORRIN_
