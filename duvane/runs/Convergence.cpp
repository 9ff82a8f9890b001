/*
 * Decides whether an operating point's series have settled, and writes the progress file of a
 * calculation; the two tasks share no state. The test goes twice over the same window: the first
 * pass builds each probe's time-weighted means, the second holds the samples of the flagged probes
 * against them and stops at the first that strays. The progress file is rewritten whole from the
 * clock and the remaining seconds passed in.
 */
#include "runs/Convergence.hpp"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <mutex>
#include <sstream>

#include "os/FileStream.hpp"
#include "util/Text.hpp"

template <class T>
bool converged(const std::vector<T>& times, double tolerance, const std::vector<bool>& mask, unsigned first,
               unsigned end, const std::vector<double>& efficiency, const std::vector<double>& inflow,
               const std::vector<double>& outflow)
{
    const size_t P = mask.size();
    if (P == 0) return false;
    const size_t a = first, b = end;
    if (efficiency.size() < b || inflow.size() < b || outflow.size() < b) return false;
    if (times.size() < b / P + 1) return false;
    // No samples are no evidence of a settled point, nor is one sample of a probe: it is its own
    // mean (an averaging window of one iteration, a transient window shorter than a step).
    if (a >= b || b - a < 2 * P) return false;
    // The step of the last sample needs its end time too (b need not be a multiple of P).
    if (times.size() < (b - 1) / P + 2) return false;

    std::vector<double> E(P, 0.0), I(P, 0.0), O(P, 0.0);
    // The probes' samples are interleaved: with P = 2, k = 5 is probe 1 in step 2 and weighs
    // times[3] - times[2], so a long step counts for more than a short one.
    for (size_t k = a; k < b; ++k) {
        const size_t q = k % P, j = k / P;
        const double w = static_cast<double>(times[j + 1]) - static_cast<double>(times[j]);
        E[q] += efficiency[k] * w;
        I[q] += inflow[k] * w;
        O[q] += outflow[k] * w;
    }
    // For a window of whole steps this is the sum of each probe's weights. A window of zero
    // duration makes the means NaN or infinite, which the second pass rejects.
    const double D = static_cast<double>(times[b / P]) - static_cast<double>(times[a / P]);
    for (size_t q = 0; q < P; ++q) {
        E[q] /= D;
        I[q] /= D;
        O[q] /= D;
    }

    for (size_t k = a; k < b; ++k) {
        const size_t q = k % P;
        if (!mask[q]) continue;
        const double e = efficiency[k], i = inflow[k], o = outflow[k];
        if (!std::isfinite(e) || !std::isfinite(i) || !std::isfinite(o) || !std::isfinite(E[q]) ||
            !std::isfinite(I[q]) || !std::isfinite(O[q]))
            return false;
        // With tolerance 0.01 and a mean of 0.8, a sample of 0.807 passes and 0.81 fails.
        if (std::fabs(e - E[q]) > tolerance * std::fabs(E[q])) return false;
        if (std::fabs(i - I[q]) > tolerance * std::fabs(I[q])) return false;
        if (std::fabs(o - O[q]) > tolerance * std::fabs(O[q])) return false;
        if (std::fabs(o - i) > (std::fabs(I[q]) + std::fabs(O[q])) * tolerance / 2) return false;
    }
    return true;
}

// The template's body is in this source file, so other sources can link only the instances listed
// here.
template bool converged<int>(const std::vector<int>&, double, const std::vector<bool>&, unsigned, unsigned,
                             const std::vector<double>&, const std::vector<double>&, const std::vector<double>&);
template bool converged<double>(const std::vector<double>&, double, const std::vector<bool>&, unsigned, unsigned,
                                const std::vector<double>&, const std::vector<double>&, const std::vector<double>&);

// 100000 seconds give "27:46:40".
std::string formatRemaining(int seconds)
{
    return format("%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

namespace {

// Local date and time in "%c", whole seconds. std::localtime shares one buffer: serialise it.
std::string localTime(std::time_t t)
{
    static std::mutex lock;
    std::tm parts;
    {
        // The copy is taken while the lock is held, so the formatting below no longer depends on
        // the shared buffer.
        std::lock_guard<std::mutex> guard(lock);
        const std::tm* local = std::localtime(&t);
        if (!local) return std::string();
        parts = *local;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&parts, "%c");
    return out.str();
}

}  // namespace

void writeTimeEstimate(const std::string& dir, int index, std::chrono::system_clock::time_point start,
                       int remaining)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::time_t end = now + remaining;
    // No separator is added, so dir has to end with its own.
    os::file out(dir + "timing-" + std::to_string(index), std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) return;
    out << "Start time:    " << localTime(std::chrono::system_clock::to_time_t(start)) << "\n" << std::flush;
    out << "Current time:  " << localTime(now) << "\n" << std::flush;
    out << "Estimated end: " << localTime(end) << "\n" << std::flush;
    out << "Remaining time:  " << formatRemaining(remaining) << "\n" << std::flush;
}
