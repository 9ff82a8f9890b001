#include "mixingInterfaceFvPatchField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"

#define MIXING_SCALAR_SOURCE "mixingInterface/mixingInterfaceFvPatchScalarField"

namespace Foam
{
    // Built before the conditions below register
    const Enum<tMXPMode> tMXPModeNames
    ({
        { tMXPMode::unknown, "unknown" },
        { tMXPMode::inlet, "inlet" },
        { tMXPMode::outlet, "outlet" },
    });

    makeTemplatePatchTypeField(scalar, mixingInterface);
}


template<>
void Foam::mixingInterfaceFvPatchField<Foam::scalar>::updateCoeffs()
{
    if (updated())
    {
        return;
    }
    const char* fn = "mixingInterfaceFvPatchField<scalar>::updateCoeffs()";

    const mixingInterfacePolyPatch& own =
        refCast<const mixingInterfacePolyPatch>(patch().patch());
    const fvPatch& sample = samplePatch(own, fn, MIXING_SCALAR_SOURCE);
    const fvMesh& sampleMesh = sample.boundaryMesh().mesh();
    const word& fieldName = internalField().name();

    const scalarField& S =
        sampleMesh.lookupObject<volScalarField>(fieldName).boundaryField()[sample.index()];
    const scalarField P(patchInternalField());

    buildBands(own, sample);

    const scalarField& aS = sample.magSf();
    const scalarField& aO = patch().magSf();
    scalarField result(size(), Zero);

    forAll(ownFaces_, k)
    {
        const labelList& sFaces = sampleFaces_[k];
        const scalarList& sW = sampleWeights_[k];
        scalar As = 0;
        scalar Ss = 0;
        forAll(sFaces, j)
        {
            const scalar aw = aS[sFaces[j]]*sW[j];
            As += aw;
            Ss += aw*S[sFaces[j]];
        }
        reduce(As, sumOp<scalar>());
        reduce(Ss, sumOp<scalar>());
        if (As == 0)
        {
            continue;
        }

        const labelList& oFaces = ownFaces_[k];
        const scalarList& oW = ownWeights_[k];
        scalar Ao = 0;
        scalar So = 0;
        forAll(oFaces, j)
        {
            const scalar aw = aO[oFaces[j]]*oW[j];
            Ao += aw;
            So += aw*P[oFaces[j]];
        }
        reduce(Ao, sumOp<scalar>());
        reduce(So, sumOp<scalar>());
        if (Ao == 0)
        {
            continue;
        }

        const scalar sampleMean = Ss/As;
        const scalar ownMean = So/Ao;
        forAll(oFaces, j)
        {
            const label f = oFaces[j];
            result[f] += (meanValue_ ? P[f] + sampleMean - ownMean : sampleMean)*oW[j];
        }
    }

    const bool pressure = fieldName == "p";
    if (mode_ == tMXPMode::inlet && pressure)
    {
        result = P;
    }
    else if (mode_ == tMXPMode::outlet)
    {
        if (pressure)
        {
            result = 0.5*(result + P);
        }
        else
        {
            result = P;
        }
    }

    operator==(result);
    report();
    fixedValueFvPatchField<scalar>::updateCoeffs();
}
