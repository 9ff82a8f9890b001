/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::averager

Description
    Running arithmetic means of a fixed number of values over a window of the
    most recent time layers, or over a span of time.

    A non-zero layer count wins over a span; once enabled the averager stays
    enabled. Instantiated for dimensionedScalar (efficiency, interfaces) and
    for scalar (NYRAForceCoeffs).

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_averager_H
#define functionObjects_averager_H

#include "dimensionedScalar.H"

#include <deque>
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


    // Private Member Functions

        static void mean(const std::deque<scalar>& values, scalar& result);

        static void mean
        (
            const std::deque<dimensionedScalar>& values,
            dimensionedScalar& result
        );

        void dropOldest();


public:

    averager();

    void reset(label windowLayers, label nValues, scalar windowSpan);

    //- Appends nValues values as the newest layer, then drops what falls
    //  out of the window; nothing when disabled
    void addTimeLayer(const Type* values, scalar time);

    //- Overwrites each of the nValues entries with the mean of its value;
    //  nothing when disabled
    void calcAverages(Type* averages) const;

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
    enabled_(false)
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

    for (std::size_t i = 0; i < layers_.size(); ++i)
    {
        layers_[i].push_back(values[i]);
    }
    times_.push_back(time);

    if (windowByTime_)
    {
        // A layer exactly one span older than the newest one stays
        while (times_.size() > 1 && times_.back() - windowSpan_ > times_.front())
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
void averager<Type>::mean(const std::deque<scalar>& values, scalar& result)
{
    if (values.empty())
    {
        return;
    }

    scalar sum = 0;
    for (const scalar v : values)
    {
        sum += v;
    }
    result = sum/scalar(values.size());
}


template<class Type>
void averager<Type>::mean
(
    const std::deque<dimensionedScalar>& values,
    dimensionedScalar& result
)
{
    if (values.empty())
    {
        return;
    }

    // The layers' dimensions must be those of the result
    dimensionedScalar sum(result.name(), result.dimensions(), 0);
    for (const dimensionedScalar& v : values)
    {
        sum += v;
    }
    result.value() = sum.value()/scalar(values.size());
}


template<class Type>
void averager<Type>::calcAverages(Type* averages) const
{
    if (!enabled_ || nValues_ <= 0)
    {
        return;
    }

    for (std::size_t i = 0; i < layers_.size(); ++i)
    {
        mean(layers_[i], averages[i]);
    }
}


} // End namespace functionObjects
} // End namespace Foam

#endif
