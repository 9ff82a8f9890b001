#ifndef inletAngleTable_H
#define inletAngleTable_H

#include "scalarList.H"
#include "vectorField.H"
#include "dictionary.H"
#include "Ostream.H"

namespace Foam
{

// Circumferential and meridional inlet angles tabulated over the radius about the x axis,
// as "rCoor", "circAng" and "merAng"
class inletAngleTable
{
public:

    scalarList rCoor;
    scalarList circAng;
    scalarList merAng;

    //- Empty tables
    inletAngleTable() = default;

    //- Reads rCoor, circAng and merAng, in that order
    explicit inletAngleTable(const dictionary& dict);

    //- Checks both angle tables against rCoor; a fatal error names the offending entry
    void check(const dictionary& dict) const;

    //- The directions at the points Cf
    tmp<vectorField> directions(const vectorField& Cf) const;

    //- Writes circAng, merAng and rCoor
    void write(Ostream& os) const;
};

} // End namespace Foam

#endif
