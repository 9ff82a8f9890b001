#include "efficiency.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "linear.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::functionObjects::efficiency::calcFlow
(
    const patchesZones& set,
    dimensionedScalar& massFlow,
    dimensionedScalar& volFlow
) const
{
    const surfaceScalarField& phi =
        registry_.lookupObject<surfaceScalarField>(phiName_);

    if (phi.dimensions() == dimMass/dimTime)
    {
        calcFlowCompressible(set, massFlow, volFlow);
    }
    else
    {
        calcFlowIncompressible(set, massFlow, volFlow);
    }
}


void Foam::functionObjects::efficiency::calcFlowIncompressible
(
    const patchesZones& set,
    dimensionedScalar& massFlow,
    dimensionedScalar& volFlow
) const
{
    massFlow.dimensions().reset(dimMass/dimTime);
    massFlow.value() = 0;
    volFlow.dimensions().reset(dimVolume/dimTime);
    volFlow.value() = 0;

    if (set.empty())
    {
        return;
    }

    const fvMesh& mesh = set.mesh();
    const surfaceScalarField& phi = mesh.lookupObject<surfaceScalarField>(phiName_);
    const surfaceScalarField::Boundary& phib = phi.boundaryField();

    scalar flow = 0;
    if (!set.faceZones().empty())
    {
        forAll(set.faceZones(), k)
        {
            const scalar m = set.faceZoneMultipliers()[k];
            forZoneFaces
            (
                *set.faceZones()[k],
                [&](label facei, label patchi, label localFacei)
                {
                    flow +=
                        mag(patchi < 0 ? phi[facei] : phib[patchi][localFacei])*m;
                }
            );
        }
        reduce(flow, sumOp<scalar>());

        forAll(set.patches(), k)
        {
            const label patchi = set.patches()[k]->index();
            flow += set.patchMultipliers()[k]*gSum(mag(phib[patchi]));
        }
    }
    else
    {
        forAll(set.patches(), k)
        {
            const label patchi = set.patches()[k]->index();
            flow += set.patchMultipliers()[k]*gSum(phib[patchi]);
        }
        flow = mag(flow);
    }

    volFlow.value() = flow;
    massFlow.value() = flow*rhoRef_.value();
}


void Foam::functionObjects::efficiency::calcFlowCompressible
(
    const patchesZones& set,
    dimensionedScalar& massFlow,
    dimensionedScalar& volFlow
) const
{
    massFlow.dimensions().reset(dimMass/dimTime);
    massFlow.value() = 0;
    volFlow.dimensions().reset(dimVolume/dimTime);
    volFlow.value() = 0;

    if (set.empty())
    {
        return;
    }

    const fvMesh& mesh = set.mesh();
    const surfaceScalarField& phi = mesh.lookupObject<surfaceScalarField>(phiName_);
    const volScalarField& rho = mesh.lookupObject<volScalarField>(rhoName_);
    const surfaceScalarField::Boundary& phib = phi.boundaryField();
    const volScalarField::Boundary& rhob = rho.boundaryField();

    scalar mass = 0;
    scalar vol = 0;
    if (!set.faceZones().empty())
    {
        tmp<surfaceScalarField> trhoSurface = linearInterpolate(rho);
        trhoSurface.ref().rename("rhoSurface");
        const surfaceScalarField& rhoSurface = trhoSurface();

        forAll(set.faceZones(), k)
        {
            const scalar m = set.faceZoneMultipliers()[k];
            forZoneFaces
            (
                *set.faceZones()[k],
                [&](label facei, label patchi, label localFacei)
                {
                    const scalar f =
                        patchi < 0 ? phi[facei] : phib[patchi][localFacei];
                    const scalar r =
                        patchi < 0 ? rhoSurface[facei] : rhob[patchi][localFacei];
                    mass += mag(f)*m;
                    vol += mag(f/r)*m;
                }
            );
        }
        reduce(mass, sumOp<scalar>());
        reduce(vol, sumOp<scalar>());

        forAll(set.patches(), k)
        {
            const label patchi = set.patches()[k]->index();
            const scalar m = set.patchMultipliers()[k];
            vol += m*gSum(mag(phib[patchi]/rhob[patchi]));
            mass += m*gSum(mag(phib[patchi]));
        }
    }
    else
    {
        forAll(set.patches(), k)
        {
            const label patchi = set.patches()[k]->index();
            const scalar m = set.patchMultipliers()[k];
            vol += m*gSum(phib[patchi]/rhob[patchi]);
            mass += m*gSum(phib[patchi]);
        }
        vol = mag(vol);
        mass = mag(mass);
    }

    massFlow.value() = mass;
    volFlow.value() = vol;
}


Foam::dimensionedScalar Foam::functionObjects::efficiency::average
(
    const volScalarField& field,
    const patchesZones& set
) const
{
    dimensionedScalar result
    (
        "average(" + field.name() + ")",
        field.dimensions(),
        0
    );

    const fvMesh& mesh = field.mesh();
    const surfaceScalarField& w =
        fluxWeights_
      ? mesh.lookupObject<surfaceScalarField>(phiName_)
      : mesh.magSf();

    if (mesh.name() != set.mesh().name())
    {
        FatalError
        (
            "Foam::functionObjects::efficiency::average",
            "averageVariable",
            __LINE__
        )   << "variable mesh and PZ mesh mismatch" << exit(FatalError, 1);
    }

    const surfaceScalarField::Boundary& wb = w.boundaryField();

    scalar S = 0;
    scalar W = 0;
    if (!set.faceZones().empty())
    {
        tmp<surfaceScalarField> tv = linearInterpolate(field);
        const surfaceScalarField& v = tv();
        const surfaceScalarField::Boundary& vb = v.boundaryField();

        for (const faceZone* zone : set.faceZones())
        {
            // Weights by magnitude, as on patches: backflow through a zone
            // counts as flow, and the mean stays within the face values
            forZoneFaces
            (
                *zone,
                [&](label facei, label patchi, label localFacei)
                {
                    const scalar wf =
                        mag(patchi < 0 ? w[facei] : wb[patchi][localFacei]);
                    S += wf*(patchi < 0 ? v[facei] : vb[patchi][localFacei]);
                    W += wf;
                }
            );
        }
        reduce(S, sumOp<scalar>());
        reduce(W, sumOp<scalar>());
    }

    for (const polyPatch* pp : set.patches())
    {
        const label patchi = pp->index();
        const scalarField magW(mag(wb[patchi]));
        S += gSum(field.boundaryField()[patchi]*magW);
        W += gSum(magW);
    }

    result.value() = S/max(W, machineFormulas::eps);
    return result;
}
