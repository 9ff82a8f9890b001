/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::averager

Description
    Running arithmetic means of a fixed number of values over a window of the
    most recent time layers, or over a span of time.

    A non-zero layer count wins over a span; once enabled the averager stays
    enabled. Instantiated for dimensionedScalar (efficiency, interfaces) and
    for scalar (NYRAForceCoeffs).

    restart() drops the history, so that an operating point's means cover only
    its own layers; save() and restore() carry the history of a written time
    over to a run that resumes from it.

    The means of a window of layers never take in the first half of a
    point: a window longer than half the point's layers is shortened to the
    newest half (rounded up), at the point's end and, with the point's length
    given, in the running means at every layer (the newest half so far).

    A value without a number (NaN: a quantity that has none at this layer)
    is left out of its mean; a mean of no numbers stays as it is.

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_averager_H
#define functionObjects_averager_H

#include "dimensionedScalar.H"
#include "scalarList.H"
#include "stateFunctionObject.H"
#include "Time.H"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace Foam
{
namespace functionObjects
{

template<class Type>
class averager
{
    // Private Data

        label nValues_;

        //- Per value, from the oldest to the newest layer
        std::vector<std::deque<Type>> layers_;

        //- Time of each layer, oldest first
        std::deque<scalar> times_;

        label windowLayers_;

        scalar windowSpan_;

        bool windowByTime_;

        bool enabled_;

        //- Layers added since the last restart, restored ones included
        label pointLayers_;

        //- Layers of the current point when known, else 0
        label pointLength_;

        //- Restored values waiting for the first layer of the run, which
        //  gives them their names and dimensions
        std::vector<std::deque<scalar>> pending_;


    // Private Member Functions

        static scalar valueOf(const scalar v)
        {
            return v;
        }

        static scalar valueOf(const dimensionedScalar& v)
        {
            return v.value();
        }

        static scalar like(const scalar, const scalar v)
        {
            return v;
        }

        static dimensionedScalar like(const dimensionedScalar& t, const scalar v)
        {
            return dimensionedScalar(t.name(), t.dimensions(), v);
        }

        //- The mean of the newest count values (all when fewer); result
        //  stays as it is when there are none
        static void mean
        (
            const std::deque<scalar>& values,
            std::size_t count,
            scalar& result
        );

        static void mean
        (
            const std::deque<dimensionedScalar>& values,
            std::size_t count,
            dimensionedScalar& result
        );

        void dropOldest();


        //- The mean of each value over its newest count layers
        void calcAverages(Type* averages, std::size_t count) const;


public:

    averager();

    void reset(label windowLayers, label nValues, scalar windowSpan);

    //- Appends nValues values as the newest layer, then drops what falls
    //  out of the window; nothing when disabled
    void addTimeLayer(const Type* values, scalar time);

    //- Overwrites each of the nValues entries with the mean of its value;
    //  nothing when disabled
    void calcAverages(Type* averages) const;

    //- The averages reported at the end of a point: those of calcAverages,
    //  or the newest half of the point's layers when the window of layers
    //  is longer than that half
    void calcPointEndAverages(Type* averages) const;

    //- The number of layers that calcPointEndAverages averages
    label pointEndLayers() const;

    //- The number of layers of the current point, 0 when not known
    void setPointLength(label layers)
    {
        pointLength_ = layers;
    }

    //- Drops every layer; the window and the enabled state stay
    void restart();

    //- Stores the layers held in the object's state (written with the
    //  time directory) under the time they belong to
    void save(stateFunctionObject& owner, scalar time) const;

    //- Takes back the layers that save() stored at this time (within
    //  tolerance: a start time read from its directory name is rounded to
    //  the case's time precision, half a time step serves), when there are
    //  any for as many values
    void restore
    (
        const stateFunctionObject& owner,
        scalar time,
        scalar tolerance = 0
    );

    //- Ends a write step: the end of an operating point restarts the means
    //  for the next one; at a write time the layers go with the time
    //  directory, for a run that resumes from it
    void endStep(stateFunctionObject& owner, const Time& runTime, bool pointEnd)
    {
        if (pointEnd)
        {
            restart();
        }
        if (runTime.writeTime())
        {
            save(owner, runTime.value());
        }
    }

    bool enabled() const
    {
        return enabled_;
    }

    label nLayers() const
    {
        return label(times_.size());
    }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

template<class Type>
averager<Type>::averager()
:
    nValues_(0),
    layers_(),
    times_(),
    windowLayers_(0),
    windowSpan_(0),
    windowByTime_(false),
    enabled_(false),
    pointLayers_(0),
    pointLength_(0),
    pending_()
{}


template<class Type>
void averager<Type>::reset
(
    label windowLayers,
    label nValues,
    scalar windowSpan
)
{
    nValues_ = nValues;
    windowLayers_ = windowLayers;
    windowSpan_ = windowSpan;

    if (windowLayers != 0)
    {
        enabled_ = true;
        windowByTime_ = false;
    }
    else if (windowSpan > 0)
    {
        enabled_ = true;
        windowByTime_ = true;
    }
    else
    {
        windowByTime_ = true;
    }

    layers_.assign(nValues > 0 ? nValues : 0, std::deque<Type>());
    times_.clear();
    pending_.clear();
    pointLayers_ = 0;
}


template<class Type>
void averager<Type>::restart()
{
    for (auto& layer : layers_)
    {
        layer.clear();
    }
    times_.clear();
    pending_.clear();
    pointLayers_ = 0;
}


template<class Type>
void averager<Type>::save(stateFunctionObject& owner, const scalar time) const
{
    // A dictionary holds no NaN: a layer without a number is written as 0
    // and listed apart
    List<scalarList> values(label(layers_.size()));
    List<labelList> missing(label(layers_.size()));
    bool anyMissing = false;
    forAll(values, i)
    {
        const std::size_t n =
            pending_.empty() ? layers_[i].size() : pending_[i].size();
        values[i].setSize(label(n));
        for (std::size_t k = 0; k < n; ++k)
        {
            const scalar v =
                pending_.empty() ? valueOf(layers_[i][k]) : pending_[i][k];
            values[i][label(k)] = std::isfinite(v) ? v : 0;
            if (!std::isfinite(v))
            {
                missing[i].append(label(k));
                anyMissing = true;
            }
        }
    }
    scalarList times(label(times_.size()));
    forAll(times, k)
    {
        times[k] = times_[k];
    }

    owner.setProperty("averagerTime", time);
    owner.setProperty("averagerTimes", times);
    owner.setProperty("averagerValues", values);
    owner.setProperty("averagerPointLayers", pointLayers_);
    if (anyMissing || owner.foundProperty("averagerMissing"))
    {
        owner.setProperty("averagerMissing", missing);
    }
}


template<class Type>
void averager<Type>::restore
(
    const stateFunctionObject& owner,
    const scalar time,
    const scalar tolerance
)
{
    scalar savedAt = 0;
    scalarList times;
    List<scalarList> values;
    if
    (
        !enabled_
     || !owner.getProperty("averagerTime", savedAt)
     || !owner.getProperty("averagerTimes", times)
     || !owner.getProperty("averagerValues", values)
     || mag(savedAt - time) > tolerance
     || values.size() != label(layers_.size())
    )
    {
        return;
    }
    for (const scalarList& v : values)
    {
        if (v.size() != times.size())
        {
            return;
        }
    }

    restart();
    label pointLayers = times.size();
    owner.getProperty("averagerPointLayers", pointLayers);
    pointLayers_ = max(pointLayers, times.size());
    times_.assign(times.begin(), times.end());
    pending_.resize(values.size());
    forAll(values, i)
    {
        pending_[i].assign(values[i].begin(), values[i].end());
    }
    List<labelList> missing;
    if
    (
        owner.getProperty("averagerMissing", missing)
     && missing.size() == values.size()
    )
    {
        forAll(missing, i)
        {
            for (const label k : missing[i])
            {
                if (k >= 0 && k < label(pending_[i].size()))
                {
                    pending_[i][k] = std::numeric_limits<scalar>::quiet_NaN();
                }
            }
        }
    }
}


template<class Type>
void averager<Type>::dropOldest()
{
    for (auto& layer : layers_)
    {
        if (!layer.empty())
        {
            layer.pop_front();
        }
    }
    times_.pop_front();
}


template<class Type>
void averager<Type>::addTimeLayer(const Type* values, scalar time)
{
    if (!enabled_)
    {
        return;
    }

    if (!pending_.empty())
    {
        for (std::size_t i = 0; i < layers_.size(); ++i)
        {
            for (const scalar v : pending_[i])
            {
                layers_[i].push_back(like(values[i], v));
            }
        }
        pending_.clear();
    }

    for (std::size_t i = 0; i < layers_.size(); ++i)
    {
        layers_[i].push_back(values[i]);
    }
    times_.push_back(time);
    ++pointLayers_;

    if (windowByTime_)
    {
        // A layer exactly one span older than the newest one stays: times
        // summed step by step (or read back at the written precision) miss
        // that instant by rounding, so within half the newest step counts
        const scalar tolerance =
            times_.size() > 1
          ? 0.5*(times_.back() - times_[times_.size() - 2])
          : scalar(0);
        while
        (
            times_.size() > 1
         && times_.back() - windowSpan_ > times_.front() + tolerance
        )
        {
            dropOldest();
        }
    }
    else
    {
        const std::size_t keep =
            windowLayers_ > 0 ? std::size_t(windowLayers_) : std::size_t(1);

        for (auto& layer : layers_)
        {
            while (layer.size() > keep)
            {
                layer.pop_front();
            }
        }
        while (times_.size() > keep)
        {
            times_.pop_front();
        }
    }
}


template<class Type>
void averager<Type>::mean
(
    const std::deque<scalar>& values,
    const std::size_t count,
    scalar& result
)
{
    const std::size_t n = std::min(count, values.size());
    if (n == 0)
    {
        return;
    }

    scalar sum = 0;
    std::size_t counted = 0;
    for (auto v = values.end() - n; v != values.end(); ++v)
    {
        if (std::isfinite(*v))
        {
            sum += *v;
            ++counted;
        }
    }
    if (counted > 0)
    {
        result = sum/scalar(counted);
    }
}


template<class Type>
void averager<Type>::mean
(
    const std::deque<dimensionedScalar>& values,
    const std::size_t count,
    dimensionedScalar& result
)
{
    const std::size_t n = std::min(count, values.size());
    if (n == 0)
    {
        return;
    }

    // The layers' dimensions must be those of the result
    dimensionedScalar sum(result.name(), result.dimensions(), 0);
    std::size_t counted = 0;
    for (auto v = values.end() - n; v != values.end(); ++v)
    {
        if (std::isfinite(v->value()))
        {
            sum += *v;
            ++counted;
        }
    }
    if (counted > 0)
    {
        result.value() = sum.value()/scalar(counted);
    }
}


template<class Type>
void averager<Type>::calcAverages(Type* averages, const std::size_t count) const
{
    if (!enabled_ || nValues_ <= 0)
    {
        return;
    }

    for (std::size_t i = 0; i < layers_.size(); ++i)
    {
        mean(layers_[i], count, averages[i]);
    }
}


template<class Type>
void averager<Type>::calcAverages(Type* averages) const
{
    // A window longer than half the point: the point's newest half so far
    const bool halved =
        !windowByTime_ && pointLength_ > 0
     && windowLayers_ > (pointLength_ + 1)/2;
    calcAverages
    (
        averages,
        std::size_t(halved ? pointEndLayers() : nLayers())
    );
}


template<class Type>
label averager<Type>::pointEndLayers() const
{
    if (windowByTime_)
    {
        return nLayers();
    }
    // At most the point's newest half, rounded up: the window holds no more
    // layers than its length
    return min(nLayers(), (pointLayers_ + 1)/2);
}


template<class Type>
void averager<Type>::calcPointEndAverages(Type* averages) const
{
    calcAverages(averages, std::size_t(pointEndLayers()));
}


} // End namespace functionObjects
} // End namespace Foam

#endif
