#include "inletAxisAngles.H"
#include "inletDirection.H"

Foam::inletAxisAngles::inletAxisAngles(const vector& axis0)
:
    axis(axis0),
    origin(Zero),
    circAng(0),
    merAng(0)
{}


Foam::inletAxisAngles::inletAxisAngles(const dictionary& dict)
:
    axis(dict.get<vector>("axis")),
    origin(dict.lookupOrDefault<point>("origin", Zero)),
    circAng(0),
    merAng(0)
{}


void Foam::inletAxisAngles::readAngles(const dictionary& dict)
{
    circAng = dict.get<scalar>("circAng");
    merAng = dict.get<scalar>("merAng");
}


Foam::tmp<Foam::vectorField> Foam::inletAxisAngles::directions
(
    const vectorField& Cf,
    const bool normalise
) const
{
    return inletDirectionFromAxis(Cf, axis, origin, circAng, merAng, normalise);
}


void Foam::inletAxisAngles::write(Ostream& os) const
{
    os.writeEntry("axis", axis);
    os.writeEntry("origin", origin);
    os.writeEntry("circAng", circAng);
    os.writeEntry("merAng", merAng);
}
