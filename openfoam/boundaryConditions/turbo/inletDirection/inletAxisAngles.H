#ifndef inletAxisAngles_H
#define inletAxisAngles_H

#include "vectorField.H"
#include "point.H"
#include "dictionary.H"
#include "Ostream.H"

namespace Foam
{

// One pair of inlet angles ("circAng", "merAng") about a machine "axis" through "origin"
class inletAxisAngles
{
public:

    vector axis;
    point origin;
    scalar circAng;
    scalar merAng;

    //- About axis0 through the origin, both angles zero
    explicit inletAxisAngles(const vector& axis0);

    //- Reads axis and origin (default zero); the angles stay zero until readAngles
    explicit inletAxisAngles(const dictionary& dict);

    //- Reads circAng and merAng
    void readAngles(const dictionary& dict);

    //- The directions at the points Cf, of unit length where normalise
    tmp<vectorField> directions(const vectorField& Cf, const bool normalise) const;

    //- Writes axis, origin, circAng and merAng
    void write(Ostream& os) const;
};

} // End namespace Foam

#endif
