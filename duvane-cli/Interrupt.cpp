// The program's only platform code: POSIX signal masks and sigwait.
#include "Interrupt.hpp"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "runtime/Duvane.h"

namespace cli {

namespace {

std::mutex handlerLock;  // held while the handler runs and while it is installed or removed
std::function<void()> handler;
// Run on a termination signal while the interruptible call runs; set and cleared with the handler.
std::function<void()> stopper;
// Whether the interruptible call has not yet returned, under returnLock.
std::mutex returnLock;
std::condition_variable returned;
bool callRunning = false;
// How long a termination signal waits for a stopped calculation to say what it left undone.
constexpr auto stopGrace = std::chrono::seconds(60);
std::mutex exitLock;  // taken once and never given back
// Wakes a handler waiting for a command line once the interruptible call has returned.
int wake[2] = {-1, -1};
std::atomic<bool> ending{false};
std::atomic<const char*> endNotice{nullptr};

sigset_t served()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGQUIT);
    return set;
}

// Presses that came while the handler ran are dropped.
void drain_interrupts()
{
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    const timespec now{0, 0};
    while (sigtimedwait(&interrupt, nullptr, &now) == SIGINT) {
    }
}

// Children first (every live process group), then this process by the signal's default action.
// The caller has claimed the exit when claimed is set.
[[noreturn]] void end_program(int sig, bool claimed = false)
{
    if (!claimed) claim_exit();
    if (const char* notice = endNotice.load()) {
        std::cout << notice << std::endl;
    }
    duva_close();
    std::cout.flush();
    std::fflush(nullptr);
    std::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    _exit(128 + sig);
}

// Runs stop until the interruptible call has returned, again every half second (a program may
// have started just as the last one was stopped), for at most the grace period.
void stop_interruptible_call(const std::function<void()>& stop)
{
    const auto deadline = std::chrono::steady_clock::now() + stopGrace;
    std::unique_lock<std::mutex> lock(returnLock);
    while (callRunning && std::chrono::steady_clock::now() < deadline) {
        lock.unlock();
        stop();
        lock.lock();
        returned.wait_for(lock, std::chrono::milliseconds(500), [] { return !callRunning; });
    }
}

void serve()
{
    const sigset_t set = served();
    for (;;) {
        int sig = 0;
        if (sigwait(&set, &sig) != 0) continue;
        if (sig == SIGINT) {
            std::lock_guard<std::mutex> guard(handlerLock);
            if (handler) {
                handler();
                drain_interrupts();
                continue;
            }
        }
        if (sig == SIGTERM || sig == SIGHUP) {
            std::function<void()> stop;
            {
                std::lock_guard<std::mutex> guard(handlerLock);
                stop = stopper;
            }
            if (stop) {
                // The exit is this thread's from now on; the stopped call then says what it left
                // undone, and whatever the main thread does next waits for the end here.
                claim_exit();
                stop_interruptible_call(stop);
                end_program(sig, true);
            }
        }
        end_program(sig);
    }
}

}  // namespace

void start_signal_service()
{
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    const sigset_t set = served();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(serve).detach();
}

void begin_interruptible(std::function<void()> routine, std::function<void()> stop)
{
    {
        std::lock_guard<std::mutex> guard(returnLock);
        callRunning = true;
    }
    std::lock_guard<std::mutex> guard(handlerLock);
    handler = std::move(routine);
    stopper = std::move(stop);
}

void claim_exit() { exitLock.lock(); }

void set_end_notice(const char* text) { endNotice = text; }

void end_interruptible()
{
    {
        std::lock_guard<std::mutex> guard(returnLock);
        callRunning = false;
    }
    returned.notify_all();
    ending = true;
    if (wake[1] >= 0) {
        const char byte = 1;
        while (::write(wake[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
    std::lock_guard<std::mutex> guard(handlerLock);
    handler = nullptr;
    stopper = nullptr;
    char drained[16];
    if (wake[0] >= 0)
        while (::read(wake[0], drained, sizeof drained) > 0) {
        }
    ending = false;
}

bool input_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

LineRead read_command_line(std::string& line, std::size_t limit)
{
    line.clear();
    for (;;) {
        if (ending) return LineRead::Ended;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(fds, wake[0] >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return line.empty() ? LineRead::EndOfInput : LineRead::Line;
        }
        if (fds[1].revents) return LineRead::Ended;
        if (!fds[0].revents) continue;
        // One byte at a time: nothing beyond the line is taken from the input.
        char c = 0;
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return line.empty() ? LineRead::EndOfInput : LineRead::Line;
        line += c;
        if (c == '\n' || line.size() >= limit) return LineRead::Line;
    }
}

}  // namespace cli
