#include "periodicAMIPolyPatch.H"
#include "SubField.H"

// Values cross the interface through the owner's interpolation; vectors and tensors as scalar
// components in the per-face frames (n, t, r) of each side, reassembled with the signs
// s(n) = -1, s(t) = +1, s(r) = -1. Default components carry the same signs, so a face that takes
// its default keeps its own value.

namespace
{
    const Foam::scalar frameSign[3] = {-1, 1, -1};
}


void Foam::periodicAMIPolyPatch::resetUnitVectors() const
{
    const pointField ctrs(faceCentres());
    const vectorField& nf = this->faceNormals();

    normalDirs_.setSize(ctrs.size());
    circumferentialDirs_.setSize(ctrs.size());
    meridionalDirs_.setSize(ctrs.size());

    forAll(ctrs, facei)
    {
        const vector n = nf[facei];
        const vector t = rotationAxis_ ^ (ctrs[facei] - rotationCentre_);
        const vector r = n ^ t;

        normalDirs_[facei] = n/(mag(n) + 2.220446049250313e-16);
        circumferentialDirs_[facei] = t/(mag(t) + 2.220446049250313e-16);
        meridionalDirs_[facei] = r/(mag(r) + 2.220446049250313e-16);
    }
}


Foam::tmp<Foam::scalarField> Foam::periodicAMIPolyPatch::transfer
(
    const scalarField& fld,
    const UList<scalar>& defaultValues
) const
{
    if (owner())
    {
        return AMI().interpolateToSource(fld, plusEqOp<scalar>(), defaultValues);
    }
    return neighbPatch().AMI().interpolateToTarget(fld, plusEqOp<scalar>(), defaultValues);
}


Foam::tmp<Foam::scalarField> Foam::periodicAMIPolyPatch::interpolate
(
    const Field<scalar>& fld,
    const UList<scalar>& defaultValues
) const
{
    return transfer(fld, defaultValues);
}


void Foam::periodicAMIPolyPatch::frames
(
    const vectorField* nbrDirs[3],
    const vectorField* ownDirs[3]
) const
{
    const periodicAMIPolyPatch& nbr = neighbPatch();
    if (normalDirs_.empty())
    {
        resetUnitVectors();
    }
    if (nbr.normalDirs_.empty())
    {
        nbr.resetUnitVectors();
    }

    nbrDirs[0] = &nbr.normalDirs_;
    nbrDirs[1] = &nbr.circumferentialDirs_;
    nbrDirs[2] = &nbr.meridionalDirs_;
    ownDirs[0] = &normalDirs_;
    ownDirs[1] = &circumferentialDirs_;
    ownDirs[2] = &meridionalDirs_;
}


Foam::tmp<Foam::vectorField> Foam::periodicAMIPolyPatch::interpolate
(
    const Field<vector>& fld,
    const UList<vector>& defaultValues
) const
{
    const vectorField* nbrDirs[3];
    const vectorField* ownDirs[3];
    frames(nbrDirs, ownDirs);

    const vectorField D(defaultValues);

    tmp<vectorField> tresult(new vectorField(size(), Zero));
    vectorField& result = tresult.ref();

    for (label a = 0; a < 3; ++a)
    {
        const scalarField f(fld & *nbrDirs[a]);
        const scalarField d
        (
            D.size() ? scalarField(frameSign[a]*(D & *ownDirs[a])) : scalarField()
        );

        const scalarField r(transfer(f, d));
        result += frameSign[a]*r*(*ownDirs[a]);
    }

    return tresult;
}


Foam::tmp<Foam::tensorField> Foam::periodicAMIPolyPatch::interpolate
(
    const Field<tensor>& fld,
    const UList<tensor>& defaultValues
) const
{
    const vectorField* nbrDirs[3];
    const vectorField* ownDirs[3];
    frames(nbrDirs, ownDirs);

    const tensorField D(defaultValues);

    tmp<tensorField> tresult(new tensorField(size(), Zero));
    tensorField& result = tresult.ref();

    for (label a = 0; a < 3; ++a)
    {
        for (label b = 0; b < 3; ++b)
        {
            const scalar s = frameSign[a]*frameSign[b];

            const scalarField f((*nbrDirs[a] & fld) & *nbrDirs[b]);
            const scalarField d
            (
                D.size()
              ? scalarField(s*((*ownDirs[a] & D) & *ownDirs[b]))
              : scalarField()
            );

            const scalarField r(transfer(f, d));
            result += s*r*(*ownDirs[a] * *ownDirs[b]);
        }
    }

    return tresult;
}


Foam::tmp<Foam::symmTensorField> Foam::periodicAMIPolyPatch::interpolate
(
    const Field<symmTensor>& fld,
    const UList<symmTensor>& defaultValues
) const
{
    // Through the full tensor frames, then symmetrised
    tensorField full(fld.size());
    forAll(fld, i)
    {
        full[i] = tensor(fld[i]);
    }
    tensorField fullDefaults(defaultValues.size());
    forAll(defaultValues, i)
    {
        fullDefaults[i] = tensor(defaultValues[i]);
    }

    return symm(interpolate(full, fullDefaults));
}


Foam::tmp<Foam::sphericalTensorField> Foam::periodicAMIPolyPatch::interpolate
(
    const Field<sphericalTensor>& fld,
    const UList<sphericalTensor>& defaultValues
) const
{
    // A spherical tensor is the same in every frame
    typedef multiplyWeightedOp<sphericalTensor, plusEqOp<sphericalTensor>> weightedOp;

    const plusEqOp<sphericalTensor> cop;

    if (owner())
    {
        tmp<sphericalTensorField> tresult
        (
            new sphericalTensorField(AMI().srcAddress().size(), Zero)
        );
        AMI().interpolateToSource
        (
            fld, weightedOp(cop),
            static_cast<List<sphericalTensor>&>(tresult.ref()), defaultValues
        );
        return tresult;
    }

    const periodicAMIInterpolation& ami = neighbPatch().AMI();
    tmp<sphericalTensorField> tresult
    (
        new sphericalTensorField(ami.tgtAddress().size(), Zero)
    );
    ami.interpolateToTarget
    (
        fld, weightedOp(cop),
        static_cast<List<sphericalTensor>&>(tresult.ref()), defaultValues
    );
    return tresult;
}
