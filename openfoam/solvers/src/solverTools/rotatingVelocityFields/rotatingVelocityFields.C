#include "rotatingVelocityFields.H"
#include "argList.H"
#include "Time.H"
#include "wallPolyPatch.H"
#include "Switch.H"

namespace Foam
{

const word rotatingVelocityFields::optionName("rotatingVelocityFields");

// The machine epsilon of double precision guards the direction divisions.
static const scalar directionGuard = 2.220446049250313e-16;

static const auto lookupOpt = keyType::LITERAL_RECURSIVE;


// Whether one of the case's function objects reads URel in every step it runs: the interfaces
// object with its flow angles, the efficiency object with its circumferential angle.
static bool functionObjectReadsURel(const Time& runTime)
{
    const dictionary* functions = runTime.controlDict().findDict("functions");
    if (!functions)
    {
        return false;
    }
    for (const entry& e : *functions)
    {
        if (!e.isDict() || !e.dict().lookupOrDefault<Switch>("enabled", true))
        {
            continue;
        }
        const dictionary& dict = e.dict();
        const word type(dict.lookupOrDefault<word>("type", word::null));
        if
        (
            (
                type == "interfaces"
             && dict.lookupOrDefault<Switch>("calculateAngles", false)
            )
         || (type == "efficiency" && dict.found("circAngPatches"))
        )
        {
            return true;
        }
    }
    return false;
}


void rotatingVelocityFields::addOption()
{
    argList::addBoolOption(optionName, "Add rotating velocity fields");
}


rotatingVelocityFields::rotatingVelocityFields
(
    const volVectorField& U,
    const IOMRFZoneList& MRF
)
:
    U_(U),
    MRF_(MRF)
{
    const fvMesh& mesh = U.mesh();
    const auto io = [&mesh](const word& name)
    {
        return IOobject
        (
            name,
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        );
    };
    const dimensionedVector zero(dimVelocity, Zero);

    Info<< "    Adding to URel\n" << endl;
    URel_.reset(new volVectorField(io("URel"), U));
    Info<< "    Adding to Uart\n" << endl;
    Uart_.reset(new volVectorField(io("Uart"), mesh, zero));
    Info<< "    Adding to Uar\n" << endl;
    Uar_.reset(new volVectorField(io("Uar"), mesh, zero));
    Info<< "    Adding to Uat\n" << endl;
    Uat_.reset(new volVectorField(io("Uat"), mesh, zero));
    Info<< "    Adding to Urt\n" << endl;
    Urt_.reset(new volVectorField(io("Urt"), mesh, zero));

    // The function objects' rows of the start time read URel too
    if (functionObjectReadsURel(mesh.time()))
    {
        calcURel();
    }
}


IOdictionary rotatingVelocityFields::readDynamicMeshDict() const
{
    const fvMesh& mesh = U_.mesh();
    return IOdictionary
    (
        IOobject
        (
            "dynamicMeshDict",
            mesh.time().constant(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE,
            false
        )
    );
}


// The rotation of zone name in dynamicMeshDict, when it has all three coefficients.
static bool findSolidBody
(
    const dictionary& dict,
    const word& zoneName,
    scalar& omega,
    vector& axis,
    point& origin
)
{
    const dictionary* zoneDict = dict.findDict(zoneName, keyType::LITERAL);
    if (!zoneDict)
    {
        return false;
    }
    const dictionary* coeffs =
        zoneDict->findDict("rotatingMotionCoeffs", keyType::LITERAL);
    return
        coeffs
     && coeffs->readIfPresent("omega", omega, lookupOpt)
     && coeffs->readIfPresent("axis", axis, lookupOpt)
     && coeffs->readIfPresent("origin", origin, lookupOpt);
}


bool rotatingVelocityFields::URelEveryStep() const
{
    const Time& runTime = U_.mesh().time();

    word application;
    runTime.controlDict().readIfPresent("application", application);

    return application == "compSteadySolver" || functionObjectReadsURel(runTime);
}


void rotatingVelocityFields::update()
{
    const Time& runTime = U_.mesh().time();

    if (runTime.writeTime() || URelEveryStep())
    {
        calcURel();
    }
    if (runTime.writeTime())
    {
        calcComponents();
    }
}


void rotatingVelocityFields::subtractRotation
(
    const label zonei,
    const vector& omega,
    const point& origin
)
{
    const fvMesh& mesh = U_.mesh();
    const cellZoneMesh& zones = mesh.cellZones();
    volVectorField& URel = URel_();

    boolList marked(mesh.nCells(), false);
    forAll(zones, zj)
    {
        if (zones[zj].name() != zones[zonei].name())
        {
            continue;
        }
        for (const label celli : zones[zj])
        {
            URel.primitiveFieldRef()[celli] -=
                omega ^ (mesh.C()[celli] - origin);
            marked[celli] = true;
        }
    }

    const polyBoundaryMesh& patches = mesh.boundaryMesh();
    forAll(patches, patchi)
    {
        const polyPatch& pp = patches[patchi];
        const bool isWall = (pp.type() == wallPolyPatch::typeName);
        const labelUList& owners = pp.faceCells();
        const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
        fvPatchVectorField& URelp = URel.boundaryFieldRef()[patchi];

        forAll(owners, facei)
        {
            if (!marked[owners[facei]])
            {
                continue;
            }
            vector& u = URelp[facei];
            // A moving wall is at rest in the rotating frame; a stationary wall moves backwards.
            if (isWall && !(mag(u) == 0))
            {
                u = Zero;
            }
            else
            {
                u -= omega ^ (Cf[facei] - origin);
            }
        }
    }
}


void rotatingVelocityFields::calcURel()
{
    const fvMesh& mesh = U_.mesh();
    volVectorField& URel = URel_();

    Info<< "Computing URel...";
    URel == U_;

    IOobject MRFHeader
    (
        "MRFProperties",
        mesh.time().constant(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    );
    if (MRFHeader.typeHeaderOk<IOdictionary>(true))
    {
        Info<< "MRF Source found" << endl;
        MRF_.makeRelative(URel);
        return;
    }

    const IOdictionary dynamicMeshDict(readDynamicMeshDict());
    const cellZoneMesh& zones = mesh.cellZones();
    bool found = false;
    forAll(zones, zonei)
    {
        scalar omega = 0;
        vector axis(Zero);
        point origin(Zero);
        if (!findSolidBody(dynamicMeshDict, zones[zonei].name(), omega, axis, origin))
        {
            continue;
        }
        found = true;
        Info<< " ...SBM source found: " << " omega = " << omega
            << " | axis = " << axis << " | origin = " << origin
            << " | rotatingZone = " << zones[zonei].name() << endl;

        const scalar axisLength = mag(axis);
        if (axisLength == 0)
        {
            Info<< " ...invalid axis, skiping" << endl;
            continue;
        }
        subtractRotation(zonei, omega*axis/axisLength, origin);
    }

    if (!found)
    {
        Info<< " ...SBM source not found! Nothing to do... " << endl;
    }
}


void rotatingVelocityFields::splitComponents
(
    const label zonei,
    const vector& axis,
    const point& origin
)
{
    const fvMesh& mesh = U_.mesh();
    const vector a = axis/mag(axis);

    // Components of u about the axis through origin, at position x.
    const auto split = [&a, &origin]
    (
        const point& x,
        const vector& u,
        vector& art,
        vector& ar,
        vector& at,
        vector& rt
    )
    {
        const vector r = x - origin;
        const vector axr = a ^ r;
        const vector t = axr/max(mag(axr), directionGuard);
        const vector radial = axr ^ a;
        const vector rho = radial/max(mag(radial), directionGuard);
        const scalar ua = u & a;
        const scalar ur = u & rho;
        const scalar ut = u & t;
        art = vector(ua, ur, ut);
        ar = ua*a + ur*rho;
        at = ua*a + ut*t;
        rt = ur*rho + ut*t;
    };

    volVectorField& Uart = Uart_();
    volVectorField& Uar = Uar_();
    volVectorField& Uat = Uat_();
    volVectorField& Urt = Urt_();

    boolList marked(mesh.nCells(), false);
    for (const label celli : mesh.cellZones()[zonei])
    {
        split
        (
            mesh.C()[celli], U_[celli],
            Uart.primitiveFieldRef()[celli], Uar.primitiveFieldRef()[celli],
            Uat.primitiveFieldRef()[celli], Urt.primitiveFieldRef()[celli]
        );
        marked[celli] = true;
    }

    forAll(mesh.boundaryMesh(), patchi)
    {
        const labelUList& owners = mesh.boundaryMesh()[patchi].faceCells();
        const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
        const fvPatchVectorField& Up = U_.boundaryField()[patchi];
        forAll(owners, facei)
        {
            if (marked[owners[facei]])
            {
                split
                (
                    Cf[facei], Up[facei],
                    Uart.boundaryFieldRef()[patchi][facei],
                    Uar.boundaryFieldRef()[patchi][facei],
                    Uat.boundaryFieldRef()[patchi][facei],
                    Urt.boundaryFieldRef()[patchi][facei]
                );
            }
        }
    }
}


void rotatingVelocityFields::calcComponents()
{
    const fvMesh& mesh = U_.mesh();
    const cellZoneMesh& zones = mesh.cellZones();

    Info<< "Calculating Uart";

    forAll(zones, zonei)
    {
        const word& zoneName = zones[zonei].name();
        bool found = false;
        vector axis(Zero);
        point origin(Zero);

        for (const entry& e : static_cast<const dictionary&>(MRF_))
        {
            Info<< "...reading MRF source";
            if (!e.isDict())
            {
                continue;
            }
            const dictionary& d = e.dict();
            word cellZone;
            scalar omega = 0;
            if
            (
                d.readIfPresent("cellZone", cellZone, lookupOpt)
             && cellZone == zoneName
             && d.readIfPresent("omega", omega, lookupOpt)
             && d.readIfPresent("axis", axis, lookupOpt)
             && d.readIfPresent("origin", origin, lookupOpt)
            )
            {
                Info<< " ...MRF source \"" << e.keyword() << "\" : "
                    << " omega = " << omega << " | axis = " << axis
                    << " | origin = " << origin << endl;
                found = true;
                break;
            }
        }

        if (!found)
        {
            scalar omega = 0;
            const IOdictionary dynamicMeshDict(readDynamicMeshDict());
            if (findSolidBody(dynamicMeshDict, zoneName, omega, axis, origin))
            {
                Info<< " ...SBM source found: " << " omega = " << omega
                    << " | axis = " << axis << " | origin = " << origin
                    << endl;
                found = true;
            }
        }

        if (!found)
        {
            continue;
        }
        if (mag(axis) == 0)
        {
            Info<< " ...invalid axis, skiping" << endl;
            continue;
        }
        splitComponents(zonei, axis, origin);
    }
}

} // End namespace Foam
