#include "externalHeatedWallHeatFluxTemperatureFvPatchScalarField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"

const Foam::Enum
<
    Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::operationMode
>
Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::operationModeNames
({
    { operationMode::fixedHeatFlux, "fixed_heat_flux" },
    { operationMode::fixedHeatTransferCoeff, "fixed_heat_transfer_coefficient" },
    { operationMode::unknownMode, "unknown" },
});


Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::
externalHeatedWallHeatFluxTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    mixedFvPatchScalarField(p, iF),
    // v1912 knows no method "undefined": a valid method, names that find nothing
    temperatureCoupledBase(patch(), "fluidThermo", "undefined", "undefined-K", "undefined-alpha"),
    mode_(unknownMode),
    q_(p.size(), Zero),
    h_(p.size(), Zero),
    Ta_(p.size(), Zero),
    wallThickness_(0),
    wallKappa_(0),
    wallHeatSource_(0)
{
    refValue() = 0;
    refGrad() = 0;
    valueFraction() = 1;
}


Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::
externalHeatedWallHeatFluxTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    mixedFvPatchScalarField(p, iF),
    temperatureCoupledBase(patch(), dict),
    mode_(unknownMode),
    q_(p.size(), Zero),
    h_(p.size(), Zero),
    Ta_(p.size(), Zero),
    wallThickness_(0),
    wallKappa_(0),
    wallHeatSource_(0)
{
    refValue() = 0;
    refGrad() = 0;
    valueFraction() = 1;

    const bool hasQ = dict.found("q");
    const bool hasH = dict.found("h");
    const bool hasTa = dict.found("Ta");

    if (hasQ && !hasH && !hasTa)
    {
        mode_ = fixedHeatFlux;
        q_ = scalarField("q", dict, p.size());
    }
    else if (hasH && hasTa && !hasQ)
    {
        mode_ = fixedHeatTransferCoeff;
        h_ = scalarField("h", dict, p.size());
        Ta_ = scalarField("Ta", dict, p.size());
        if (dict.found("wallThickness"))
        {
            wallThickness_ = dict.get<scalar>("wallThickness");
            wallKappa_ = dict.get<scalar>("wallKappa");
            wallHeatSource_ = dict.get<scalar>("wallHeatSource");
        }
    }
    else
    {
        FatalErrorInFunction
            << "\n patch type '" << p.type()
            << "' either q or h and Ta were not found '"
            << "\n for patch " << p.name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }

    fvPatchScalarField::operator=(scalarField("value", dict, p.size()));

    if (dict.found("refValue"))
    {
        refValue() = scalarField("refValue", dict, p.size());
        refGrad() = scalarField("refGradient", dict, p.size());
        valueFraction() = scalarField("valueFraction", dict, p.size());
    }
    else
    {
        refValue() = *this;
        refGrad() = 0;
        valueFraction() = 1;
    }
}


Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::
externalHeatedWallHeatFluxTemperatureFvPatchScalarField
(
    const externalHeatedWallHeatFluxTemperatureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    mixedFvPatchScalarField(ptf, p, iF, mapper),
    temperatureCoupledBase(patch(), ptf),
    mode_(ptf.mode_),
    q_(ptf.q_, mapper),
    h_(ptf.h_, mapper),
    Ta_(ptf.Ta_, mapper),
    wallThickness_(ptf.wallThickness_),
    wallKappa_(ptf.wallKappa_),
    wallHeatSource_(ptf.wallHeatSource_)
{}


Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::
externalHeatedWallHeatFluxTemperatureFvPatchScalarField
(
    const externalHeatedWallHeatFluxTemperatureFvPatchScalarField& ptf
)
:
    mixedFvPatchScalarField(ptf),
    temperatureCoupledBase(ptf),
    mode_(ptf.mode_),
    q_(ptf.q_),
    h_(ptf.h_),
    Ta_(ptf.Ta_),
    wallThickness_(ptf.wallThickness_),
    wallKappa_(ptf.wallKappa_),
    wallHeatSource_(ptf.wallHeatSource_)
{}


Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::
externalHeatedWallHeatFluxTemperatureFvPatchScalarField
(
    const externalHeatedWallHeatFluxTemperatureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    mixedFvPatchScalarField(ptf, iF),
    temperatureCoupledBase(patch(), ptf),
    mode_(ptf.mode_),
    q_(ptf.q_),
    h_(ptf.h_),
    Ta_(ptf.Ta_),
    wallThickness_(ptf.wallThickness_),
    wallKappa_(ptf.wallKappa_),
    wallHeatSource_(ptf.wallHeatSource_)
{}


void Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::autoMap
(
    const fvPatchFieldMapper& m
)
{
    mixedFvPatchScalarField::autoMap(m);
    q_.autoMap(m);
    h_.autoMap(m);
    Ta_.autoMap(m);
}


void Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::rmap
(
    const fvPatchScalarField& ptf,
    const labelList& addr
)
{
    mixedFvPatchScalarField::rmap(ptf, addr);

    const externalHeatedWallHeatFluxTemperatureFvPatchScalarField& tiptf =
        refCast<const externalHeatedWallHeatFluxTemperatureFvPatchScalarField>(ptf);

    q_.rmap(tiptf.q_, addr);
    h_.rmap(tiptf.h_, addr);
    Ta_.rmap(tiptf.Ta_, addr);
}


void Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    const scalarField Tp(*this);
    scalarField hp(patch().size(), Zero);

    switch (mode_)
    {
        case fixedHeatFlux:
        {
            refGrad() = q_/kappa(Tp);
            refValue() = 0;
            valueFraction() = 0;
            break;
        }
        case fixedHeatTransferCoeff:
        {
            if (wallKappa_ != 0)
            {
                hp = 1.0/(1.0/h_ + wallThickness_/wallKappa_);
            }
            else
            {
                hp = h_;
            }

            const scalarField kappaDelta(kappa(Tp)*patch().deltaCoeffs());

            refGrad() = 0;
            refValue() = Ta_;

            scalarField& f = valueFraction();
            forAll(f, facei)
            {
                // Neither film nor conduction: a zero gradient, not 0/0
                const scalar sum = hp[facei] + kappaDelta[facei];
                f[facei] = (sum == 0) ? 0 : hp[facei]/sum;
            }

            if (wallKappa_ != 0)
            {
                refValue() =
                    Ta_
                  + ((1.0/h_ + 0.5*wallThickness_/wallKappa_)*wallHeatSource_)
                   *wallThickness_;
            }
            break;
        }
        default:
        {
            FatalErrorInFunction
                << "Illegal heat flux mode " << operationModeNames[mode_]
                << exit(FatalError);
        }
    }

    mixedFvPatchScalarField::updateCoeffs();

    if (debug)
    {
        const scalar Q = gSum(kappa(Tp)*patch().magSf()*snGrad());

        Info<< patch().boundaryMesh().mesh().name() << ':'
            << patch().name() << ':'
            << internalField().name() << " :"
            << " heat transfer rate:" << Q
            << " walltemperature "
            << " min:" << gMin(*this)
            << " max:" << gMax(*this)
            << " avg:" << gAverage(*this)
            << endl;
    }
}


void Foam::externalHeatedWallHeatFluxTemperatureFvPatchScalarField::write
(
    Ostream& os
) const
{
    mixedFvPatchScalarField::write(os);
    temperatureCoupledBase::write(os);

    switch (mode_)
    {
        case fixedHeatFlux:
        {
            q_.writeEntry("q", os);
            break;
        }
        case fixedHeatTransferCoeff:
        {
            h_.writeEntry("h", os);
            Ta_.writeEntry("Ta", os);
            os.writeEntry("wallThickness", wallThickness_);
            os.writeEntry("wallKappa", wallKappa_);
            os.writeEntry("wallHeatSource", wallHeatSource_);
            break;
        }
        default:
        {
            FatalErrorInFunction
                << "Illegal heat flux mode " << operationModeNames[mode_]
                << abort(FatalError);
        }
    }
}


namespace Foam
{
    makePatchTypeField
    (
        fvPatchScalarField,
        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
    );
}
