/*---------------------------------------------------------------------------*\
Description
    A transient point started from a steady state: its start flux made
    divergence-free, the face field that carries it, and the time-derivative
    correction of the flux that keeps the old flux in full.

    A steady point's flux differs from the flux of its interpolated velocity
    by the pressure-weighted interpolation of the steady solver, whose
    relaxed diagonal makes that difference large against a transient step's.
    Whatever part of it a time step leaves out, the pressure mends in that
    step, with a gradient that grows as 1/deltaT. So the start flux is made
    divergence-free, the face field carries it, and the correction keeps the
    old flux in full in the first step (v1912's ddtCorr scales it down where
    it is large against the flux and drops it on cyclicAMI patches). After
    that, each step keeps the share exp(-t/tau) of that correction and takes
    the rest from v1912's ddtCorr, t the time from the point's start to the
    step's, tau the time the fastest rotating frame takes to turn by two
    degrees: the steady point's difference fades over a few degrees whatever
    the step, and from then on the step is v1912's (oldFluxShare). The
    point's start time is kept in uniform/steadyStateStart, so that a restart
    takes the same shares. On a sliding interface the start flux and the flux
    the pressure corrector starts from are made conservative, the two sides
    carrying opposite fluxes: in a closed domain in every step, as its
    pressure has a solution only then; in an open one from the second step
    on. The first step's old flux is already conservative, as the start made
    it; an imbalance taken out of it at the turned interface's weights
    shifts the pressure of the whole inflow (rebalancesInterfaces).
\*---------------------------------------------------------------------------*/

#ifndef startFlux_H
#define startFlux_H

#include "fvCFD.H"
#include "MRFZoneList.H"
#include "cyclicAMIFvPatch.H"
#include "fixedFluxExtrapolatedPressureFvPatchScalarField.H"
#include "movingWallVelocityFvPatchVectorField.H"

namespace Foam
{

//- Whether the start time holds the named field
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


//- Make a flux conservative across every sliding interface (cyclicAMI and
//  its derived patches): the two sides' mean flux densities over the parts
//  that overlap the other side (by the AMI weights) are made opposite, so
//  that their fluxes cancel. The imbalance is taken from both sides in
//  proportion to the overlapping areas, and each face keeps the form of its
//  flux (an interpolation from the other side would smooth it, and the
//  pressure would mend the difference in one step). Returns the largest
//  change of a face flux.
inline scalar makeConservativeOnCyclicAMI(surfaceScalarField& phi)
{
    const fvMesh& mesh = phi.mesh();
    surfaceScalarField::Boundary& phibf = phi.boundaryFieldRef();
    scalar change = 0;

    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& pp = mesh.boundary()[patchi];
        if (!isA<cyclicAMIFvPatch>(pp))
        {
            continue;
        }
        const cyclicAMIFvPatch& ami = refCast<const cyclicAMIFvPatch>(pp);
        if (!ami.owner())
        {
            continue;
        }
        const cyclicAMIFvPatch& nbr = ami.neighbPatch();
        const label nbri = ami.neighbPatchID();

        // The overlapping area of each face, and the imbalance of each side
        const scalarField d(phibf[patchi]/pp.magSf());
        const scalarField dNbr(phibf[nbri]/nbr.magSf());
        const scalarField zero(d.size(), 0.0);
        const scalarField zeroNbr(dNbr.size(), 0.0);
        const scalarField overlap
        (
            pp.magSf()*ami.interpolate(scalarField(dNbr.size(), 1.0), zero)
        );
        const scalarField overlapNbr
        (
            nbr.magSf()*nbr.interpolate(scalarField(d.size(), 1.0), zeroNbr)
        );
        const scalar area = gSum(overlap);
        const scalar areaNbr = gSum(overlapNbr);
        if (area <= VSMALL || areaNbr <= VSMALL)
        {
            continue;
        }
        // The mean imbalance per overlapping area, zero where the two sides'
        // mean flux densities are opposite: their fluxes then cancel across a
        // whole interface and in proportion across periodic sectors of
        // different extents
        const scalar imbalance =
            0.5*(gSum(overlap*d)/area + gSum(overlapNbr*dNbr)/areaNbr);
        const scalarField dPhi(imbalance*overlap);
        const scalarField dPhiNbr(imbalance*overlapNbr);
        phibf[patchi] -= dPhi;
        phibf[nbri] -= dPhiNbr;
        change = max(change, max(gMax(mag(dPhi)), gMax(mag(dPhiNbr))));
    }

    return change;
}


//- Make a start flux (volumetric, or a mass flux) divergence-free: the flux
//  made conservative across the sliding interfaces, then less the flux of a
//  correction potential over deltaT, fixed where p is fixed, solved with p's
//  final solver settings. In a closed domain the potential can only take out
//  a divergence whose sum is zero: where the walls' fluxes do not sum to zero
//  the step says so and leaves the flux as it was (a projection would gather
//  the whole imbalance in the reference cell).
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
    surfaceScalarField conservative("phiConservative", phi);
    makeConservativeOnCyclicAMI(conservative);

    if (pcorr.needReference())
    {
        scalar net = 0;
        scalar total = sum(mag(conservative.primitiveField()));
        forAll(conservative.boundaryField(), patchi)
        {
            const fvsPatchScalarField& phip = conservative.boundaryField()[patchi];
            if (!phip.coupled())
            {
                net += sum(phip);
                total += sum(mag(phip));
            }
        }
        reduce(net, sumOp<scalar>());
        reduce(total, sumOp<scalar>());

        if (mag(net) > 1e-8*total)
        {
            Info<< "Start flux left as it is: the walls of the closed domain have a net flux of "
                << net << " (max |div(phi)| " << divPhi0 << ")" << nl << endl;
            return;
        }
    }
    phi = conservative;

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


//- Set the face field of a cell field (U, or rho*U) to carry the flux phi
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


//- Whether the time derivative of the named term is discretised by Euler
inline bool eulerDdt(const fvMesh& mesh, const word& term)
{
    const ITstream& scheme = mesh.ddtScheme(term);
    return
        !scheme.empty()
     && scheme[0].isWord()
     && scheme[0].wordToken() == "Euler";
}


//- The time-derivative correction of a flux under an Euler scheme, weighed
//  by the face coefficient weight: the old absolute flux less the flux of the
//  old field (U, or rho*U), over deltaT, in full on every face. On a boundary
//  the old field is the one HbyA takes there (the cells' next to a patch that
//  U may be assigned on, such as an outlet with backflow); coupled patches
//  keep the interpolation; where U is fixed the correction is zero, as
//  v1912's.
inline tmp<surfaceScalarField> ddtFluxCorrectionOf
(
    const surfaceScalarField& weight,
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

//- The weighed correction of the volumetric flux
inline tmp<surfaceScalarField> ddtFluxCorrection
(
    const surfaceScalarField& weight,
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    volVectorField U0("U0", U.oldTime());
    return ddtFluxCorrectionOf(weight, U0, U, phiAbs0, p);
}

//- The weighed correction of the mass flux: the old absolute mass flux less
//  the flux of the old rho*U
inline tmp<surfaceScalarField> ddtFluxCorrection
(
    const surfaceScalarField& weight,
    const volScalarField& rho,
    const volVectorField& U,
    const surfaceScalarField& phiAbs0,
    const volScalarField& p
)
{
    volVectorField rhoU0("rhoU0", rho.oldTime()*U.oldTime());
    return ddtFluxCorrectionOf(weight, rhoU0, U, phiAbs0, p);
}

//- The weighed correction of the absolute mass flux phi on a static mesh:
//  under Euler the old flux kept in full, under any other scheme v1912's
//  ddtCorr
inline tmp<surfaceScalarField> staticMassFluxDdtCorrection
(
    const surfaceScalarField& weight,
    const volScalarField& rho,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& p
)
{
    if (!eulerDdt(U.mesh(), "ddt(" + rho.name() + ',' + U.name() + ')'))
    {
        return weight*fvc::ddtCorr(rho, U, phi);
    }
    return ddtFluxCorrection(weight, rho, U, phi.oldTime(), p);
}


//- The largest rotation speed (omega, in rad/s) in a dictionary and its
//  sub-dictionaries, zero if there is none
inline scalar largestRotationSpeed(const dictionary& dict)
{
    scalar omega = 0;
    forAllConstIters(dict, iter)
    {
        const entry& e = *iter;
        if (e.isDict())
        {
            omega = max(omega, largestRotationSpeed(e.dict()));
        }
        else if (e.keyword() == "omega")
        {
            const ITstream& is = e.stream();
            if (is.size() == 1 && is[0].isNumber())
            {
                omega = max(omega, mag(is[0].number()));
            }
        }
    }
    return omega;
}

//- The largest rotation speed of the mesh motion and the MRF zones (the
//  constant omega of dynamicMeshDict and MRFProperties), zero if nothing
//  rotates
inline scalar largestRotationSpeed(const fvMesh& mesh)
{
    scalar omega = 0;
    const wordList names({"dynamicMeshDict", "MRFProperties"});
    for (const word& name : names)
    {
        IOobject io
        (
            name,
            mesh.time().constant(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        );
        if (io.typeHeaderOk<IOdictionary>(true))
        {
            omega = max(omega, largestRotationSpeed(IOdictionary(io)));
        }
    }
    return omega;
}


//- A transient point's start from a steady state, as the case writer marks it
//  (startFromSteadyState in PIMPLE), read once at the start of the run.
class steadyStateStart
{
    //- The key is set: the correction keeps the old flux (in full, or the
    //  share oldFluxShare) in every step of the point, also after a restart
    const bool keepOldFlux_;

    //- The key is set and the start time holds the steady point's fields, not
    //  a restart's (which hold the face field)
    const bool fromSteadyFields_;

    //- Whether the start time holds the flux
    const bool fluxRead_;

    //- The time the fastest rotating frame takes to turn by two degrees, over
    //  which the steady point's flux difference fades; zero if nothing
    //  rotates (the correction then keeps the old flux in full in every step)
    const scalar fadeTime_;

    //- The point's start time, written with each time (uniform/), read back
    //  on a restart: absent on a restart of a case that has none
    IOdictionary startTime_;

    //- Whether this is the first step from the steady point's fields
    bool firstStepFromSteadyFields(const fvMesh& mesh) const
    {
        const Time& runTime = mesh.time();
        return
            fromSteadyFields_
         && runTime.timeIndex() == runTime.startTimeIndex() + 1;
    }

    //- The fade time of the rotation speed omega, zero if nothing rotates
    static scalar fadeTime(const scalar omega)
    {
        return omega > 0 ? degToRad(2.0)/omega : 0;
    }

public:

    //- Read the key from the PIMPLE dictionary; faceField names the face
    //  field (Uf, rhoUf) that a restart reads back
    steadyStateStart
    (
        const dictionary& pimpleDict,
        const fvMesh& mesh,
        const word& faceField
    )
    :
        keepOldFlux_
        (
            pimpleDict.lookupOrDefault<Switch>("startFromSteadyState", false)
        ),
        fromSteadyFields_
        (
            keepOldFlux_ && !startFieldPresent<surfaceVectorField>(mesh, faceField)
        ),
        fluxRead_(startFieldPresent<surfaceScalarField>(mesh, "phi")),
        fadeTime_(keepOldFlux_ ? fadeTime(largestRotationSpeed(mesh)) : 0),
        startTime_
        (
            IOobject
            (
                "steadyStateStart",
                mesh.time().timeName(),
                "uniform",
                mesh.time(),
                keepOldFlux_ && !fromSteadyFields_
              ? IOobject::READ_IF_PRESENT
              : IOobject::NO_READ,
                keepOldFlux_ ? IOobject::AUTO_WRITE : IOobject::NO_WRITE
            )
        )
    {
        if (fromSteadyFields_)
        {
            startTime_.set("startTime", mesh.time().startTime().value());
        }
    }

    //- Whether the correction of the named time derivative keeps the old flux
    //  (in full, or the share oldFluxShare): the key is set and the scheme is
    //  Euler
    bool keepsOldFlux(const fvMesh& mesh, const word& ddtTerm) const
    {
        return keepOldFlux_ && eulerDdt(mesh, ddtTerm);
    }

    //- The share of the correction that keeps the old flux in full in this
    //  step: exp(-t/fadeTime), t the time from the point's start to the
    //  step's (one in the first step), zero once it is below SMALL (the step
    //  then builds v1912's correction alone); one in every step where nothing
    //  rotates; zero on a restart that does not know the point's start
    scalar oldFluxShare(const fvMesh& mesh) const
    {
        if (fadeTime_ <= 0)
        {
            return 1;
        }
        if (!startTime_.found("startTime"))
        {
            return 0;
        }
        const Time& runTime = mesh.time();
        const scalar t =
            runTime.value() - runTime.deltaTValue()
          - startTime_.get<scalar>("startTime");
        const scalar share = Foam::exp(-max(t, scalar(0))/fadeTime_);
        return share < SMALL ? 0 : share;
    }

    //- The time-derivative correction of the flux in this step: the share
    //  oldFluxShare of the correction that keeps the old flux in full (kept),
    //  the rest v1912's ddtCorr (v1912); each built only where it counts
    template<class Kept, class V1912>
    tmp<surfaceScalarField> ddtCorrection
    (
        const fvMesh& mesh,
        const word& ddtTerm,
        const Kept& kept,
        const V1912& v1912
    ) const
    {
        const scalar share =
            keepsOldFlux(mesh, ddtTerm) ? oldFluxShare(mesh) : 0;
        if (share <= 0)
        {
            return v1912();
        }
        if (share >= 1)
        {
            return kept();
        }
        return tmp<surfaceScalarField>
        (
            new surfaceScalarField("ddtCorr", share*kept() + (1 - share)*v1912())
        );
    }

    //- Whether the flux the pressure corrector starts from is made
    //  conservative across the sliding interfaces: the key is set, the
    //  time derivative term (ddtTerm) is Euler, and the domain is closed (p
    //  needs a reference) or this is not the first step from the steady
    //  point's fields
    bool rebalancesInterfaces
    (
        const fvMesh& mesh,
        const word& ddtTerm,
        const volScalarField& p
    ) const
    {
        return
            keepsOldFlux(mesh, ddtTerm)
         && (p.needReference() || !firstStepFromSteadyFields(mesh));
    }

    //- Start from the steady point's fields: the flux (read, or built from
    //  the velocity and so absolute) made relative to the MRF zones, as the
    //  steady solver and the pressure corrector keep it, and divergence-free;
    //  the face field (of cellField, U or rho*U) set to carry its absolute
    //  form. rhof is the face density of a mass flux, MRF null where the
    //  solver keeps no MRF-relative flux.
    void makeStartFlux
    (
        surfaceScalarField& phi,
        surfaceVectorField& faceField,
        const volVectorField& cellField,
        const volScalarField& p,
        const label pRefCell,
        const MRFZoneList* MRF = nullptr,
        const surfaceScalarField* rhof = nullptr
    ) const
    {
        if (!fromSteadyFields_)
        {
            return;
        }
        if (MRF && !fluxRead_)
        {
            rhof ? MRF->makeRelative(*rhof, phi) : MRF->makeRelative(phi);
        }
        makeStartFluxDivergenceFree(phi, p, pRefCell);

        surfaceScalarField phiAbs("phiAbs", phi);
        if (MRF)
        {
            rhof ? MRF->makeAbsolute(*rhof, phiAbs) : MRF->makeAbsolute(phiAbs);
        }
        setFaceField(faceField, cellField, phiAbs);
    }

    //- In the first step from the steady point's fields on a moving mesh, the
    //  old face field (of the velocity, or the momentum) takes the mesh flux
    //  (the swept volumes, times the wall density rho0 for a mass flux) on the
    //  walls that move with the mesh, and is made divergence-free again. The
    //  steady wall velocity at the face centres gives a flux that differs from
    //  the swept volumes wherever a face is warped; left as it is, the step
    //  mends the difference at once, with a pressure that grows as 1/deltaT.
    //  cellField0 is the old cell field.
    void correctOldFaceFieldOnMovingWalls
    (
        surfaceVectorField& faceField,
        const volVectorField& cellField0,
        const volVectorField& U,
        const volScalarField& p,
        const label pRefCell,
        const volScalarField* rho0 = nullptr
    ) const
    {
        const fvMesh& mesh = U.mesh();
        if (!mesh.moving() || !firstStepFromSteadyFields(mesh))
        {
            return;
        }

        // The old time stored now (made first if there is none), or the next
        // access would store the current field over it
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

    //- The old absolute flux the correction keeps: on a moving mesh the flux
    //  of the old face field, else the old flux, made absolute in the MRF
    //  zones (MRF null where the solver keeps no MRF-relative flux; rho0 the
    //  old density of a mass flux)
    static tmp<surfaceScalarField> oldAbsoluteFlux
    (
        const surfaceVectorField& faceField,
        const surfaceScalarField& phi,
        const MRFZoneList* MRF = nullptr,
        const volScalarField* rho0 = nullptr
    )
    {
        const fvMesh& mesh = phi.mesh();
        if (mesh.dynamic())
        {
            return tmp<surfaceScalarField>
            (
                new surfaceScalarField("phiAbs0", mesh.Sf() & faceField.oldTime())
            );
        }
        tmp<surfaceScalarField> tphi0(new surfaceScalarField("phiAbs0", phi.oldTime()));
        if (MRF)
        {
            rho0
          ? MRF->makeAbsolute(fvc::interpolate(*rho0)(), tphi0.ref())
          : MRF->makeAbsolute(tphi0.ref());
        }
        return tphi0;
    }
};

} // End namespace Foam

#endif
