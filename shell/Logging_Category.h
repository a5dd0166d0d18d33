#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace _KORRIN_ {

// What a trace entry is about; the "&Window Logging" and "&File Logging" sets hold these values.
// The numbers are stored in the Diagnostic library's code too: never renumber.
enum class Logging_Category : int32_t {
    Geometry = 0,
    Unlisted = 1,  // has no menu text and is never in a set switched on from the menu
    MainWindow = 2,
    BackgroundTasks = 3,
    Components = 4,
    Rendering = 5,
    General = 6,
};

struct Logging_Category_MenuEntry {
    Logging_Category Category;
    std::wstring MenuText;
};

// The categories that have a menu text, in menu order.
std::vector<Logging_Category_MenuEntry> Logging_Category_MenuList();
// The first entry's value; the menu handler adds it to a command offset.
Logging_Category Logging_Category_FirstInList();

}  // namespace _KORRIN_
