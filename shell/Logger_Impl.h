#pragma once
#include <string>
#include <vector>

namespace _KORRIN_ {

struct Logger_FileRecord;

// The log's store: the lines waiting for the writer thread and the lines kept in memory. Any
// thread queues and reads; the MainThread_ operations are called only by the writer thread.
// Owned by the Logger.
class Logger_Impl {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Logger_Impl() = default;                                        // 0
    virtual void QueueLine(const std::wstring& Line) = 0;                    // 1
    virtual std::vector<std::wstring> GetLines() = 0;                        // 2
    virtual void AddLine_NoFile(const std::wstring& Line) = 0;               // 3
    virtual void MainThread_EnsureLogFileExists(Logger_FileRecord& F) = 0;   // 4
    virtual void MainThread_OpenLogFile(Logger_FileRecord& F) = 0;           // 5
    virtual bool IsRunning() = 0;                                            // 6
    virtual void MainThread_WaitForLines() = 0;                              // 7
    virtual void MainThread_WriteFromBufferToFile(Logger_FileRecord& F) = 0; // 8
    virtual void MainThread_CloseLogFile(Logger_FileRecord& F) = 0;          // 9
    virtual void Stop() = 0;                                                 // 10
    Logger_Impl(const Logger_Impl&) = delete;  Logger_Impl& operator=(const Logger_Impl&) = delete;
protected:
    Logger_Impl() = default;
};

}  // namespace _KORRIN_
