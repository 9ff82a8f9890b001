#pragma once
// The stop flag of an observer thread: its pacing sleep waits on it, so setting it wakes the
// thread at once and the run goes on to its next program without an idle wait.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class StopSignal
{
public:
    void set()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            flag = true;
        }
        changed.notify_all();
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        flag = false;
    }
    explicit operator bool() const { return flag.load(); }

    // Sleeps for the duration or until the flag is set; true when it is set.
    template <class Rep, class Period>
    bool waitFor(const std::chrono::duration<Rep, Period>& duration)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, duration, [this] { return flag.load(); });
    }

private:
    std::atomic<bool> flag{false};
    std::mutex mutex;
    std::condition_variable changed;
};
