/*
 * Keeps the log's two line lists behind one mutex, and each operation takes it once: writers
 * append pending lines, the writer thread swaps the whole pending list out, and readers get a copy
 * of the in-memory list.
 */
#include "shell/Logger_LineBuffers.h"

#include <utility>

namespace _KORRIN_ {

void Logger_LineBuffers::AddPendingLine(const std::wstring& Line) {
    std::lock_guard<std::mutex> Lock(Mtx);
    Pending.push_back(Line);
}

void Logger_LineBuffers::AddInMemoryLine(const std::wstring& Line) {
    std::lock_guard<std::mutex> Lock(Mtx);
    InMemory.push_back(Line);
}

void Logger_LineBuffers::AddFallbackLines(const std::vector<std::wstring>& Lines) {
    std::lock_guard<std::mutex> Lock(Mtx);
    // The bound covers every in-memory line, not only fallback ones: at 19,990 lines, adding 30
    // gives 20,020 and pops the 20 oldest.
    for (const std::wstring& Line : Lines) InMemory.push_back(Line);
    while (InMemory.size() > MaxFallbackLines) InMemory.pop_front();
}

bool Logger_LineBuffers::IsPendingEmpty() {
    std::lock_guard<std::mutex> Lock(Mtx);
    return Pending.empty();
}

size_t Logger_LineBuffers::PendingCount() {
    std::lock_guard<std::mutex> Lock(Mtx);
    return Pending.size();
}

std::vector<std::wstring> Logger_LineBuffers::TakePending() {
    std::vector<std::wstring> Taken;
    std::lock_guard<std::mutex> Lock(Mtx);
    Taken.swap(Pending);
    return Taken;
}

std::vector<std::wstring> Logger_LineBuffers::CopyInMemory() {
    std::lock_guard<std::mutex> Lock(Mtx);
    return std::vector<std::wstring>(InMemory.begin(), InMemory.end());
}

}  // namespace _KORRIN_
