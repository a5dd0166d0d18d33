#pragma once
#include <filesystem>

namespace _KORRIN_ {
// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return Dir; }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
private:
    std::filesystem::path Dir;
};
}  // namespace _KORRIN_
