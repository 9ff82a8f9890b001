#include "efficiency.H"
#include "volFields.H"
#include "surfaceFields.H"

#include <limits>

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::functionObjects::efficiency::machineEfficiency
(
    const word machineType,
    dimensionedScalar* values,
    dimensionedScalar* averages
)
{
    machineFormulas::inputs in;
    in.machineType = machineType;
    in.useTorque = useTorque();
    in.logging = log_;
    in.debugLog = debugLog_;

    const dimensionedVector omega("omega", dimless/dimTime, omega_);
    const vector M =
        forcesMoments_.second().first().value()
      + forcesMoments_.second().second().value();
    const vector F =
        forcesMoments_.first().first().value()
      + forcesMoments_.first().second().value();
    in.MdotOmega = M & omega.value();
    in.omegaMag = mag(omega.value());
    in.MdotAxis = M & axis_;
    in.axialForce = F & axis_;

    dimensionedScalar massFlowOut("massFlowOut", dimMass/dimTime, 0);
    dimensionedScalar volFlowOut("volFlowOut", dimVolume/dimTime, 0);
    dimensionedScalar massFlowIn("massFlowIn", dimMass/dimTime, 0);
    dimensionedScalar volFlowIn("volFlowIn", dimVolume/dimTime, 0);
    calcFlow(outletSet_, massFlowOut, volFlowOut);
    calcFlow(inletSet_, massFlowIn, volFlowIn);
    in.massFlowIn = massFlowIn.value();
    in.massFlowOut = massFlowOut.value();
    in.volFlowIn = volFlowIn.value();
    in.volFlowOut = volFlowOut.value();

    const fvMesh& meshIn = inletSet_.mesh();
    const fvMesh& meshOut = outletSet_.mesh();
    const volScalarField& pIn = meshIn.lookupObject<volScalarField>(pName_);
    const volScalarField& pOut = meshOut.lookupObject<volScalarField>(pName_);
    const volVectorField& UIn = meshIn.lookupObject<volVectorField>(UName_);
    const volVectorField& UOut = meshOut.lookupObject<volVectorField>(UName_);

    in.compressible = pIn.dimensions() == dimPressure;
    in.pScale = rho(pIn).value();
    in.rhoInf = rhoRef_.value();
    in.g = g_;
    in.refDimension = refDimension_.value();
    in.kappa = kappa_.value();
    in.Cp = Cp_.value();

    in.magSqrUOut = average(magSqr(UOut)(), outletSet_).value();
    in.magSqrUIn = average(magSqr(UIn)(), inletSet_).value();

    if (machineType == "propeller")
    {
        const dimensionedVector a("axis", dimless, axis_);
        in.axialVelocity =
            average((UIn & a)(), inletSet_).value()
          + average((UOut & a)(), outletSet_).value();
    }

    if (circAng_ && registry_.foundObject<volScalarField>("circAng"))
    {
        in.circAng = average
        (
            registry_.lookupObject<volScalarField>("circAng"),
            circAngSet_
        ).value();
    }

    const word& t = machineType;
    const bool gasMachine = t == "compressor" || t == "turbine";
    const bool rotorless = t == "stator" || t == "virtualTunnel";

    if (gasMachine || (rotorless && in.compressible))
    {
        in.pIn = average(pIn, inletSet_).value();
        in.pOut = average(pOut, outletSet_).value();
        in.pTotIn = average
        (
            meshIn.lookupObject<volScalarField>(pTotName_), inletSet_
        ).value();
        in.pTotOut = average
        (
            meshOut.lookupObject<volScalarField>(pTotName_), outletSet_
        ).value();
    }
    else if (in.compressible)
    {
        const volScalarField& rhoIn = meshIn.lookupObject<volScalarField>(rhoName_);
        const volScalarField& rhoOut = meshOut.lookupObject<volScalarField>(rhoName_);
        in.pIn = average(pIn, inletSet_).value();
        in.pOut = average(pOut, outletSet_).value();
        in.pTotIn = average((pIn + 0.5*rhoIn*magSqr(UIn))(), inletSet_).value();
        in.pTotOut = average((pOut + 0.5*rhoOut*magSqr(UOut))(), outletSet_).value();
    }
    else
    {
        in.pIn = average(pIn, inletSet_).value() + pRef_.value();
        in.pOut = average(pOut, outletSet_).value() + pRef_.value();
        in.pTotIn =
            average((0.5*magSqr(UIn) + pIn)(), inletSet_).value() + pRef_.value();
        in.pTotOut =
            average((0.5*magSqr(UOut) + pOut)(), outletSet_).value() + pRef_.value();
    }

    if (gasMachine)
    {
        // The total temperature of the solver, else (a Boussinesq fluid, which the heat-transfer
        // solver gives none) T + |U|^2/(2 Cp)
        const auto totalTemperature = [&](const fvMesh& mesh, const patchesZones& set)
        {
            if (mesh.foundObject<volScalarField>(TTotName_))
            {
                return average(mesh.lookupObject<volScalarField>(TTotName_), set).value();
            }
            const volScalarField& T = mesh.lookupObject<volScalarField>(TName_);
            const volVectorField& U = mesh.lookupObject<volVectorField>(UName_);
            return average((T + 0.5*magSqr(U)/Cp_)(), set).value();
        };
        in.hasT = in.hasTTot = true;
        in.TIn = average(meshIn.lookupObject<volScalarField>(TName_), inletSet_).value();
        in.TOut = average(meshOut.lookupObject<volScalarField>(TName_), outletSet_).value();
        in.TTotIn = totalTemperature(meshIn, inletSet_);
        in.TTotOut = totalTemperature(meshOut, outletSet_);
    }
    else if (t == "fan" || rotorless)
    {
        if (registry_.foundObject<volScalarField>(TName_))
        {
            const volScalarField& T = registry_.lookupObject<volScalarField>(TName_);
            in.hasT = true;
            in.TIn = average(T, inletSet_).value();
            in.TOut = average(T, outletSet_).value();
        }
        if (registry_.foundObject<volScalarField>(TTotName_))
        {
            const volScalarField& T0 = registry_.lookupObject<volScalarField>(TTotName_);
            in.hasTTot = true;
            in.TTotIn = average(T0, inletSet_).value();
            in.TTotOut = average(T0, outletSet_).value();
        }
        else if (in.hasT && Cp_.value() > 0)
        {
            // No total-temperature field (a Boussinesq fluid): T + |U|^2/(2 Cp)
            const volScalarField& T = registry_.lookupObject<volScalarField>(TName_);
            const volVectorField& U = registry_.lookupObject<volVectorField>(UName_);
            const volScalarField T0("TTotOfT", T + 0.5*magSqr(U)/Cp_);
            in.hasTTot = true;
            in.TTotIn = average(T0, inletSet_).value();
            in.TTotOut = average(T0, outletSet_).value();
        }
    }

    if (t == "fan")
    {
        in.rhoMean =
            in.compressible
          ? average(meshIn.lookupObject<volScalarField>(rhoName_), inletSet_).value()
          : 1;
    }
    else if (t == "pump" || t == "hydroTurbine")
    {
        in.rhoMean = gAverage(rho()().primitiveField());
    }
    else if (t == "propeller" || t == "windTurbine")
    {
        in.rhoMean =
            rhoName_ == "rhoInf"
          ? rhoRef_.value()
          : gAverage
            (
                torqueSet_.mesh().lookupObject<volScalarField>(rhoName_)
               .primitiveField()
            );
    }

    const machineFormulas::outputs out = machineFormulas::evaluate(in);

    for (const machineFormulas::logLine& line : out.lines)
    {
        if (!line.hasValue)
        {
            Info<< line.label.c_str() << endl;
        }
        else if (line.fixed)
        {
            Info<< line.label.c_str() << line.value << endl;
        }
        else
        {
            Info<< line.label.c_str() << line.unit.c_str() << " = "
                << line.value << endl;
        }
    }

    if (!out.thrown.empty())
    {
        throw word(out.thrown, false);
    }

    // A quantity without a value has no average either: the averager leaves
    // its NaN where no layer holds a value
    undefinedBy_ = out.undefinedBy;
    undefinedNames_.clear();
    label nUndefined = 0;
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        nUndefined += out.undefined[q] ? 1 : 0;
    }
    for (label q = 0, k = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        if (out.undefined[q])
        {
            ++k;
            undefinedNames_ +=
                (k == 1 ? "" : k == nUndefined ? " and " : ", ")
              + std::string(machineFormulas::quantityName(q));
        }
    }
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        const word name(outputQuantityName(q));
        const dimensionSet dims(outputQuantityDimensions(q));
        // dimensionSet's assignment only checks: reset the dimensions instead
        values[q].name() = name;
        values[q].dimensions().reset(dims);
        values[q].value() = out.values[q];
        averages[q].name() = name;
        averages[q].dimensions().reset(dims);
        averages[q].value() =
            out.undefined[q] ? std::numeric_limits<scalar>::quiet_NaN() : 0;
    }

    averager_.addTimeLayer(values, time_.value());
    averager_.calcAverages(averages);

    Info<< endl;
}
