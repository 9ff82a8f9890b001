#ifndef inletDirection_H
#define inletDirection_H

#include "vectorField.H"
#include "point.H"
#include "scalarList.H"
#include "dictionary.H"
#include "fvPatch.H"
#include "surfaceFields.H"

namespace Foam
{

//- Degrees to radians, multiplied by pi first
inline scalar inletDirectionRad(const scalar deg)
{
    return deg*3.141592653589793/180.0;
}

//- Value of a table over radius at r: end values outside, linear in between
scalar radialTableValue(const scalar r, const scalarList& rCoor, const scalarList& values);

//- The table over radius at each of the points Cf, radius measured from the x axis
tmp<scalarField> radialTableValues
(
    const vectorField& Cf,
    const scalarList& rCoor,
    const scalarList& values
);

//- Checks a table over radius read from dict: at least one radius, strictly ascending,
//  and as many values as radii; a fatal error names the offending entry
void checkRadialTable
(
    const dictionary& dict,
    const word& rName,
    const scalarList& rCoor,
    const word& valuesName,
    const label nValues
);

//- Directions from meridional and circumferential angles tabulated over the radius
//  about the x axis; a face on the axis gets the axial part only
tmp<vectorField> inletDirectionFromTable
(
    const vectorField& Cf,
    const scalarList& rCoor,
    const scalarList& circAng,
    const scalarList& merAng
);

//- Directions from one pair of angles about a given axis through origin;
//  a face on the axis gets the axial part only
tmp<vectorField> inletDirectionFromAxis
(
    const vectorField& Cf,
    const vector& axis,
    const point& origin,
    const scalar circAng,
    const scalar merAng,
    const bool normalise
);

//- Per face of the patch 1/(n & d |Sf|) for the directions d, the factor from a face flux
//  to the speed along d; a direction in the plane of a face carries no flux: 0 there
tmp<scalarField> inverseNormalArea(const fvPatch& p, const vectorField& d);

//- Per face of the patch 1/(n & d) for the directions d; 0 where d lies in the plane of a face
tmp<scalarField> inverseNormal(const fvPatch& p, const vectorField& d);

//- Face centres of the patch as the mesh holds them
const vectorField& patchFaceCentres(const fvPatch& p);

//- Velocity along d that carries the face flux phi through each face of the patch
tmp<vectorField> fluxVelocity
(
    const fvPatch& p,
    const surfaceScalarField& phi,
    const vectorField& d
);

//- Velocity along d whose normal part is the same on every face and carries flowRate
//  into the patch; none on a patch without area
tmp<vectorField> uniformFlowVelocity
(
    const fvPatch& p,
    const vectorField& d,
    const scalar flowRate
);

//- Divides U by the density field rhoName where phi is a mass flux and leaves it where phi
//  is a volumetric one; false where phi is neither, for the caller to report
bool perDensity
(
    const fvPatch& p,
    const surfaceScalarField& phi,
    const word& rhoName,
    vectorField& U
);

} // End namespace Foam

#endif
