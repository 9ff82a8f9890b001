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
    divergence-free (conservative across the sliding interfaces first), the
    face field carries it, and the correction keeps the old flux in full in
    the first step (v1912's ddtCorr scales it down where it is large against
    the flux and drops it on cyclicAMI patches). After that, each step keeps
    the share exp(-angle/2 degrees) of that correction and takes the rest
    from v1912's ddtCorr, angle the turn of the fastest rotating part since
    the point's start: the mesh's own turn in the step and the active MRF
    zones' omega, as v1912 moves and reads them. Where nothing rotates the
    old flux is kept in every step. While a share is kept, the flux the
    pressure corrector starts from is made conservative across the sliding
    interfaces (rebalancesInterfaces). A point whose moving walls start from
    rest (a steady state on a mesh that did not move them), or whose sliding
    interfaces overlap only in part, starts its flow at once, as in v1912,
    and every step is v1912's. The point's start time is
    kept in uniform/steadyStateStart, so that a restart takes the same shares
    and does not start the point again.
\*---------------------------------------------------------------------------*/

#ifndef startFlux_H
#define startFlux_H

#include "fvCFD.H"
#include "MRFZoneList.H"
#include "cyclicAMIFvPatch.H"
#include "fixedFluxExtrapolatedPressureFvPatchScalarField.H"
#include "wallFvPatch.H"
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
//  that overlap the other side are made opposite, so that their fluxes
//  cancel. A face's overlap is its area times the sum of its AMI weights
//  before their normalisation (the share of it that the other side covers),
//  so a face the other side leaves uncovered keeps its flux. The imbalance is
//  taken from both sides in proportion to the overlapping areas, and each
//  face keeps the form of its flux (an interpolation from the other side
//  would smooth it, and the pressure would mend the difference in one step).
//  Returns the largest change of a face flux.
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
        const scalarField overlap(pp.magSf()*ami.AMI().srcWeightsSum());
        const scalarField overlapNbr(nbr.magSf()*ami.AMI().tgtWeightsSum());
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


//- The share of the sliding interfaces' area (cyclicAMI and its derived
//  patches, both sides) that the other side leaves uncovered: the faces whose
//  AMI weights sum to less than a half before their normalisation
inline scalar uncoveredInterfaceShare(const fvMesh& mesh)
{
    scalar uncovered = 0;
    scalar area = 0;
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& pp = mesh.boundary()[patchi];
        if (!isA<cyclicAMIFvPatch>(pp))
        {
            continue;
        }
        const cyclicAMIFvPatch& ami = refCast<const cyclicAMIFvPatch>(pp);
        const scalarField& sums =
            ami.owner() ? ami.AMI().srcWeightsSum() : ami.neighbPatch().AMI().tgtWeightsSum();
        forAll(sums, facei)
        {
            area += pp.magSf()[facei];
            if (sums[facei] < 0.5)
            {
                uncovered += pp.magSf()[facei];
            }
        }
    }
    reduce(uncovered, sumOp<scalar>());
    reduce(area, sumOp<scalar>());
    return area > VSMALL ? uncovered/area : 0;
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

//- The angle (in radians) the mesh turned in this step: the largest angle
//  between a face's area vector before and after the motion, zero on a mesh
//  that did not move
inline scalar meshTurn(const fvMesh& mesh)
{
    scalar turn = 0;
    if (mesh.moving())
    {
        const pointField& points0 = mesh.oldPoints();
        const faceList& faces = mesh.faces();
        const vectorField& Sf = mesh.faceAreas();
        forAll(faces, facei)
        {
            const vector Sf0(faces[facei].areaNormal(points0));
            turn = max(turn, Foam::atan2(mag(Sf0 ^ Sf[facei]), Sf0 & Sf[facei]));
        }
    }
    return returnReduce(turn, maxOp<scalar>());
}


//- A transient point's start from a steady state, as the case writer marks it
//  (startFromSteadyState in PIMPLE), read once at the start of the run.
class steadyStateStart
{
    //- The largest share of the sliding interfaces' area that may be
    //  uncovered for the point to start from the steady flux. Where more is
    //  uncovered the steady flux is not conservative across the interface
    //  (its uncovered faces lose flux as the steady solver left it), and a
    //  start that made it so, or kept it while the interface turns, moves
    //  the flow through the whole domain: the point starts as v1912's.
    static constexpr scalar maxUncoveredShare = 1e-3;

    //- The key is set
    const bool key_;

    //- The key is set and the start time holds the steady point's fields, not
    //  a restart's (which hold the face field or the marker)
    const bool fromSteadyFields_;

    //- Whether the start time holds the flux
    const bool fluxRead_;

    //- With the key, the point's start time and whether its moving walls
    //  started from rest, written with each time, so that a restart takes
    //  the same shares and does not start the point again
    mutable IOdictionary marker_;

    //- Whether this is the first step from the steady point's fields
    bool firstStepFromSteadyFields(const fvMesh& mesh) const
    {
        const Time& runTime = mesh.time();
        return
            fromSteadyFields_
         && runTime.timeIndex() == runTime.startTimeIndex() + 1;
    }

    //- Whether the point steps as v1912's: its moving walls started from
    //  rest, or its sliding interfaces overlap in part
    bool v1912Steps() const
    {
        return
            marker_.lookupOrDefault<Switch>("wallsFromRest", false)
         || marker_.lookupOrDefault<Switch>("partialInterfaces", false);
    }

public:

    //- Read the key from the PIMPLE dictionary; faceField names the face
    //  field (Uf, rhoUf) that a restart reads back, empty if there is none
    steadyStateStart
    (
        const dictionary& pimpleDict,
        const fvMesh& mesh,
        const word& faceField = word::null
    )
    :
        key_(pimpleDict.lookupOrDefault<Switch>("startFromSteadyState", false)),
        fromSteadyFields_
        (
            key_
         && !(
                !faceField.empty()
             && startFieldPresent<surfaceVectorField>(mesh, faceField)
            )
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
        fluxRead_(startFieldPresent<surfaceScalarField>(mesh, "phi")),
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

    //- Whether the correction of the named time derivative may keep the old
    //  flux: the key is set, the scheme is Euler and the moving walls did
    //  not start from rest
    bool keepsOldFlux(const fvMesh& mesh, const word& ddtTerm) const
    {
        return key_ && eulerDdt(mesh, ddtTerm) && !v1912Steps();
    }

    //- The rotation speed (rad/s) in this step: the larger of the mesh's turn
    //  over the step and the angular speed of the active MRF zones (their
    //  omega as v1912 reads it, at this time)
    static scalar rotationSpeed(const fvMesh& mesh, const MRFZoneList* MRF)
    {
        scalar omega = meshTurn(mesh)/mesh.time().deltaTValue();
        if (MRF)
        {
            forAll(*MRF, i)
            {
                if ((*MRF)[i].active())
                {
                    omega = max(omega, mag((*MRF)[i].Omega()));
                }
            }
        }
        return omega;
    }

    //- The share of the correction that keeps the old flux in full in this
    //  step: exp(-angle/2 degrees), angle the turn of the fastest rotating
    //  part from the point's start to the step's at this step's rotation
    //  speed (one in the first step), zero once it is below SMALL (the step
    //  then builds v1912's correction alone); one in every step where nothing
    //  rotates; zero where keepsOldFlux does not hold and on a restart that
    //  does not know the point's start
    scalar oldFluxShare
    (
        const fvMesh& mesh,
        const word& ddtTerm,
        const MRFZoneList* MRF
    ) const
    {
        if (!keepsOldFlux(mesh, ddtTerm) || !marker_.found("startTime"))
        {
            return 0;
        }
        const Time& runTime = mesh.time();
        const scalar t =
            runTime.value() - runTime.deltaTValue()
          - marker_.get<scalar>("startTime");
        const scalar angle = rotationSpeed(mesh, MRF)*max(t, scalar(0));
        const scalar share = Foam::exp(-angle/degToRad(2.0));
        return share < SMALL ? 0 : share;
    }

    //- The time-derivative correction of the flux in this step: the one that
    //  keeps the old flux in full (kept) in every step where keep holds and
    //  the point's start is known, else v1912's ddtCorr (v1912)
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

    //- The time-derivative correction of the flux in this step: the share
    //  oldFluxShare of the correction that keeps the old flux in full (kept),
    //  the rest v1912's ddtCorr (v1912); each built only where it counts
    template<class Kept, class V1912>
    tmp<surfaceScalarField> ddtCorrection
    (
        const fvMesh& mesh,
        const word& ddtTerm,
        const MRFZoneList* MRF,
        const Kept& kept,
        const V1912& v1912
    ) const
    {
        const scalar share = oldFluxShare(mesh, ddtTerm, MRF);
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
    //  conservative across the sliding interfaces in this step: while the
    //  correction keeps a share of the old flux (ddtTerm, MRF as for
    //  oldFluxShare), in a closed domain (p needs a reference) in every such
    //  step, as its pressure has a solution only then, in an open one from
    //  the second step on (the first step's old flux is conservative, as the
    //  start made it; an imbalance taken out of it at the turned interface's
    //  weights would shift the pressure of the whole inflow)
    bool rebalancesInterfaces
    (
        const fvMesh& mesh,
        const word& ddtTerm,
        const MRFZoneList* MRF,
        const volScalarField& p
    ) const
    {
        return
            oldFluxShare(mesh, ddtTerm, MRF) > 0
         && (p.needReference() || !firstStepFromSteadyFields(mesh));
    }

    //- Start from the steady point's fields (where the sliding interfaces
    //  overlap in whole, else v1912's start): the flux (read, or built from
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
        const scalar uncovered = uncoveredInterfaceShare(phi.mesh());
        if (uncovered > maxUncoveredShare)
        {
            Info<< "The sliding interfaces overlap in part (a share " << uncovered
                << " of their area is uncovered): the point starts and steps as v1912's"
                << nl << endl;
            marker_.set("partialInterfaces", true);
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

    //- In the first step from the steady point's fields on a moving mesh,
    //  where the correction keeps the old flux (ddtTerm under Euler), the
    //  old face field (of the velocity, or the momentum) on the moved faces.
    //  Where the steady point's walls that move with the mesh carry their
    //  motion (their flux and their mesh flux differ by less than half the
    //  mesh flux), they take the mesh flux (the swept volumes, times the wall
    //  density rho0 for a mass flux) and the old face field is made
    //  divergence-free on the moved mesh: the steady wall velocity at the
    //  face centres gives a flux that differs from the swept volumes wherever
    //  a face is warped, and the steady face field on the turned faces has a
    //  divergence of its own; the kept old flux would carry both into the
    //  step, which would mend them at once, with a pressure that grows as
    //  1/deltaT. Walls that start from rest start the flow at once, as they
    //  do in v1912: the face field is then v1912's start, the interpolated
    //  old cell field cellField0, and the point's steps are v1912's.
    void correctOldFaceFieldOnMovingWalls
    (
        surfaceVectorField& faceField,
        const volVectorField& cellField0,
        const volVectorField& U,
        const volScalarField& p,
        const label pRefCell,
        const word& ddtTerm,
        const volScalarField* rho0 = nullptr
    ) const
    {
        const fvMesh& mesh = U.mesh();
        if
        (
            !mesh.moving()
         || !firstStepFromSteadyFields(mesh)
         || !keepsOldFlux(mesh, ddtTerm)
        )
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
        scalar meshFluxes = 0;
        forAll(phi0bf, patchi)
        {
            if (isA<movingWallVelocityFvPatchVectorField>(U.boundaryField()[patchi]))
            {
                scalarField meshFlux(mesh.phi().boundaryField()[patchi]);
                if (rho0)
                {
                    meshFlux *= rho0->boundaryField()[patchi];
                }
                change += sum(mag(meshFlux - phi0bf[patchi]));
                meshFluxes += sum(mag(meshFlux));
                phi0bf[patchi] = meshFlux;
            }
        }
        reduce(change, sumOp<scalar>());
        reduce(meshFluxes, sumOp<scalar>());
        if (change > 0.5*meshFluxes)
        {
            Info<< "The moving walls start from rest (their flux differs from their mesh flux by "
                << change << " of " << meshFluxes << "): the point steps as v1912's" << nl
                << endl;
            marker_.set("wallsFromRest", true);

            // The face field of the old cell field, as v1912 starts
            faceField0 = fvc::interpolate(cellField0);
            faceField = faceField0;
            return;
        }

        Info<< "Old flux on the moved mesh, the moving walls' mesh flux (change " << change
            << " of " << meshFluxes << "):" << endl;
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
