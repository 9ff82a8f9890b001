#include "inletAngleTable.H"
#include "inletDirection.H"

Foam::inletAngleTable::inletAngleTable(const dictionary& dict)
:
    rCoor(dict.get<scalarList>("rCoor")),
    circAng(dict.get<scalarList>("circAng")),
    merAng(dict.get<scalarList>("merAng"))
{}


void Foam::inletAngleTable::check(const dictionary& dict) const
{
    checkRadialTable(dict, "rCoor", rCoor, "circAng", circAng.size());
    checkRadialTable(dict, "rCoor", rCoor, "merAng", merAng.size());
}


Foam::tmp<Foam::vectorField> Foam::inletAngleTable::directions(const vectorField& Cf) const
{
    return inletDirectionFromTable(Cf, rCoor, circAng, merAng);
}


void Foam::inletAngleTable::write(Ostream& os) const
{
    os.writeEntry("circAng", circAng);
    os.writeEntry("merAng", merAng);
    os.writeEntry("rCoor", rCoor);
}
