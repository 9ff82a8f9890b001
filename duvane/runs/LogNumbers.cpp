/*
 * Works out log numbers by arithmetic alone, adding up how many programs come before the wanted
 * one. Nothing is read from disk, so these counts have to change together with the steps of the
 * runs that write the logs.
 */
#include "runs/LogNumbers.hpp"

#include "setup/NYRAInputfile.hpp"

int meshingRunsOfComponent(const NYRAInputfile& setup, int c)
{
    if (c < 0 || c >= static_cast<int>(setup.components.size())) return 0;
    if (!setup.components[c].meshPath.empty()) return 1;
    const bool hookUp = c < static_cast<int>(setup.stlManipulationParameters.size()) &&
                        setup.stlManipulationParameters[c].surfaceHookUp;
    return 1 + (hookUp ? 1 : 0) + (setup.processors < 2 ? 3 : 5);
}

int meshStageLogNumber(const NYRAInputfile& setup, int c)
{
    int number = 0;
    for (int k = 0; k <= c; ++k) number += meshingRunsOfComponent(setup, k);
    return number;
}

namespace {

int parallelLogs(const NYRAInputfile& setup) { return setup.processors > 1 ? 1 : 0; }
int surfaceLogs(const NYRAInputfile& setup) { return setup.writeSurfaceQuantities ? 1 : 0; }
int stationaryLogsPerSpeedline(const NYRAInputfile& setup) { return 3 + 2 * parallelLogs(setup) + surfaceLogs(setup); }

}  // namespace

int stationarySolverLogNumber(const NYRAInputfile& setup, int s)
{
    return 1 + (s - 1) * stationaryLogsPerSpeedline(setup) + 1 + parallelLogs(setup);
}

int transientSolverLogNumber(const NYRAInputfile& setup, int s, int p)
{
    const int P = parallelLogs(setup);
    const int C = setup.multiphaseCavitation ? 1 : 0;
    int counter = 1 + setup.numberOfSpeedlines * stationaryLogsPerSpeedline(setup);
    for (int k = 1; k < s; ++k)
        counter += (k - 1 < static_cast<int>(setup.numberOfPoints.size()) ? setup.numberOfPoints[k - 1] : 0) *
                   (4 + C + 2 * P + surfaceLogs(setup));
    counter += (p - 1) * (4 + C + 2 * P + surfaceLogs(setup));
    // On 2 processes with one speedline, and neither surface quantities nor cavitation, point 2 of
    // speedline 1 gets 1 + 5 for the stationary logs, 6 for point 1, then 2 + 0 + 1, which makes
    // 15.
    return counter + 2 + C + P;
}
