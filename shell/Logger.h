#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "shell/Logger_Impl.h"

namespace _KORRIN_ {

class Logger_SharedState;

// The program-wide log front. Any thread may call Log: the line is stamped with the local time and
// queued for the writer thread, or kept in memory while no writer runs. Owned by the entry point;
// its destruction stops and joins the writer after the pending lines are written.
class Logger {
public:
    Logger();
    // For a log store of another make (an instrumented one); null takes a Logger_Core.
    explicit Logger(std::unique_ptr<Logger_Impl> Store);
    ~Logger();  // Stop

    void Log(const std::wstring& Text);
    // The body of the writer thread.
    void ThreadFn_WriteLogFile(std::wstring Path, Logger_Impl* Store);
    // Starts the writer thread on the given file and sets the writing flag. Called once, before any
    // other thread that logs exists.
    void StartWriter(const std::wstring& Path);
    void Stop();

    Logger_Impl& Impl() { return *Store; }
    bool IsWriting() const { return Writing; }

    // Where the writer reports, once, that the log file could not be used and lines stay in memory.
    // Logger_SharedState::Create attaches the state it makes; a failure seen earlier is handed over then.
    void Attach_ErrorList(std::weak_ptr<Logger_SharedState> State);

    Logger(const Logger&) = delete;  Logger& operator=(const Logger&) = delete;

private:
    void Report_FileUnavailable(const std::wstring& Path);

    std::unique_ptr<Logger_Impl> Store;   // owned
    std::unique_ptr<std::thread> Writer;  // owned; null until started
    bool Writing = false;                 // set once before other threads exist, never cleared
    std::mutex ErrorListMtx;              // guards the two fields below; never held while reporting
    std::weak_ptr<Logger_SharedState> ErrorList;  // not owned
    std::wstring UnreportedFileError;     // a file failure seen before an error list was attached
};

// Folder + separator + product word + ".log".
std::wstring Make_LogFilePath(const std::wstring& Folder, wchar_t Separator, const std::wstring& Product);

// The local time in the log line format: "%Y-%m-%d %H:%M:%S " (with the trailing blank).
std::wstring Logger_TimePrefix();

}  // namespace _KORRIN_
