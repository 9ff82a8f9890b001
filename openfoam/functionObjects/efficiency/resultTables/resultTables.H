/*---------------------------------------------------------------------------*\
Description
    Where the function objects' result tables go, and the times of their
    final tables: shared by efficiency, interfaces, NYRAForceCoeffs and
    cavitation.

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_resultTables_H
#define functionObjects_resultTables_H

#include "dictionary.H"
#include "HashSet.H"
#include "scalarList.H"
#include "Time.H"
#include "OSspecific.H"
#include "Pstream.H"

namespace Foam
{
namespace functionObjects
{

//- Adds the times of finalWriteTimes and the running sums of
//  finalWriteIntervals to finalTimes; either entry switches finalWrite on
inline void readFinalTimes
(
    const dictionary& dict,
    bool& finalWrite,
    wordHashSet& finalTimes
)
{
    if (dict.found("finalWriteTimes"))
    {
        finalWrite = true;
        for (const scalar t : dict.get<scalarList>("finalWriteTimes"))
        {
            finalTimes.insert(Time::timeName(t));
        }
    }
    if (dict.found("finalWriteIntervals"))
    {
        finalWrite = true;
        scalar t = 0;
        for (const scalar dt : dict.get<scalarList>("finalWriteIntervals"))
        {
            t += dt;
            finalTimes.insert(Time::timeName(t));
        }
    }
}


//- The time steps of the operating point that the time belongs to: from
//  the final time before it (or 0) to the first final time at or after it,
//  in steps of deltaT; 0 when no final time lies at or after it
inline label pointSteps
(
    const wordHashSet& finalTimes,
    const scalar time,
    const scalar deltaT
)
{
    const scalar tol = 1e-9*max(scalar(1), mag(time));
    scalar end = GREAT, start = 0;
    bool found = false;
    for (const word& name : finalTimes)
    {
        scalar t = 0;
        if (!readScalar(name, t))
        {
            continue;
        }
        if (t >= time - tol && t < end)
        {
            end = t;
            found = true;
        }
    }
    if (!found || !(deltaT > 0))
    {
        return 0;
    }
    for (const word& name : finalTimes)
    {
        scalar t = 0;
        if (readScalar(name, t) && t < end - tol && t > start)
        {
            start = t;
        }
    }
    return label((end - start)/deltaT + 0.5);
}


//- postProcessing/<name>/<start time> of the case, made where missing;
//  a processor directory's tables go to the undecomposed case
inline fileName tableDirectory(const Time& time, const word& name)
{
    const fileName casePath =
        Pstream::parRun() ? time.path()/".." : time.path();
    const fileName dir =
        casePath/"postProcessing"/name/time.timeName(time.startTime().value());
    mkDir(dir, 0777);
    return dir;
}

} // End namespace functionObjects
} // End namespace Foam

#endif
