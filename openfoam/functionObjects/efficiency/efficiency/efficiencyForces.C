#include "efficiency.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "fvcGrad.H"
#include "turbulentTransportModel.H"
#include "turbulentFluidThermoModel.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::dimensionedScalar Foam::functionObjects::efficiency::rho
(
    const volScalarField& p
) const
{
    if (p.dimensions() == dimPressure)
    {
        return dimensionedScalar("rho", dimless, 1);
    }

    if (rhoName_ != "rhoInf")
    {
        FatalErrorInFunction
            << "Dynamic pressure is expected but kinematic is provided."
            << exit(FatalError);
    }

    return rhoRef_;
}


Foam::tmp<Foam::volScalarField> Foam::functionObjects::efficiency::rho() const
{
    if (rhoName_ != "rhoInf")
    {
        return registry_.lookupObject<volScalarField>(rhoName_);
    }

    return tmp<volScalarField>::New
    (
        IOobject
        (
            "rho",
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh_,
        rhoRef_
    );
}


Foam::tmp<Foam::volSymmTensorField>
Foam::functionObjects::efficiency::devRhoReff() const
{
    typedef compressible::turbulenceModel cmpTurbModel;
    typedef incompressible::turbulenceModel icoTurbModel;

    if (registry_.foundObject<cmpTurbModel>(cmpTurbModel::propertiesName))
    {
        return registry_.lookupObject<cmpTurbModel>
        (
            cmpTurbModel::propertiesName
        ).devRhoReff();
    }
    if (registry_.foundObject<icoTurbModel>(icoTurbModel::propertiesName))
    {
        return rho()*registry_.lookupObject<icoTurbModel>
        (
            icoTurbModel::propertiesName
        ).devReff();
    }

    if (registry_.foundObject<fluidThermo>(fluidThermo::dictName))
    {
        const fluidThermo& thermo =
            registry_.lookupObject<fluidThermo>(fluidThermo::dictName);
        const volVectorField& U = registry_.lookupObject<volVectorField>(UName_);
        return -thermo.mu()*dev(twoSymm(fvc::grad(U)));
    }
    if (registry_.foundObject<transportModel>("transportProperties"))
    {
        const transportModel& laminarT =
            registry_.lookupObject<transportModel>("transportProperties");
        const volVectorField& U = registry_.lookupObject<volVectorField>(UName_);
        return -rho()*laminarT.nu()*dev(twoSymm(fvc::grad(U)));
    }
    if (registry_.foundObject<dictionary>("transportProperties"))
    {
        const dictionary& transportProperties =
            registry_.lookupObject<dictionary>("transportProperties");
        const dimensionedScalar nu("nu", dimViscosity, transportProperties);
        const volVectorField& U = registry_.lookupObject<volVectorField>(UName_);
        return -rho()*nu*dev(twoSymm(fvc::grad(U)));
    }

    // No viscosity model at all: no viscous force
    return tmp<volSymmTensorField>::New
    (
        IOobject
        (
            "devRhoRef",
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh_,
        dimensionedSymmTensor(dimless, Zero)
    );
}


Foam::functionObjects::efficiency::forcesMoments
Foam::functionObjects::efficiency::calcForcesMoment
(
    const patchesZones& set
) const
{
    // Pressure force, viscous force, pressure moment, viscous moment
    List<vector> sums(4, Zero);

    if (!set.patches().empty())
    {
        const fvMesh& mesh = set.mesh();
        const volScalarField& p = mesh.lookupObject<volScalarField>(pName_);
        const scalar rhoP = rho(p).value();

        // The forces of the pressure relative to pRef: an open-ended wall
        // (closed only by another component) then carries no force of the
        // reference pressure. A kinematic pressure is relative to it already.
        const scalar pRefP = p.dimensions() == dimPressure ? pRefPa_ : 0;

        const surfaceVectorField::Boundary& Sfb = mesh.Sf().boundaryField();
        tmp<volSymmTensorField> tdevRhoReff = devRhoReff();
        const volSymmTensorField::Boundary& devRhoReffb =
            tdevRhoReff().boundaryField();

        forAll(set.patches(), k)
        {
            const label patchi = set.patches()[k]->index();
            const scalar m = set.patchMultipliers()[k];

            const vectorField d(mesh.C().boundaryField()[patchi] - origin_);
            const scalarField& pp = p.boundaryField()[patchi];
            const vectorField& Sf = Sfb[patchi];

            const scalarField pRel(pp - pRefP);
            sums[0] += rhoP*m*sum(Sf*pRel);
            sums[2] += rhoP*m*sum(d ^ (Sf*pRel));

            const vectorField t(Sf & devRhoReffb[patchi]);
            sums[1] += m*sum(t);
            sums[3] += m*sum(d ^ t);
        }
    }

    // Every process ends with the global sums
    Pstream::listCombineGather(sums, plusEqOp<vector>());
    Pstream::listCombineScatter(sums);

    return forcesMoments
    (
        vectorPair
        (
            dimensionedVector(word::null, dimForce, sums[0]),
            dimensionedVector(word::null, dimForce, sums[1])
        ),
        vectorPair
        (
            dimensionedVector(word::null, dimForce*dimLength, sums[2]),
            dimensionedVector(word::null, dimForce*dimLength, sums[3])
        )
    );
}


bool Foam::functionObjects::efficiency::useTorque() const
{
    if (machineType_ == "stator")
    {
        return false;
    }
    if (machineType_ == "virtualTunnel")
    {
        return !torqueSet_.empty();
    }
    return true;
}
