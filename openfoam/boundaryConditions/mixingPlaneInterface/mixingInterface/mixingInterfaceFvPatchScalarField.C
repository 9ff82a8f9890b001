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
        scalar Ss = 0;
        const scalar As = bandArea(sampleFaces_[k], sampleWeights_[k], aS, S, Ss);
        if (As == 0)
        {
            continue;
        }

        const labelList& oFaces = ownFaces_[k];
        const scalarList& oW = ownWeights_[k];
        scalar So = 0;
        const scalar Ao = bandArea(oFaces, oW, aO, P, So);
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
