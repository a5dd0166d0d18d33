/*
 * Stamps each line with the local time, then sends it to the store's queue while a writer thread
 * runs, or to its in-memory list otherwise. The writer thread opens the file, then waits for lines
 * and flushes them until the store stops, flushes once more and closes the file. A file found
 * unusable is reported to the attached error list, or held until one is attached.
 */
#include "shell/Logger.h"

#include <ctime>
#include <exception>
#include <utility>

#include "shell/EnvUtils.h"
#include "shell/Logger_Core.h"
#include "shell/Logger_FileRecord.h"
#include "shell/Logger_SharedState.h"

namespace _KORRIN_ {

Logger::Logger() : Store(std::make_unique<Logger_Core>()) {}

// A null store falls back to a Logger_Core, so Store is never null.
Logger::Logger(std::unique_ptr<Logger_Impl> S) : Store(S ? std::move(S) : std::make_unique<Logger_Core>()) {}

Logger::~Logger() { Stop(); }

void Logger::Log(const std::wstring& Text) {
    const std::wstring Line = Logger_TimePrefix() + Text;
    if (Writing)
        Store->QueueLine(Line);
    else
        Store->AddLine_NoFile(Line);
}

void Logger::ThreadFn_WriteLogFile(std::wstring Path, Logger_Impl* S) {
    try {
        Logger_FileRecord Rec;
        Rec.Path = std::move(Path);
        S->MainThread_EnsureLogFileExists(Rec);
        S->MainThread_OpenLogFile(Rec);
        bool Usable = Rec.File.is_open();
        if (!Usable) Report_FileUnavailable(Rec.Path);
        // A store already stopped skips the loop and goes straight to the final flush.
        if (S->IsRunning()) {
            do {
                S->MainThread_WaitForLines();
                S->MainThread_WriteFromBufferToFile(Rec);
                // Only the change from usable to unusable is reported, not every pass made with a
                // closed file.
                if (Usable && !Rec.File.is_open()) {
                    Usable = false;
                    Report_FileUnavailable(Rec.Path);
                }
            } while (S->IsRunning());
        }
        S->MainThread_WriteFromBufferToFile(Rec);  // what was queued before the stop
        S->MainThread_CloseLogFile(Rec);
    } catch (const std::exception& E) {
        // An exception escaping a thread function would end the program, so it becomes a line of
        // the in-memory list instead.
        S->AddLine_NoFile(L"_KORRIN_::Logger::ThreadFn_WriteLogFile : " + Widen_FnName(E.what()));
    } catch (...) {
        S->AddLine_NoFile(L"_KORRIN_::Logger::ThreadFn_WriteLogFile : unknown exception");
    }
}

void Logger::StartWriter(const std::wstring& Path) {
    if (Writer) return;
    // Set before the thread exists: the writer itself logs, through the error list, when its file
    // cannot be used, and must not read the flag while it is being written.
    Writing = true;
    try {
        Writer = std::make_unique<std::thread>(&Logger::ThreadFn_WriteLogFile, this, Path, Store.get());
    } catch (...) {
        // Cleared so that Log keeps lines in memory when no thread could be started.
        Writing = false;
        throw;
    }
}

void Logger::Stop() {
    if (!Store) return;
    Store->Stop();
    // Stopping the store ends the writer's loop; the join waits for its final flush, so Store
    // outlives the thread.
    if (Writer && Writer->joinable()) Writer->join();
    Writer.reset();
}

void Logger::Attach_ErrorList(std::weak_ptr<Logger_SharedState> State) {
    std::wstring Unreported;
    {
        std::lock_guard<std::mutex> Lock(ErrorListMtx);
        ErrorList = State;
        // A failure seen earlier is taken here and reported after ErrorListMtx is released.
        Unreported.swap(UnreportedFileError);
    }
    if (Unreported.empty()) return;
    if (const std::shared_ptr<Logger_SharedState> S = State.lock()) {
        std::lock_guard<std::mutex> Lock(*S->Mtx);
        S->AddError(Unreported);
    }
}

void Logger::Report_FileUnavailable(const std::wstring& Path) {
    const std::wstring Text = L"_KORRIN_::Logger::ThreadFn_WriteLogFile the log file cannot be written, lines are kept in memory : " + Path;
    std::shared_ptr<Logger_SharedState> S;
    {
        std::lock_guard<std::mutex> Lock(ErrorListMtx);
        S = ErrorList.lock();
        // No live error list: the text waits for Attach_ErrorList.
        if (!S) {
            UnreportedFileError = Text;
            return;
        }
    }
    std::lock_guard<std::mutex> Lock(*S->Mtx);
    S->AddError(Text);
}

std::wstring Make_LogFilePath(const std::wstring& Folder, wchar_t Separator, const std::wstring& Product) {
    return Folder + Separator + Product + L".log";
}

std::wstring Logger_TimePrefix() {
    // localtime's result is shared by all its callers on some runtimes: copy it out under a lock.
    static std::mutex TimeMtx;
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    {
        std::lock_guard<std::mutex> Lock(TimeMtx);
        if (const std::tm* T = std::localtime(&Now)) Local = *T;
    }
    char Buf[64];
    // With a four-digit year the prefix is 20 characters: 10 for the date, 8 for the time and two
    // blanks.
    const size_t N = std::strftime(Buf, sizeof Buf, "%Y-%m-%d %H:%M:%S ", &Local);
    return std::wstring(Buf, Buf + N);
}

}  // namespace _KORRIN_
