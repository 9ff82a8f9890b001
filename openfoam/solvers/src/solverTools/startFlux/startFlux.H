/*---------------------------------------------------------------------------*\
Description
    heatTransientSolver's start from its steady point (startFromSteadyState in
    PIMPLE): the steady flux made divergence-free, and the time-derivative
    correction of the flux that keeps the old flux in full in every step
    (v1912's scales it down where it is large against the flux: in the first
    steps of 1e-6 s that drives p_rgh onto its bounds). The point's start is
    kept in uniform/steadyStateStart, so that a restart keeps the old flux and
    does not start the point again. The other transient solvers start and
    step as v1912's.
\*---------------------------------------------------------------------------*/

#ifndef startFlux_H
#define startFlux_H

#include "fvCFD.H"
#include "fixedFluxExtrapolatedPressureFvPatchScalarField.H"

namespace Foam
{

//- Make a start flux divergence-free: less the flux of a correction potential
//  over deltaT, fixed where p is fixed, solved with p's final solver settings
inline void makeStartFluxDivergenceFree
(
    surfaceScalarField& phi,
    const volScalarField& p,
    const label pRefCell
)
{
    const fvMesh& mesh = phi.mesh();

    wordList pcorrTypes
    (
        p.boundaryField().size(),
        zeroGradientFvPatchScalarField::typeName
    );
    forAll(p.boundaryField(), patchi)
    {
        if (p.boundaryField()[patchi].fixesValue())
        {
            pcorrTypes[patchi] = fixedValueFvPatchScalarField::typeName;
        }
    }

    volScalarField pcorr
    (
        IOobject("pcorr", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar(phi.dimensions()/(dimLength*dimTime), Zero),
        pcorrTypes
    );
    mesh.setFluxRequired(pcorr.name());

    const scalar divPhi0 = gMax(mag(fvc::div(phi))().primitiveField());
    fvScalarMatrix pcorrEqn
    (
        fvm::laplacian(mesh.time().deltaT(), pcorr) == fvc::div(phi)
    );
    if (pcorr.needReference())
    {
        pcorrEqn.setReference(pRefCell, 0);
    }
    pcorrEqn.solve(mesh.solver(p.name() + "Final"));
    phi -= pcorrEqn.flux();

    Info<< "Start flux made divergence-free: max |div(phi)| " << divPhi0
        << " -> " << gMax(mag(fvc::div(phi))().primitiveField()) << nl << endl;
}


//- The time-derivative correction of the mass flux under an Euler scheme,
//  weighed by the face coefficient weight: the old absolute mass flux less the
//  flux of the old rho*U, over deltaT, in full on every face. On a boundary the
//  old field is the one HbyA takes there (the cells' next to a patch that U
//  may be assigned on, such as an outlet with backflow); where U is fixed the
//  correction is zero, as v1912's.
inline tmp<surfaceScalarField> ddtFluxCorrection
(
    const surfaceScalarField& weight,
    const volScalarField& rho,
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    const fvMesh& mesh = U.mesh();

    volVectorField old("rhoU0", rho.oldTime()*U.oldTime());
    volVectorField::Boundary& oldbf = old.boundaryFieldRef();
    forAll(oldbf, patchi)
    {
        if
        (
            !oldbf[patchi].coupled()
         && U.boundaryField()[patchi].assignable()
         && !isA<fixedFluxExtrapolatedPressureFvPatchScalarField>
            (
                p.boundaryField()[patchi]
            )
        )
        {
            oldbf[patchi] = oldbf[patchi].patchInternalField();
        }
    }

    tmp<surfaceScalarField> tcorr
    (
        new surfaceScalarField
        (
            "ddtFluxCorrection",
            weight*(phiAbs0 - fvc::flux(old))/mesh.time().deltaT()
        )
    );
    surfaceScalarField::Boundary& corrbf = tcorr.ref().boundaryFieldRef();
    forAll(corrbf, patchi)
    {
        if
        (
            U.boundaryField()[patchi].fixesValue()
         && !U.boundaryField()[patchi].assignable()
        )
        {
            corrbf[patchi] = 0.0;
        }
    }
    return tcorr;
}


//- A transient point's start from a steady state, read once at the start
class steadyStateStart
{
    //- The key is set
    const bool key_;

    //- The key is set and the start time holds the steady point's fields, not
    //  a restart's (which holds the marker)
    const bool fromSteadyFields_;

    //- With the key, the point's start time, written with each time
    mutable IOdictionary marker_;

public:

    //- Read the key from the PIMPLE dictionary
    steadyStateStart(const dictionary& pimpleDict, const fvMesh& mesh)
    :
        key_(pimpleDict.lookupOrDefault<Switch>("startFromSteadyState", false)),
        fromSteadyFields_
        (
            key_
         && !IOobject
            (
                "steadyStateStart",
                mesh.time().timeName(),
                "uniform",
                mesh.time(),
                IOobject::MUST_READ,
                IOobject::NO_WRITE,
                false
            ).typeHeaderOk<IOdictionary>(true)
        ),
        marker_
        (
            IOobject
            (
                "steadyStateStart",
                mesh.time().timeName(),
                "uniform",
                mesh.time(),
                key_ ? IOobject::READ_IF_PRESENT : IOobject::NO_READ,
                key_ ? IOobject::AUTO_WRITE : IOobject::NO_WRITE
            )
        )
    {
        if (fromSteadyFields_)
        {
            marker_.set("startTime", mesh.time().startTime().value());
        }
    }

    //- Whether this run starts from the steady point's fields
    bool fromSteadyFields() const
    {
        return fromSteadyFields_;
    }

    //- Whether the correction of the named time derivative keeps the old
    //  flux: the key is set and the scheme is Euler
    bool keepsOldFlux(const fvMesh& mesh, const word& ddtTerm) const
    {
        const ITstream& scheme = mesh.ddtScheme(ddtTerm);
        return
            key_
         && !scheme.empty()
         && scheme[0].isWord()
         && scheme[0].wordToken() == "Euler";
    }

    //- The time-derivative correction of the flux in this step: the one that
    //  keeps the old flux in full (kept) where keep holds and the point's
    //  start is known, else v1912's ddtCorr (v1912)
    template<class Kept, class V1912>
    tmp<surfaceScalarField> keptDdtCorrection
    (
        const bool keep,
        const Kept& kept,
        const V1912& v1912
    ) const
    {
        return keep && marker_.found("startTime") ? kept() : v1912();
    }
};

} // End namespace Foam

#endif
