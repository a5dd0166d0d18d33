/*
 * Holds the run's error list, category sets and trace indent. The locking methods take Mtx and
 * then call the caller-locks helpers, so AddError, TimestampText and IndentText run inside that
 * lock.
 */
#include "shell/Logger_SharedState.h"

#include <utility>

#include "shell/Logger.h"

namespace _KORRIN_ {

Logger_SharedState::Logger_SharedState(std::unique_ptr<EnvUtils> Window, Logger* File)
    : Mtx(std::make_unique<std::mutex>()), WindowOut(std::move(Window)), FileOut(File) {}

std::shared_ptr<Logger_SharedState> Logger_SharedState::Create(std::unique_ptr<EnvUtils> Window, Logger* File) {
    auto State = std::make_shared<Logger_SharedState>(std::move(Window), File);
    // With no Logger the state still works, and errors go only to the window output.
    if (File) File->Attach_ErrorList(State);
    return State;
}

// The window line gets indent plus time prefix through TimestampText; the file line gets the same
// indent and no prefix here.
void Logger_SharedState::AddError(const std::wstring& Text) {
    Errors.push_back(Text);
    TimestampText(L"ERROR " + Text);
    std::wstring Line = L"ERROR " + Text;
    IndentText(Line);
    if (FileOut) FileOut->Log(Line);
}

void Logger_SharedState::ReportError(const char* QualifiedFn, int32_t Number) {
    std::lock_guard<std::mutex> Lock(*Mtx);
    AddError(Widen_FnName(QualifiedFn) + L" " + std::to_wstring(Number));
}

void Logger_SharedState::TimestampText(const std::wstring& Text) {
    std::wstring Line = Text;
    IndentText(Line);
    if (WindowOut) WindowOut->DebugOutputLine(Logger_TimePrefix() + Line);
}

void Logger_SharedState::IndentText(std::wstring& Text) {
    // A zero or negative Indent leaves the text unchanged.
    if (Indent > 0) Text.insert(0, static_cast<size_t>(Indent), L' ');
}

bool Logger_SharedState::IsWindowLoggingOn(Logging_Category C) {
    std::lock_guard<std::mutex> Lock(*Mtx);
    return WindowLogging.count(C) != 0;
}

bool Logger_SharedState::IsFileLoggingOn(Logging_Category C) {
    std::lock_guard<std::mutex> Lock(*Mtx);
    return FileLogging.count(C) != 0;
}

// Ids count up from 0 because iterations are never removed: the map's size is the next unused id.
int32_t Logger_SharedState::Begin_ErrorIteration() {
    const int32_t Id = static_cast<int32_t>(ErrorIterations.size());
    ErrorIterations[Id] = Errors.begin();
    return Id;
}

bool Logger_SharedState::GetNext_ErrorIteration(int32_t Id, std::wstring& Text) {
    std::lock_guard<std::mutex> Lock(*Mtx);
    const auto It = ErrorIterations.find(Id);
    if (It == ErrorIterations.end()) {
        Errors.push_back(L"GetNext_ErrorIteration invalid iterator");  // a misuse becomes an error entry
        return false;
    }
    // A position taken at the end stays the list's end: later errors are not returned by it.
    if (It->second == Errors.end()) return false;
    Text = *It->second;
    // Advancing the stored position lets the next call resume after this error.
    ++It->second;
    return true;
}

}  // namespace _KORRIN_
