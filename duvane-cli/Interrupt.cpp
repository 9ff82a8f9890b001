// The program's only platform code: POSIX signal masks and sigwait.
#include "Interrupt.hpp"

#include <csignal>
#include <ctime>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "runtime/Duvane.h"

namespace cli {

namespace {

std::mutex handlerLock;  // held while the handler runs and while it is installed or removed
std::function<void()> handler;
std::mutex exitLock;  // taken once and never given back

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
[[noreturn]] void end_program(int sig)
{
    claim_exit();
    duva_close();
    std::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    _exit(128 + sig);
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
        end_program(sig);
    }
}

}  // namespace

void start_signal_service()
{
    const sigset_t set = served();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(serve).detach();
}

void begin_interruptible(std::function<void()> routine)
{
    std::lock_guard<std::mutex> guard(handlerLock);
    handler = std::move(routine);
}

void claim_exit() { exitLock.lock(); }

void end_interruptible()
{
    std::lock_guard<std::mutex> guard(handlerLock);
    handler = nullptr;
}

}  // namespace cli
