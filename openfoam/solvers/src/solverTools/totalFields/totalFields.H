/*---------------------------------------------------------------------------*\
Description
    Total pressure, total temperature and Mach numbers of a compressible gas,
    from ideal-gas relations with the mean heat capacities taken once at
    start:

        gamma = <Cp>/<Cv>,  R = <Cp> - <Cv>,  kappa = gamma/(gamma - 1)
        pTot  = p (1 + (gamma - 1)/2 |U|^2/(gamma R T))^kappa
        TTot  = T (1 + (gamma - 1)/2 |U|^2/(gamma R T))
        Mach  = |U|/sqrt(gamma R T)

    The speed of sound is taken from the temperature: |he|/Cp (or /Cv) is
    the temperature only for constant heat capacities (hConst, eConst); for
    janaf or polynomial models it is not.

SourceFiles
    totalFields.C
\*---------------------------------------------------------------------------*/

#ifndef totalFields_H
#define totalFields_H

#include "volFields.H"
#include "basicThermo.H"

namespace Foam
{

//- The global cell averages of Cp and Cv and the gas constants they give
class meanHeatCapacities
{
public:

    dimensionedScalar Cp;
    dimensionedScalar Cv;
    scalar gamma;
    scalar R;
    scalar kappa;   //!< 0 when Cp = Cv (incompressible equation of state)

    //- Take the averages of the model's current Cp and Cv
    explicit meanHeatCapacities(const basicThermo& thermo);
};


//- p (1 + (gamma_f - 1)/2 (|U|/a)^2)^(gamma_f/(gamma_f - 1)) with the cell
//  fields gamma_f = Cp/Cv and a = sqrt(gamma_f (Cp - Cv) T)
tmp<volScalarField> isentropicTotalPressure
(
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& T,
    const volScalarField& Cp,
    const volScalarField& Cv
);

//- T (1 + (gamma_f - 1)/2 (|U|/a)^2), the cell-field counterpart
tmp<volScalarField> totalTemperatureExpression
(
    const volScalarField& T,
    const volVectorField& U,
    const volScalarField& Cp,
    const volScalarField& Cv
);

//- A dimensionless field of zeros with calculated patches, written
autoPtr<volScalarField> newMachNumberField(const word& name, const fvMesh& mesh);

//- A written copy of field under a new name (values, dimensions, patch types)
autoPtr<volScalarField> newFieldCopy(const word& name, const volScalarField& field);

//- pTot in cells and on every patch face, logged as "Calculating pTot ... DONE"
void updateIsentropicTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& T,
    const meanHeatCapacities& means
);

//- TTot in cells and on every patch face, logged as "Calculating TTot ...DONE"
void updateTotalTemperature
(
    volScalarField& TTot,
    const volScalarField& T,
    const volVectorField& U,
    const meanHeatCapacities& means
);

//- Mach = |U|/a, silent
void updateMachNumber
(
    volScalarField& Mach,
    const volVectorField& U,
    const volScalarField& T,
    const meanHeatCapacities& means
);

//- Warn once with the number of cells whose temperature is not positive
//  (the total fields and Mach numbers are not finite there); returns it
label warnNonPositiveTemperature(const volScalarField& T);

} // End namespace Foam

#endif
