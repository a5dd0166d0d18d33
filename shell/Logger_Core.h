#pragma once
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "shell/Logger_Impl.h"
#include "shell/Logger_LineBuffers.h"

namespace _KORRIN_ {

// The program's log store: lines queued under short locks, written by the writer thread outside them.
class Logger_Core final : public Logger_Impl {
public:
    Logger_Core() = default;
    ~Logger_Core() override;                                                  // 0
    void QueueLine(const std::wstring& Line) override;                       // 1
    std::vector<std::wstring> GetLines() override;                           // 2
    void AddLine_NoFile(const std::wstring& Line) override;                  // 3
    void MainThread_EnsureLogFileExists(Logger_FileRecord& F) override;      // 4
    void MainThread_OpenLogFile(Logger_FileRecord& F) override;              // 5
    bool IsRunning() override;                                               // 6
    void MainThread_WaitForLines() override;                                 // 7
    void MainThread_WriteFromBufferToFile(Logger_FileRecord& F) override;    // 8
    void MainThread_CloseLogFile(Logger_FileRecord& F) override;             // 9
    void Stop() override;                                                    // 10

    // One in-memory line: qualified name, blank, path, " : ", the failure's text. No time stamp.
    void ReportFileError(const char* QualifiedFn, const std::wstring& Path, const std::exception& E);

private:
    std::condition_variable Wake;      // wakes the writer thread
    std::mutex CoreMtx;                // orders queueing, waiting and stopping
    std::atomic<bool> Running{true};   // cleared by Stop
    Logger_LineBuffers Buffers;
};

}  // namespace _KORRIN_
