#pragma once
// What the report reads of the setup model, with speedlines and points counted from 1 and every
// list read with a bounds check (a value that is missing reads as 0).
#include <string>
#include <vector>

#include "setup/NYRAInputfile.hpp"

namespace report {

template <class T>
T at(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : T{};
}

template <class T>
T at(const std::vector<std::vector<T>>& lists, int s, int p)
{
    return s >= 1 && s <= static_cast<int>(lists.size()) ? at(lists[s - 1], p - 1) : T{};
}

inline int points(const NYRAInputfile& setup, int s) { return at(setup.numberOfPoints, s - 1); }
inline int speedlineStart(const NYRAInputfile& setup, int s) { return at(setup.speedlineStartIterations, s - 1); }
inline int speedlineEnd(const NYRAInputfile& setup, int s) { return at(setup.speedlineEndIterations, s - 1); }
inline int pointStart(const NYRAInputfile& setup, int s, int p) { return at(setup.pointStartIterations, s, p); }
inline int pointEnd(const NYRAInputfile& setup, int s, int p) { return at(setup.pointEndIterations, s, p); }
inline int pointIterations(const NYRAInputfile& setup, int s, int p) { return at(setup.iterations, s, p); }
inline double pointEndTime(const NYRAInputfile& setup, int s, int p) { return at(setup.pointEndTimes, s, p); }

// The point's transient duration in seconds.
inline double transientDuration(const NYRAInputfile& setup, int s, int p)
{
    if (s < 1 || s > static_cast<int>(setup.transientTimes.size())) return 0;
    const auto& times = setup.transientTimes[s - 1];
    return p >= 1 && p <= static_cast<int>(times.size()) ? times[p - 1].valueSI() : 0;
}

inline bool hasTransientRuns(const NYRAInputfile& setup) { return setup.transientMode != 0; }

// Report progress items of the image step at every point: one per blade-to-blade and
// circumferential-mean view, rendered or not.
inline int viewsPerPoint(const NYRAInputfile& setup)
{
    return static_cast<int>(setup.bladeToBladeViews.size() + setup.circMeans.size());
}

// Multiphase cavitation model other than "no".
inline bool multiphase(const NYRAInputfile& setup) { return setup.multiphaseCavitation; }

inline bool compressible(const NYRAInputfile& setup) { return setup.physicalModel == 2; }
inline bool withTemperature(const NYRAInputfile& setup) { return setup.physicalModel == 2 || setup.physicalModel == 3; }

// Patch-kind indices of the patch-name table.
enum PatchKind { kindInlet = 0, kindOutlet = 1, kindInletInterface = 20, kindOutletInterface = 21, kindFreestreamInterface = 22 };

// Component c has a patch of the kind (towards component d, both from 0, when d >= 0).
inline bool hasPatch(const NYRAInputfile& setup, int c, int kind, int d = -1)
{
    if (c < 0 || c >= static_cast<int>(setup.components.size())) return false;
    for (const auto& patch : setup.components[c].patches)
        if (patch.patchType == kind && (d < 0 || patch.linkedComponent == d)) return true;
    return false;
}

}  // namespace report
