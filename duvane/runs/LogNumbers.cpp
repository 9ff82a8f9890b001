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
