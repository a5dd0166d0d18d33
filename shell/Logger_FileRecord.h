#pragma once
#include <fstream>
#include <string>

namespace _KORRIN_ {
// The log file as the writer thread holds it. The stream is binary: lines end in an explicit CR LF,
// so the file reads the same from either build.
struct Logger_FileRecord {
    std::wstring Path;
    std::ofstream File;
};
}  // namespace _KORRIN_
