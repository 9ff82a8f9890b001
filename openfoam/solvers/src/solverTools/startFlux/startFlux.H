/*---------------------------------------------------------------------------*\
Description
    A transient point started from a steady state: its start flux made
    divergence-free, and the time-derivative correction of the flux applied in
    full.

    A steady point's velocity, interpolated to the faces, is not divergence-free
    (its own flux differs from it by the pressure-weighted interpolation, and
    keeps the residual of its last pressure solution). Whatever part of that
    difference the first time step leaves out, the pressure mends in that step,
    with a gradient that grows as 1/deltaT: hundreds of times the steady
    pressure and torque in the first steps of 1e-6 s. So the start flux is made
    divergence-free, the face velocity carries it, and the correction keeps the
    old flux in full (v1912's ddtCorr scales it down where it is large against
    the flux and drops it on cyclicAMI patches).
\*---------------------------------------------------------------------------*/

#ifndef startFlux_H
#define startFlux_H

#include "fvCFD.H"
#include "fixedFluxExtrapolatedPressureFvPatchScalarField.H"
#include "movingWallVelocityFvPatchVectorField.H"

namespace Foam
{

//- Whether the start time holds the named field (a restart of a transient run)
template<class FieldType>
inline bool startFieldPresent(const fvMesh& mesh, const word& name)
{
    return IOobject
    (
        name,
        mesh.time().timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    ).typeHeaderOk<FieldType>(true);
}


//- Make the start flux (volumetric, or the mass flux of a steady state)
//  divergence-free: a correction potential over deltaT, fixed where p is fixed,
//  solved with p's final solver settings.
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


//- The face field of a cell field (U, or rho*U) that carries the flux phi
//  (volumetric, or the mass flux): the interpolation with its normal component
//  replaced by the flux's
inline void setFaceField
(
    surfaceVectorField& faceField,
    const volVectorField& cellField,
    const surfaceScalarField& phi
)
{
    const fvMesh& mesh = cellField.mesh();
    faceField = fvc::interpolate(cellField);
    const surfaceVectorField n(mesh.Sf()/mesh.magSf());
    faceField += n*(phi/mesh.magSf() - (n & faceField));
}


//- The first step of a moving mesh from a steady state: the walls that move with the mesh carry
//  the step's mesh flux (their swept volumes), which differs from the start's flux of the steady
//  wall velocity (the velocity at the face centre) wherever a face is warped. The old flux the
//  step keeps takes the mesh flux on those walls (times the wall density for a mass flux) and is
//  made divergence-free again, and the old face field carries it; left as it was, the step mends
//  the difference at once, with a pressure that grows as 1/deltaT (at 6e-8 s a fan's inlet
//  pressure rose by 277 Pa in its first step). faceField is the face velocity (or momentum), whose
//  old time is mended; cellField0 the old cell field.
inline void startFluxOnMovingWalls
(
    surfaceVectorField& faceField,
    const volVectorField& cellField0,
    const volVectorField& U,
    const volScalarField& p,
    const label pRefCell,
    const volScalarField* rho0 = nullptr
)
{
    const fvMesh& mesh = U.mesh();
    if (!mesh.moving())
    {
        return;
    }

    // The old time stored now (made first if there is none), or the next access would store the
    // current field over it
    faceField.oldTime();
    faceField.storeOldTimes();
    surfaceVectorField& faceField0 = faceField.oldTime();

    surfaceScalarField phi0("phi0", mesh.Sf() & faceField0);
    surfaceScalarField::Boundary& phi0bf = phi0.boundaryFieldRef();
    scalar change = 0;
    forAll(phi0bf, patchi)
    {
        if (isA<movingWallVelocityFvPatchVectorField>(U.boundaryField()[patchi]))
        {
            scalarField meshFlux(mesh.phi().boundaryField()[patchi]);
            if (rho0)
            {
                meshFlux *= rho0->boundaryField()[patchi];
            }
            change = max(change, max(mag(meshFlux - phi0bf[patchi])));
            phi0bf[patchi] = meshFlux;
        }
    }
    reduce(change, maxOp<scalar>());
    if (change == 0)
    {
        return;
    }

    Info<< "Start flux on the moving walls: their mesh flux (max change " << change << ")"
        << endl;
    makeStartFluxDivergenceFree(phi0, p, pRefCell);
    setFaceField(faceField0, cellField0, phi0);
}


//- Whether the time derivative of the named term is discretised by Euler
inline bool eulerDdt(const fvMesh& mesh, const word& term)
{
    const ITstream& scheme = mesh.ddtScheme(term);
    return
        !scheme.empty()
     && scheme[0].isWord()
     && scheme[0].wordToken() == "Euler";
}


//- The time-derivative correction of a flux under an Euler scheme: the old
//  absolute flux less the flux of the old field (U, or rho*U), over deltaT, in
//  full on every face. On a boundary the old field is the one HbyA takes there
//  (the cells' next to a patch that U may be assigned on, such as an outlet
//  with backflow); coupled patches keep the interpolation; where U is fixed
//  the correction is zero, as v1912's.
inline tmp<surfaceScalarField> ddtFluxCorrectionOf
(
    volVectorField& old,
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    const fvMesh& mesh = U.mesh();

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
            (phiAbs0 - fvc::flux(old))/mesh.time().deltaT()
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

//- The correction of the volumetric flux
inline tmp<surfaceScalarField> ddtFluxCorrection
(
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    volVectorField U0("U0", U.oldTime());
    return ddtFluxCorrectionOf(U0, U, phiAbs0, p);
}

//- The correction of the mass flux: the old absolute mass flux less the flux
//  of the old rho*U
inline tmp<surfaceScalarField> ddtFluxCorrection
(
    const volScalarField& rho,
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    volVectorField rhoU0("rhoU0", rho.oldTime()*U.oldTime());
    return ddtFluxCorrectionOf(rhoU0, U, phiAbs0, p);
}

} // End namespace Foam

#endif
