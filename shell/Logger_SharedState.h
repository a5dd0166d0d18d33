#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "shell/EnvUtils.h"
#include "shell/Logging_Category.h"

namespace _KORRIN_ {

class Logger;

// The program-wide diagnostic state: the error list that "&Check For Errors" shows, the category
// sets that switch trace output on, the diagnostic-mode flag and the trace indent. One per run, in
// shared ownership; any thread may use it. The Diagnostic library works on the same object, so the
// field order is fixed. Every field below the mutex is guarded by it.
class Logger_SharedState {
public:
    Logger_SharedState(std::unique_ptr<EnvUtils> WindowOut, Logger* FileOut);
    // Makes the state and attaches its error list to the Logger, which reports there when its file
    // cannot be used.
    static std::shared_ptr<Logger_SharedState> Create(std::unique_ptr<EnvUtils> WindowOut, Logger* FileOut);

    // Caller locks: appends to the error list and writes "ERROR " + text to both outputs, whatever
    // the category sets say.
    void AddError(const std::wstring& Text);
    // Takes the mutex: AddError(the name widened + " " + the number).
    void ReportError(const char* QualifiedFn, int32_t Number);
    // Caller locks: indent, time prefix, then the window output.
    void TimestampText(const std::wstring& Text);
    // Caller locks: puts Indent blanks before the text.
    void IndentText(std::wstring& Text);
    bool IsWindowLoggingOn(Logging_Category C);
    bool IsFileLoggingOn(Logging_Category C);
    // Caller locks: a new iteration at the oldest error; its id is the number begun before.
    int32_t Begin_ErrorIteration();
    // Takes the mutex: the next error of the iteration; false at its end or for an unknown id.
    bool GetNext_ErrorIteration(int32_t Id, std::wstring& Text);

    Logger_SharedState(const Logger_SharedState&) = delete;  Logger_SharedState& operator=(const Logger_SharedState&) = delete;

    std::unique_ptr<std::mutex> Mtx;   // owned
    // Oldest first; a list, so that the positions the iterations hold stay valid as errors are added.
    std::list<std::wstring> Errors;
    std::map<int32_t, std::list<std::wstring>::iterator> ErrorIterations;  // never removed
    std::set<Logging_Category> WindowLogging;   // categories traced to the debugger output
    std::set<Logging_Category> FileLogging;     // categories traced to the log file
    bool DiagnosticMode = false;
    std::unique_ptr<EnvUtils> WindowOut;  // owned; bound to the main window
    Logger* FileOut = nullptr;            // not owned: the program's Logger
    int32_t Indent = 0;                   // blanks before trace texts; only the diagnostic layer changes it
};

}  // namespace _KORRIN_
