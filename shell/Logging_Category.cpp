/*
 * Lists the menu's categories with their texts; Unlisted has no entry.
 */
#include "shell/Logging_Category.h"

namespace _KORRIN_ {

std::vector<Logging_Category_MenuEntry> Logging_Category_MenuList() {
    return {{Logging_Category::Geometry, L"&Geometry"},
            {Logging_Category::MainWindow, L"&Main Window"},
            {Logging_Category::BackgroundTasks, L"&Background Tasks"},
            {Logging_Category::Components, L"&Components"},
            {Logging_Category::Rendering, L"&Rendering"},
            {Logging_Category::General, L"&General"}};
}

// Builds the whole list on each call and returns its first category, Geometry, so menu offset 0
// maps to Geometry.
Logging_Category Logging_Category_FirstInList() { return Logging_Category_MenuList().front().Category; }

}  // namespace _KORRIN_
