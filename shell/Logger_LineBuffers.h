#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace _KORRIN_ {

// The two line lists of the log store, under one mutex: the lines queued for the file and the lines
// kept in memory (before the writer starts, without a data folder, or when the file failed).
class Logger_LineBuffers {
public:
    // Lines that could not reach the file are kept in memory only up to this many, the newest ones:
    // a run that logs heavily without a file must not grow without end.
    static constexpr size_t MaxFallbackLines = 20000;

    void AddPendingLine(const std::wstring& Line);
    void AddInMemoryLine(const std::wstring& Line);
    // Appends lines that were meant for the file, dropping the oldest in-memory lines beyond the bound.
    void AddFallbackLines(const std::vector<std::wstring>& Lines);
    bool IsPendingEmpty();
    size_t PendingCount();
    // Exchanges the pending lines with an empty list: the caller then owns the batch.
    std::vector<std::wstring> TakePending();
    std::vector<std::wstring> CopyInMemory();

private:
    std::vector<std::wstring> Pending;   // oldest first
    std::deque<std::wstring> InMemory;   // oldest first
    std::mutex Mtx;                      // guards both lists
};

}  // namespace _KORRIN_
