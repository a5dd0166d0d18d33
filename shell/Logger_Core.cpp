#include "shell/Logger_Core.h"

#include <cstdint>
#include <filesystem>
#include <ios>

#include "shell/EnvUtils.h"
#include "shell/Logger_FileRecord.h"

namespace _KORRIN_ {

namespace {

// The log is UTF-8 on disk. Wide texts are UTF-16 on Windows and UTF-32 natively; a surrogate pair
// is joined either way, and a lone surrogate becomes U+FFFD.
std::string Utf8_FromWide(const std::wstring& W) {
    std::string Out;
    Out.reserve(W.size());
    for (size_t I = 0; I < W.size(); ++I) {
        uint32_t C = static_cast<uint32_t>(W[I]);
        if (C >= 0xD800 && C <= 0xDBFF && I + 1 < W.size()) {
            const uint32_t Lo = static_cast<uint32_t>(W[I + 1]);
            if (Lo >= 0xDC00 && Lo <= 0xDFFF) {
                C = 0x10000 + ((C - 0xD800) << 10) + (Lo - 0xDC00);
                ++I;
            }
        }
        if ((C >= 0xD800 && C <= 0xDFFF) || C > 0x10FFFF) C = 0xFFFD;
        if (C < 0x80) {
            Out += static_cast<char>(C);
        } else if (C < 0x800) {
            Out += static_cast<char>(0xC0 | (C >> 6));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        } else if (C < 0x10000) {
            Out += static_cast<char>(0xE0 | (C >> 12));
            Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        } else {
            Out += static_cast<char>(0xF0 | (C >> 18));
            Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Out;
}

constexpr std::ios::iostate AnyFailure = std::ios::failbit | std::ios::badbit;

}  // namespace

Logger_Core::~Logger_Core() = default;

void Logger_Core::QueueLine(const std::wstring& Line) {
    // Appending and signalling under the core mutex: the writer's check-then-wait cannot miss it.
    std::lock_guard<std::mutex> Lock(CoreMtx);
    Buffers.AddPendingLine(Line);
    Wake.notify_one();
}

std::vector<std::wstring> Logger_Core::GetLines() { return Buffers.CopyInMemory(); }

void Logger_Core::AddLine_NoFile(const std::wstring& Line) { Buffers.AddInMemoryLine(Line); }

void Logger_Core::MainThread_EnsureLogFileExists(Logger_FileRecord& F) {
    try {
        std::ofstream Probe;
        Probe.exceptions(AnyFailure);
        Probe.open(std::filesystem::path(F.Path), std::ios::out | std::ios::app | std::ios::binary);
        Probe.close();
    } catch (const std::exception& E) {
        ReportFileError("_KORRIN_::Logger_Core::MainThread_EnsureLogFileExists", F.Path, E);
    }
}

void Logger_Core::MainThread_OpenLogFile(Logger_FileRecord& F) {
    try {
        F.File.exceptions(AnyFailure);
        // Truncating: the file holds the current run only.
        F.File.open(std::filesystem::path(F.Path), std::ios::out | std::ios::trunc | std::ios::binary);
    } catch (const std::exception& E) {
        ReportFileError("_KORRIN_::Logger_Core::MainThread_OpenLogFile", F.Path, E);
        F.File.exceptions(std::ios::goodbit);
        F.File.clear();
    }
}

bool Logger_Core::IsRunning() { return Running.load(); }

void Logger_Core::MainThread_WaitForLines() {
    if (Buffers.PendingCount() != 0) return;
    if (!Running.load()) return;
    std::unique_lock<std::mutex> Lock(CoreMtx);
    // One wait, no loop: a spurious wake returns and the caller's loop comes back here.
    if (Buffers.IsPendingEmpty() && Running.load()) Wake.wait(Lock);
}

void Logger_Core::MainThread_WriteFromBufferToFile(Logger_FileRecord& F) {
    std::vector<std::wstring> Batch = Buffers.TakePending();
    if (Batch.empty()) return;
    // Without a usable file the lines stay readable in memory instead of being lost batch by batch.
    if (!F.File.is_open()) {
        Buffers.AddFallbackLines(Batch);
        return;
    }
    size_t Written = 0;
    try {
        for (; Written < Batch.size(); ++Written) {
            const std::string Bytes = Utf8_FromWide(Batch[Written]) + "\r\n";
            F.File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
            F.File.flush();  // complete up to the last line if the process dies
        }
        F.File.flush();
    } catch (const std::exception& E) {
        ReportFileError("_KORRIN_::Logger_Core::MainThread_WriteFromBufferToFile", F.Path, E);
        // A broken stream fails every later write; give it up and keep this batch's rest in memory.
        Buffers.AddFallbackLines(std::vector<std::wstring>(Batch.begin() + static_cast<std::ptrdiff_t>(Written), Batch.end()));
        F.File.exceptions(std::ios::goodbit);
        F.File.close();
        F.File.clear();
    }
}

void Logger_Core::MainThread_CloseLogFile(Logger_FileRecord& F) {
    if (!F.File.is_open()) return;  // never opened, or given up after a failure that was reported
    try {
        F.File.close();
    } catch (const std::exception& E) {
        ReportFileError("_KORRIN_::Logger_Core::MainThread_CloseLogFile", F.Path, E);
    }
}

void Logger_Core::Stop() {
    Running.exchange(false);
    std::lock_guard<std::mutex> Lock(CoreMtx);
    Wake.notify_all();
}

void Logger_Core::ReportFileError(const char* QualifiedFn, const std::wstring& Path, const std::exception& E) {
    Buffers.AddInMemoryLine(Widen_FnName(QualifiedFn) + L" " + Path + L" : " + Widen_FnName(E.what()));
}

}  // namespace _KORRIN_
