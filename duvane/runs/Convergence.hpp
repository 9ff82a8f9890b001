#pragma once
// The convergence test of an operating point over its efficiency and flow series, and the
// time-estimate file "timing-<speedline>" of a calculation.
#include <chrono>
#include <string>
#include <vector>

// True when, over the samples first <= k < end, every probe whose mask flag is set keeps its
// efficiency, inflow and outflow within tolerance of their time-weighted window means and its
// outflow within tolerance/2 of the summed mean flows from its inflow. Sample k belongs to probe
// k mod P (P = mask size) and to the time step from times[k/P] to times[k/P + 1].
// False for short lists, for an empty range and whenever a sample or mean in the test is NaN or infinite.
template <class T>
bool converged(const std::vector<T>& times, double tolerance, const std::vector<bool>& mask, unsigned first,
               unsigned end, const std::vector<double>& efficiency, const std::vector<double>& inflow,
               const std::vector<double>& outflow);

// "%02d:%02d:%02d" of whole hours (not wrapped into days), minutes and seconds.
std::string formatRemaining(int seconds);

// Writes dir + "timing-<index>": start, current and estimated end time ("%c", local) and the
// remaining time. A file that cannot be written is skipped silently; the next call retries.
void writeTimeEstimate(const std::string& dir, int index, std::chrono::system_clock::time_point start,
                       int remaining);
