#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>

namespace _KORRIN_ {

TempFolder::TempFolder() {
    static std::atomic<unsigned> Counter{0};
    const auto Stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
        Dir = std::filesystem::temp_directory_path() /
              ("korrin-test-" + std::to_string(Stamp) + "-" + std::to_string(Counter++));
        if (std::filesystem::create_directory(Dir)) break;  // taken by another run: try the next name
    }
}

TempFolder::~TempFolder() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);  // best effort: a test must not fail on cleanup
}

}  // namespace _KORRIN_
