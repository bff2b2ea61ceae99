/*
 * Holds the report in static memory and writes it with plain system calls from a signal or
 * terminate handler. `set` fills the page that isn't in use and then switches to it, so the
 * handlers find a whole text. `arm` saves the earlier handlers; `disarm` restores them, and a
 * dying program is passed on to them.
 */
#include "sdk/local/last_words.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <exception>

namespace sdk::local::last_words {
namespace {

constexpr std::size_t kMaxTextBytes = 16 * 1024;
constexpr std::size_t kSpareStackBytes = 64 * 1024;

struct FatalSignal {
    int number;
    std::string_view name;
    struct sigaction previous {};
};

struct Page {
    std::array<char, kMaxTextBytes> bytes;
    std::size_t size;
};

std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"}}};
std::terminate_handler previousTerminate = nullptr;
/// The handler's own stack, for when the main one has overflowed.
std::array<char, kSpareStackBytes> spareStack;
stack_t previousStack;

std::string reportFile;
/// One is whole while the other is being written.
std::array<Page, 2> pages;
std::atomic<std::size_t> wholePage = 0;
/// An uncaught exception goes on to abort, which must not replace its report.
std::atomic_flag spoken;

void speak(std::string_view kind, std::string_view cause) {
    if (spoken.test_and_set()) return;
    const int file = ::open(reportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    const Page& page = pages[wholePage];
    for (const std::string_view piece : {kind, cause, {"\n"}, {page.bytes.data(), page.size}})
        if (::write(file, piece.data(), piece.size()) < 0) break;
    ::close(file);
}

// Writes the report, restores the earlier handler and raises the signal again, so the program
// still ends by it. The signal is blocked while its handler runs, so the new one arrives on
// return.
void onSignal(int number) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number) continue;
        speak("Fatal signal: ", fatal.name);
        ::sigaction(number, &fatal.previous, nullptr);
    }
    ::raise(number);
}

void onTerminate() {
    try {
        // Rethrowing gives access to the exception's message. If terminate was called without an
        // exception, nothing is written here, and the report is left to SIGABRT if the earlier
        // handler aborts.
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::exception& failure) {
        speak("Uncaught error: ", failure.what());
    } catch (...) {
        speak("Uncaught error: ", "of an unknown kind");
    }
    previousTerminate();
}

} // namespace

void arm(const std::filesystem::path& file) {
    // Set before the handlers are installed, since a signal may come as soon as they are.
    reportFile = file;
    const stack_t stack{.ss_sp = spareStack.data(), .ss_flags = 0, .ss_size = spareStack.size()};
    ::sigaltstack(&stack, &previousStack);

    struct sigaction action {};
    action.sa_handler = onSignal;
    // Without this flag the handler would run on the overflowed stack and fault again.
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) ::sigaction(fatal.number, &action, &fatal.previous);
    previousTerminate = std::set_terminate(onTerminate);
}

void disarm() {
    std::set_terminate(previousTerminate);
    for (const FatalSignal& fatal : fatalSignals) ::sigaction(fatal.number, &fatal.previous, nullptr);
    ::sigaltstack(&previousStack, nullptr);
}

void set(std::string_view text) {
    const std::size_t next = 1 - wholePage;
    // `copy` gives the number of bytes it took, at most 16,384. If page 0 is whole, this writes
    // page 1, and a crash halfway still reports page 0.
    pages[next].size = text.copy(pages[next].bytes.data(), kMaxTextBytes);
    wholePage = next;
}

} // namespace sdk::local::last_words
