/*---------------------------------------------------------------------------*\
Description
    What the mapped mixing-plane conditions share: the patch-type check, the accepted sample
    modes, the sample patch and the sampled field, all through the patch's mappedPatchBase.

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneMapping_H
#define mixingPlaneMapping_H

#include "mappedPatchBase.H"
#include "fvPatchField.H"
#include "fvMesh.H"
#include "volFields.H"
#include "surfaceFields.H"

namespace Foam
{
namespace mixingPlaneMapping
{

//- Stops unless the patch of the condition is a mappedPatchBase
template<class Type>
void checkPatchType
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const char* function,
    const char* source,
    const char* kind
)
{
    if (!isA<mappedPatchBase>(p.patch()))
    {
        FatalError(function, source, __LINE__)
            << "\n    patch " << kind << " '" << p.type()
            << "' not " << kind << " '" << mappedPatchBase::typeName << "'"
            << "\n    for patch " << p.name()
            << " of field " << iF.name()
            << " in file " << iF.objectPath()
            << exit(FatalError);
    }
}


//- Stops unless the mapping samples the nearest patch face (directly or through AMI)
inline void checkMode(const mappedPatchBase& mpp, const char* function, const char* source)
{
    switch (mpp.mode())
    {
        case mappedPatchBase::NEARESTPATCHFACE:
        case mappedPatchBase::NEARESTPATCHFACEAMI:
            return;
        case mappedPatchBase::NEARESTCELL:
        case mappedPatchBase::NEARESTFACE:
            FatalError(function, source, __LINE__)
                << "Works only for NEARESTPATCHFACE or NEARESTPATCHFACEAMI not for: "
                << label(mpp.mode()) << nl << abort(FatalError);
            break;
        default:
            FatalError(function, source, __LINE__)
                << "Unknown sampling mode: " << label(mpp.mode()) << nl << abort(FatalError);
    }
}


//- The sample patch in the sample mesh
inline const fvPatch& samplePatch
(
    const mappedPatchBase& mpp,
    const fvPatch& own,
    const char* function,
    const char* source
)
{
    const fvMesh& sampleMesh = refCast<const fvMesh>(mpp.sampleMesh());
    const label patchi = sampleMesh.boundaryMesh().findPatchID(mpp.samplePatch());
    if (patchi < 0)
    {
        FatalError(function, source, __LINE__)
            << "Unable to find sample patch " << mpp.samplePatch()
            << " in region " << mpp.sampleRegion()
            << " for patch " << own.name() << nl << abort(FatalError);
    }
    return sampleMesh.boundary()[patchi];
}


//- The sampled volume field: the condition's own field when the mapping samples its own region
//  under its own name, else the named field of the sample mesh
template<class Type>
const GeometricField<Type, fvPatchField, volMesh>& sampleField
(
    const fvPatchField<Type>& pf,
    const word& fieldName
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;
    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(pf.patch().patch());
    if (mpp.sameRegion())
    {
        if (fieldName == pf.internalField().name())
        {
            return refCast<const fieldType>(pf.internalField());
        }
        return pf.patch().boundaryMesh().mesh().template lookupObject<fieldType>(fieldName);
    }
    return refCast<const fvMesh>(mpp.sampleMesh()).template lookupObject<fieldType>(fieldName);
}


//- Summed area of a patch; a zero area cannot give a mean
inline scalar patchArea(const fvPatch& p, const fvPatch& own, const char* function, const char* source)
{
    const scalar area = gSum(p.magSf());
    if (area == 0)
    {
        FatalError(function, source, __LINE__)
            << "\n    The sample patch " << p.name() << " of patch " << own.name()
            << " has no area: no mean can be taken over it." << exit(FatalError);
    }
    return area;
}


//- The sample patch's means per unit area of the flux (F) and of the velocity's radial (R),
//  tangential (T) and axial (A) components about the coordinate axis a (0: x, 2: z), in the
//  right-handed order (a, a+1, a+2); each mean distributed over the faces of the own patch.
//  Faces on the axis have no radial or tangential part.
struct cylindricalMeans
{
    List<scalar> F, R, T, A;

    cylindricalMeans
    (
        const mappedPatchBase& mpp,
        const fvPatch& sample,
        const vectorField& U,
        const fvPatch& own,
        const direction a,
        const char* function,
        const char* source
    )
    {
        const direction p = (a + 1) % 3;
        const direction q = (a + 2) % 3;
        const vectorField& C = sample.Cf();
        const scalarField& area = sample.magSf();
        const scalarField& phi = sample.boundaryMesh().mesh()
            .lookupObject<surfaceScalarField>("phi").boundaryField()[sample.index()];

        scalar radial = 0;
        scalar tangential = 0;
        scalar axial = 0;
        forAll(U, i)
        {
            const scalar r = Foam::sqrt(sqr(C[i][p]) + sqr(C[i][q]));
            if (r > 0)
            {
                radial += (C[i][p]*U[i][p] + C[i][q]*U[i][q])/r*area[i];
                tangential += (C[i][q]*U[i][p] - C[i][p]*U[i][q])/r*area[i];
            }
            axial += U[i][a]*area[i];
        }
        const scalar total = patchArea(sample, own, function, source);
        F.setSize(sample.size(), gSum(phi)/total);
        R.setSize(sample.size(), returnReduce(radial, sumOp<scalar>())/total);
        T.setSize(sample.size(), returnReduce(tangential, sumOp<scalar>())/total);
        A.setSize(sample.size(), returnReduce(axial, sumOp<scalar>())/total);
        mpp.distribute(F);
        mpp.distribute(R);
        mpp.distribute(T);
        mpp.distribute(A);
    }
};


//- Raises the message tag for the time of an update
class messageTag
{
    const int old_;

public:

    messageTag()
    :
        old_(UPstream::msgType())
    {
        UPstream::msgType() = old_ + 1;
    }

    ~messageTag()
    {
        UPstream::msgType() = old_;
    }
};

} // End namespace mixingPlaneMapping
} // End namespace Foam

#endif
