/*---------------------------------------------------------------------------*\
Application
    efficiencyUnitTest

Description
    In-process checks of the efficiency function object's parts on the case's
    mesh (a 1 x 0.2 x 0.5 box with a face zone "mid" across x = 0.5 and a
    face zone "outletZone" of the outlet faces with false flips): the
    averager, patch and zone sets, flow rates, weighted averages, forces and
    the machine formulas of all nine types. Runs serial or -parallel; prints
    one line per failed check and "failures: N"; exits with N > 0 as 1.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "IStringStream.H"
#include "efficiency.H"
#include "machineFormulas.H"
#include "resultTables.H"

#include <cmath>
#include <limits>

using namespace Foam;
using namespace Foam::functionObjects;

static label failures = 0;

static void check(bool ok, const std::string& what)
{
    if (!ok)
    {
        ++failures;
        Info<< "FAIL: " << what.c_str() << endl;
    }
}

static void near(scalar a, scalar b, scalar tol, const std::string& what)
{
    const bool ok = std::isfinite(a) && mag(a - b) <= tol*max(scalar(1), mag(b));
    if (!ok)
    {
        ++failures;
        Info<< "FAIL: " << what.c_str() << ": got " << a << ", expected " << b << endl;
    }
}

static dictionary parse(const std::string& text)
{
    IStringStream is(text);
    return dictionary(is);
}

//- The text of the fatal error that the call raises, or "" without one
template<class Call>
static std::string fatalText(const Call& call)
{
    try
    {
        call();
    }
    catch (const Foam::error& err)
    {
        return err.message();
    }
    return "";
}


static void testAverager()
{
    averager<dimensionedScalar> a;
    a.reset(3, 1, 0);
    const scalar expected[] = {1, 1.5, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        dimensionedScalar v("v", dimPressure, i + 1);
        dimensionedScalar mean("v", dimPressure, -1);
        a.addTimeLayer(&v, i + 1);
        a.calcAverages(&mean);
        near(mean.value(), expected[i], 1e-14, "window 3 mean after layer " + std::to_string(i + 1));
    }

    // Span 0.5: the layer exactly one span older stays
    averager<scalar> t;
    t.reset(0, 1, 0.5);
    const scalar times[] = {1, 1.25, 1.5, 1.75};
    const scalar spanMeans[] = {1, 1.5, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        scalar v = i + 1;
        scalar mean = -1;
        t.addTimeLayer(&v, times[i]);
        t.calcAverages(&mean);
        near(mean, spanMeans[i], 1e-14, "span 0.5 mean at " + std::to_string(times[i]));
    }
    check(t.nLayers() == 3, "span window keeps three layers");

    // Times summed step by step miss the instant one span older by rounding:
    // the layer there stays all the same (0.1 summed ten times is below 1)
    averager<scalar> summed;
    summed.reset(0, 1, 0.3);
    scalar at = 0;
    for (int i = 1; i <= 10; ++i)
    {
        at += 0.1;
        scalar v = i;
        summed.addTimeLayer(&v, at);
    }
    check(summed.nLayers() == 4, "a summed time one span older stays");

    // A layer count wins over a span
    averager<scalar> both;
    both.reset(5, 1, 1);
    for (int i = 0; i < 7; ++i)
    {
        scalar v = i;
        both.addTimeLayer(&v, i*10);
    }
    check(both.nLayers() == 5, "layer count wins over span");

    // Never enabled: averages stay as they were
    averager<scalar> off;
    off.reset(0, 1, 0);
    scalar v = 4;
    scalar mean = 7;
    off.addTimeLayer(&v, 1);
    off.calcAverages(&mean);
    check(!off.enabled() && mean == 7, "disabled averager leaves the averages");

    // Enabled once, a later reset(0, n, 0) keeps only the newest time
    averager<scalar> once;
    once.reset(10, 1, 0);
    once.reset(0, 1, 0);
    for (int i = 1; i <= 3; ++i)
    {
        scalar x = i;
        once.addTimeLayer(&x, i);
    }
    once.calcAverages(&mean);
    check(once.enabled() && mean == 3, "reset to 0 after enabling averages the newest value");

    // The end of a point of six layers 1 ... 6: a window of at most half the point keeps its
    // layers; a longer one is shortened to the newest half, 4 ... 6
    struct PointEnd { label window; scalar span; scalar running; scalar reported; label layers; };
    const PointEnd ends[] =
    {
        {2, 0, 5.5, 5.5, 2},      // 5 ... 6
        {3, 0, 5, 5, 3},          // exactly the half
        {4, 0, 4.5, 5, 3},        // one layer more than the half
        {5, 0, 4, 5, 3},
        {6, 0, 3.5, 5, 3},        // the whole point
        {100, 0, 3.5, 5, 3},
        {0, 100, 3.5, 3.5, 6},    // a time span: its own rule
    };
    for (const PointEnd& e : ends)
    {
        const std::string what =
            "point end, window " + std::to_string(e.window) + " span " + std::to_string(e.span);
        averager<dimensionedScalar> p;
        p.reset(e.window, 1, e.span);
        for (int i = 1; i <= 6; ++i)
        {
            dimensionedScalar x("x", dimless, i);
            p.addTimeLayer(&x, i);
        }
        dimensionedScalar running("x", dimless, -1), reported("x", dimless, -1);
        p.calcAverages(&running);
        p.calcPointEndAverages(&reported);
        near(running.value(), e.running, 1e-14, what + ": running mean");
        near(reported.value(), e.reported, 1e-14, what + ": reported mean");
        check(p.pointEndLayers() == e.layers, what + ": layers of the reported mean");
    }

    // The point's length given and the window longer than its half: the running means take the
    // newest half of the point's layers so far; a window of at most the half keeps its own rule
    for (const label window : {100, 4, 3})
    {
        averager<scalar> run;
        run.reset(window, 1, 0);
        run.setPointLength(6);
        const scalar halves[] = {1, 2, 2.5, 3.5, 4, 5};
        const scalar windows[] = {1, 1.5, 2, 3, 4, 5};
        for (int i = 1; i <= 6; ++i)
        {
            scalar x = i;
            run.addTimeLayer(&x, i);
            run.calcAverages(&mean);
            near
            (
                mean, window > 3 ? halves[i - 1] : windows[i - 1], 1e-14,
                "running mean of a point of 6, window " + std::to_string(window)
              + ", layer " + std::to_string(i)
            );
        }
    }

    // The steps of the point a time belongs to, between the final times
    wordHashSet finals;
    finals.insert("80");
    finals.insert("160");
    check(pointSteps(finals, 1, 1) == 80, "steps of the first point");
    check(pointSteps(finals, 80, 1) == 80, "steps at the first point's end");
    check(pointSteps(finals, 81, 1) == 80, "steps of the second point");
    check(pointSteps(finals, 161, 1) == 0, "no point after the last final time");
    check(pointSteps(finals, 100, 0.5) == 160, "steps of half a time unit");

    // A point of one layer reports it; after a restart the next point counts its own layers
    averager<scalar> single;
    single.reset(100, 1, 0);
    scalar first = 8, second = 2, third = 4;
    single.addTimeLayer(&first, 1);
    single.calcPointEndAverages(&mean);
    check(mean == 8, "a point of one layer reports it");
    single.restart();
    single.addTimeLayer(&second, 2);
    single.addTimeLayer(&third, 3);
    single.calcPointEndAverages(&mean);
    check(mean == 4 && single.pointEndLayers() == 1, "the next point's newest half");
}


//- Values without a number (NaN) stay out of their means, also across a
//  saved and restored history
static void testAveragerWithoutNumbers(functionObjects::efficiency& owner)
{
    const scalar nan = std::numeric_limits<scalar>::quiet_NaN();
    averager<dimensionedScalar> a;
    a.reset(3, 2, 0);
    const scalar second[] = {nan, 4, nan, 8};
    for (int i = 0; i < 4; ++i)
    {
        const dimensionedScalar v[2] =
            {{"q", dimless, scalar(i + 1)}, {"r", dimless, second[i]}};
        a.addTimeLayer(v, i + 1);
    }
    // The window holds layers 2 to 4: 4, NaN and 8
    dimensionedScalar means[2] = {{"q", dimless, -1}, {"r", dimless, nan}};
    a.calcAverages(means);
    near(means[0].value(), 3, 1e-14, "the mean of the numbers");
    near(means[1].value(), 6, 1e-14, "the mean leaves out the value without a number");
    a.save(owner, 4);

    // Resumed from the saved state: the value without a number is still none
    averager<dimensionedScalar> b;
    b.reset(3, 2, 0);
    b.restore(owner, 4);
    const dimensionedScalar v5[2] = {{"q", dimless, 5}, {"r", dimless, nan}};
    b.addTimeLayer(v5, 5);
    b.calcAverages(means);
    near(means[1].value(), 8, 1e-14, "restored: a saved NaN stays out of the mean");

    // Only values without a number: the mean stays as it was
    averager<scalar> c;
    c.reset(2, 1, 0);
    scalar mean = nan;
    c.addTimeLayer(&nan, 1);
    c.addTimeLayer(&nan, 2);
    c.calcAverages(&mean);
    check(std::isnan(mean), "no numbers: the mean stays without one");
    mean = 7;
    c.calcPointEndAverages(&mean);
    check(mean == 7, "no numbers at the point's end: the mean stays as it was");

    // A later save without them lists none
    averager<dimensionedScalar> d;
    d.reset(3, 2, 0);
    const dimensionedScalar v[2] = {{"q", dimless, 1}, {"r", dimless, 2}};
    d.addTimeLayer(v, 1);
    d.save(owner, 1);
    averager<dimensionedScalar> e;
    e.reset(3, 2, 0);
    e.restore(owner, 1);
    e.addTimeLayer(v, 2);
    e.calcAverages(means);
    near(means[1].value(), 2, 1e-14, "a save without NaN leaves none from an earlier one");
}


//- Restarting at the end of a point, and the history carried over to a
//  run that resumes from a written time
static void testAveragerState(functionObjects::efficiency& owner)
{
    averager<dimensionedScalar> a;
    a.reset(100, 2, 0);
    for (int i = 1; i <= 4; ++i)
    {
        const dimensionedScalar v[2] =
            {{"q", dimPressure, scalar(i)}, {"r", dimless, scalar(10*i)}};
        a.addTimeLayer(v, i);
    }
    a.save(owner, 4);

    // Resumed at time 4: the next mean covers layers 1 to 5
    averager<dimensionedScalar> b;
    b.reset(100, 2, 0);
    b.restore(owner, 4);
    check(b.nLayers() == 4, "restored layers");
    const dimensionedScalar v5[2] = {{"q", dimPressure, 5}, {"r", dimless, 50}};
    b.addTimeLayer(v5, 5);
    dimensionedScalar means[2] = {{"q", dimPressure, -1}, {"r", dimless, -1}};
    b.calcAverages(means);
    near(means[0].value(), 3, 1e-14, "resumed mean of the point's five layers");
    near(means[1].value(), 30, 1e-14, "resumed mean of the second value");
    b.calcPointEndAverages(means);
    near(means[0].value(), 4, 1e-14, "resumed point end: the newest three of five layers");

    // Saved at a time of more digits than its directory's name (2 degrees
    // of a turn): restored at the time the name reads back as, within half
    // a step, and not at the next step
    averager<dimensionedScalar> rounded;
    rounded.reset(100, 2, 0);
    rounded.addTimeLayer(v5, 0.0313333333333333);
    rounded.save(owner, 0.0313333333333333);
    const scalar step = 0.000222222;
    averager<dimensionedScalar> resumed;
    resumed.reset(100, 2, 0);
    resumed.restore(owner, 0.0313333, step/2);
    check(resumed.nLayers() == 1, "state of a rounded time restored");
    averager<dimensionedScalar> nextStep;
    nextStep.reset(100, 2, 0);
    nextStep.restore(owner, 0.0313333 + step, step/2);
    check(nextStep.nLayers() == 0, "state of the step before not restored");
    a.save(owner, 4);

    // Saved at another time, or for another number of values: nothing restored
    averager<dimensionedScalar> c;
    c.reset(100, 2, 0);
    c.restore(owner, 3);
    check(c.nLayers() == 0, "state of another time not restored");
    averager<dimensionedScalar> d;
    d.reset(100, 3, 0);
    d.restore(owner, 4);
    check(d.nLayers() == 0, "state of another size not restored");

    // The end of a point: the next point's first mean is its own first value
    b.restart();
    const dimensionedScalar v6[2] = {{"q", dimPressure, 60}, {"r", dimless, 7}};
    b.addTimeLayer(v6, 6);
    b.calcAverages(means);
    near(means[0].value(), 60, 1e-14, "restart: the next point's own mean");
    check(b.nLayers() == 1 && b.enabled(), "restart keeps the window");
}


static void testSets(const fvMesh& mesh)
{
    const dictionary dict(parse("inlet 1; outlet 2.5; mid 12;"));
    const patchesZones set(mesh, dict, false);
    check(set.patches().size() == 2 && set.faceZones().size() == 1, "dictionary form members");
    check
    (
        set.patches().size() == 2 && set.patches()[0]->name() == "inlet"
     && set.patches()[1]->name() == "outlet" && set.patchMultipliers()[1] == 2.5
     && set.faceZoneMultipliers()[0] == 12,
        "dictionary form order and multipliers"
    );

    const patchesZones list(mesh, parse("inletPatches (inlet mid);"), "inlet", true);
    check
    (
        list.patchMultipliers().size() == 1 && list.patchMultipliers()[0] == 1
     && list.faceZoneMultipliers().size() == 1 && list.faceZoneMultipliers()[0] == 1,
        "list form default multiplier 1"
    );
    const patchesZones list3(mesh, parse("torquePatches (walls); torqueMultiplier 3;"), "torque", false);
    check(list3.patchMultipliers()[0] == 3, "list form multiplier");

    const patchesZones empty(mesh, parse("inletPatches ();"), "inlet", true);
    check(empty.empty(), "empty list form accepted where allowed");

    const std::string emptyError = fatalText([&]{ patchesZones(mesh, parse(""), false); });
    check(emptyError.find(" is empty.") != std::string::npos, "empty dictionary refused: " + emptyError);

    const std::string unknown = fatalText([&]{ patchesZones(mesh, parse("nothing 1;"), false); });
    check
    (
        unknown == "Found neither patch nor faceZone matching \"nothing\" in region region0",
        "unknown name message: " + unknown
    );

    const label firstOutletFace = mesh.boundaryMesh()["outlet"].start();
    check(getPatchFromFace(mesh, 0) == -1, "internal face has no patch");
    check
    (
        mesh.boundaryMesh()["outlet"].size() == 0
     || getPatchFromFace(mesh, firstOutletFace) == mesh.boundaryMesh().findPatchID("outlet"),
        "first face of a patch"
    );
}


static void testFlows(const fvMesh& mesh, const Time& runTime)
{
    // x velocity 1 where y < 0.1, 3 above; the inlet area is 0.1 m2
    volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh,
        dimensionedVector("U", dimVelocity, vector(1, 0, 0)),
        "calculated"
    );
    forAll(U.boundaryField(), patchi)
    {
        const vectorField& C = mesh.C().boundaryField()[patchi];
        forAll(C, facei)
        {
            U.boundaryFieldRef()[patchi][facei] = vector(C[facei].y() < 0.1 ? 1 : 3, 0, 0);
        }
    }
    forAll(U, celli)
    {
        U[celli] = vector(mesh.C()[celli].y() < 0.1 ? 1 : 3, 0, 0);
    }

    volScalarField p
    (
        IOobject("p", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh,
        dimensionedScalar("p", dimPressure/dimDensity, 5),
        "calculated"
    );

    // Uniform 1 m/s flux for the flow rates: 0.1 m3/s through every cross-section
    surfaceScalarField phi
    (
        IOobject("phi", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh.Sf() & dimensionedVector("U", dimVelocity, vector(1, 0, 0))
    );

    const word base =
        "type efficiency; rhoName rhoInf; rhoInf 1000; pRef 100; axis (0 0 1);"
        " omega 10; origin (0 0 0);";
    const word torque = " torquePatchesDict { walls 1; }";

    functionObjects::efficiency eff
    (
        "eff",
        runTime,
        parse(base + torque + " machineType pump; inletPatchesDict { inlet 3; }"
              " outletPatchesDict { mid 1; } log false;")
    );
    check(eff.active(), "object active");

    dimensionedScalar mass("m", dimless, 7);
    dimensionedScalar vol("v", dimless, 7);
    eff.calcFlow(eff.inletSet(), mass, vol);
    near(vol.value(), 0.3, 1e-12, "inlet multiplier 3 x 0.1 m3/s");
    near(mass.value(), 300, 1e-9, "mass flow with rhoInf 1000");
    check(vol.dimensions() == dimVolume/dimTime && mass.dimensions() == dimMass/dimTime, "flow dimensions");

    // The mid-plane zone crosses the processor boundary of the 2-rank run
    eff.calcFlow(eff.outletSet(), mass, vol);
    near(vol.value(), 0.1, 1e-12, "zone flow counts every face once");

    // A mass flux (density 2): the mass flow is its sum, the volume flow that over the density
    {
        volScalarField rho
        (
            IOobject("rho", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
            mesh,
            dimensionedScalar("rho", dimDensity, 2),
            "calculated"
        );
        surfaceScalarField mphi
        (
            IOobject("mphi", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
            linearInterpolate(rho)*phi
        );
        functionObjects::efficiency gas
        (
            "effGas",
            runTime,
            parse
            (
                "type efficiency; rhoName rho; phiName mphi; axis (0 0 1); omega 10;"
                " origin (0 0 0);" + torque + " machineType pump;"
                " inletPatchesDict { inlet 3; } outletPatchesDict { mid 1; } log false;"
            )
        );
        gas.calcFlow(gas.inletSet(), mass, vol);
        near(mass.value(), 0.6, 1e-12, "compressible inlet mass flow, multiplier 3");
        near(vol.value(), 0.3, 1e-12, "compressible inlet volume flow, multiplier 3");
        gas.calcFlow(gas.outletSet(), mass, vol);
        near(mass.value(), 0.2, 1e-12, "compressible zone mass flow counts every face once");
        near(vol.value(), 0.1, 1e-12, "compressible zone volume flow over the face density");
        check(vol.dimensions() == dimVolume/dimTime && mass.dimensions() == dimMass/dimTime,
              "compressible flow dimensions");
    }

    // Zone faces on the outlet patch with false flips do not count
    const patchesZones outletZone(mesh, parse("outletZone 1;"), false);
    eff.calcFlow(outletZone, mass, vol);
    near(vol.value(), 0, 1e-15, "zone boundary faces with false flips");

    // Patch-only backflow: net magnitude; with a zone in the set: magnitudes
    surfaceScalarField& phiRef = phi;
    scalarField& phiIn = phiRef.boundaryFieldRef()[mesh.boundaryMesh().findPatchID("inlet")];
    const vectorField& Cin = mesh.C().boundaryField()[mesh.boundaryMesh().findPatchID("inlet")];
    forAll(phiIn, facei)
    {
        if (Cin[facei].y() < 0.1)
        {
            phiIn[facei] = -0.5*phiIn[facei];
        }
    }
    const patchesZones inletOnly(mesh, parse("inlet 1;"), false);
    const patchesZones inletAndZone(mesh, parse("inlet 1; outletZone 1;"), false);
    eff.calcFlow(inletOnly, mass, vol);
    near(vol.value(), 0.05 - 0.025, 1e-12, "patch backflow gives the net magnitude");
    eff.calcFlow(inletAndZone, mass, vol);
    near(vol.value(), 0.05 + 0.025, 1e-12, "patch with a zone gives the face magnitudes");

    // Averages: uniform 5; root mean square speed half at 1, half at 3
    near(eff.average(p, inletAndZone).value(), 5, 1e-12, "uniform field mean");
    near(std::sqrt(eff.average(magSqr(U)(), inletOnly).value()), std::sqrt(5.0), 1e-12, "rms inlet speed");
    near(eff.average(p, eff.outletSet()).value(), 5, 1e-12, "uniform field mean over a zone");
    near(eff.average(p, patchesZones(mesh, parse("inletPatches ();"), "inlet", true)).value(), 0, 0, "empty set mean");

    // Flux weights through a zone against its orientation stay a mean
    functionObjects::efficiency fluxWeighted
    (
        "effFlux",
        runTime,
        parse(base + " machineType stator; inletPatchesDict { mid 1; }"
              " outletPatchesDict { outlet 1; } fluxWeights true; log false;")
    );
    phiRef *= -1;
    near(fluxWeighted.average(p, fluxWeighted.inletSet()).value(), 5, 1e-12, "backflow zone flux-weighted mean");
    phiRef *= -1;

    testAveragerState(eff);
    testAveragerWithoutNumbers(eff);

    // Forces: the pressure force on one flat patch; a kinematic pressure is
    // relative to pRef already, so pRef adds nothing
    p == dimensionedScalar("p", dimPressure/dimDensity, 0.1);
    const label outleti = mesh.boundaryMesh().findPatchID("outlet");
    const scalar A = gSum(mesh.magSf().boundaryField()[outleti]);
    const vector dxS = gSum
    (
        (mesh.C().boundaryField()[outleti] ^ mesh.Sf().boundaryField()[outleti])()
    );
    const dictionary forceDict(parse("outlet 1;"));
    const efficiency::forcesMoments fm = eff.calcForcesMoment(patchesZones(mesh, forceDict, false));
    near(fm.first().first().value().x(), 100*A, 1e-12, "kinematic pressure force, pRef not added");
    near(mag(fm.second().first().value() - 100*dxS), 0, 1e-12, "kinematic pressure moment");
    const efficiency::forcesMoments fm12 = eff.calcForcesMoment(patchesZones(mesh, parse("outlet 12;"), false));
    near(fm12.first().first().value().x(), 1200*A, 1e-12, "multiplier 12 on the force");
    check(mag(fm.first().second().value()) < 1e-12, "no viscosity model, no viscous force");

    functionObjects::efficiency prop
    (
        "effProp",
        runTime,
        parse(base + torque + " machineType propeller; refDimension 1; inletPatchesDict { inlet 1; }"
              " outletPatchesDict { outlet 1; } log false;")
    );
    const efficiency::forcesMoments fmP = prop.calcForcesMoment(patchesZones(mesh, forceDict, false));
    near(fmP.first().first().value().x(), 100*A, 1e-12, "propeller force as any other");

    // A pressure in Pa (compressible, heat transfer) is absolute: the forces
    // and moments take it relative to pRef, on an open patch too
    volScalarField pa
    (
        IOobject("pa", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh,
        dimensionedScalar("pa", dimPressure, 100100),
        "calculated"
    );
    functionObjects::efficiency gas
    (
        "effGas",
        runTime,
        parse
        (
            "type efficiency; pName pa; rhoName rhoInf; rhoInf 1.2; pRef 100000; axis (0 0 1);"
            " omega 10; origin (0 0 0);" + torque + " machineType fan;"
            " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;"
        )
    );
    const efficiency::forcesMoments fmGas = gas.calcForcesMoment(patchesZones(mesh, forceDict, false));
    near(fmGas.first().first().value().x(), 100*A, 1e-9, "Pa pressure force relative to pRef");
    near(mag(fmGas.second().first().value() - 100*dxS), 0, 1e-9, "Pa pressure moment relative to pRef");
    functionObjects::efficiency gasNoRef
    (
        "effGasNoRef",
        runTime,
        parse
        (
            "type efficiency; pName pa; rhoName rhoInf; rhoInf 1.2; axis (0 0 1);"
            " omega 10; origin (0 0 0);" + torque + " machineType fan;"
            " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;"
        )
    );
    near
    (
        gasNoRef.calcForcesMoment(patchesZones(mesh, forceDict, false)).first().first().value().x(),
        100100*A, 1e-9, "Pa pressure force without pRef is absolute"
    );
    pa == dimensionedScalar("pa", dimPressure, 100000);
    const efficiency::forcesMoments closedGas =
        gas.calcForcesMoment(patchesZones(mesh, parse("inlet 1; outlet 1; walls 1;"), false));
    near(mag(closedGas.first().first().value()), 0, 1e-7, "closed surface force, Pa");
    near(mag(closedGas.second().first().value()), 0, 1e-7, "closed surface moment, Pa");

    // A closed surface under uniform pressure
    p == dimensionedScalar("p", dimPressure/dimDensity, 3);
    const efficiency::forcesMoments closed =
        eff.calcForcesMoment(patchesZones(mesh, parse("inlet 1; outlet 1; walls 1;"), false));
    near(mag(closed.first().first().value()), 0, 1e-9, "closed surface force");
    near(mag(closed.second().first().value()), 0, 1e-9, "closed surface moment");

    // A stator reads no rotation and has no torque
    functionObjects::efficiency stator
    (
        "effStator",
        runTime,
        parse("type efficiency; rhoName rhoInf; rhoInf 1000; machineType stator;"
              " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;")
    );
    check(!stator.useTorque() && stator.torqueSet().empty(), "stator without torque");
    functionObjects::efficiency tunnel
    (
        "effTunnel",
        runTime,
        parse(base + " machineType virtualTunnel; torquePatchesDict {}"
              " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;")
    );
    check(!tunnel.useTorque(), "virtual tunnel with an empty torque set");

    const std::string mismatch = fatalText([&]
    {
        functionObjects::efficiency("effNoRef", runTime,
            parse("type efficiency; machineType stator; rhoName rho;"
                  " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; }"));
    });
    check(mismatch.find("Not found field rho and rhoInf not specified or zero!") == 0,
          "missing density message: " + mismatch);
    const std::string noD = fatalText([&]
    {
        functionObjects::efficiency("effNoD", runTime,
            parse(base + torque + " machineType windTurbine; inletPatchesDict { inlet 1; }"
                  " outletPatchesDict { outlet 1; }"));
    });
    check(noD == "No refDimension found. Entry refDimension is mandatory forwindTurbine.\n",
          "missing refDimension message: " + noD);
    const std::string noInlet = fatalText([&]
    {
        functionObjects::efficiency("effNoIn", runTime,
            parse(base + torque + " machineType fan; outletPatchesDict { outlet 1; }"));
    });
    check(noInlet == "Not found inletPatchesDict nor inletPatches, one of these is required",
          "missing inlet message: " + noInlet);
}


static machineFormulas::inputs baseInputs(const word& type)
{
    machineFormulas::inputs in;
    in.machineType = type;
    in.logging = true;
    in.volFlowIn = in.volFlowOut = 0.1;
    in.massFlowIn = in.massFlowOut = 100;
    in.MdotOmega = -2000;
    in.omegaMag = 100;
    in.MdotAxis = -20;
    in.axialForce = 50;
    in.magSqrUIn = in.magSqrUOut = 4;
    in.pIn = 10;
    in.pOut = 20;
    in.pTotIn = 12;
    in.pTotOut = 22;
    in.rhoMean = 1000;
    in.pScale = 1000;
    in.rhoInf = 1000;
    return in;
}


static void testFormulas()
{
    using namespace machineFormulas;
    const scalar tol = 1e-9;

    // fan: never negative; no coefficients without a diameter; zero outlet pressure
    {
        inputs in = baseInputs("fan");
        in.rhoMean = 1;
        outputs out = evaluate(in);
        check(out.thrown.empty() && out.values[EFFICIENCY] > 0, "fan efficiency positive");
        check(out.values[PHI] == 0 && out.values[PSI] == 0, "fan without refDimension has no phi, psi");
        const scalar f = 1 - 0.36*10/20.0;
        near(out.values[EFFICIENCY], mag(f*10*0.1*1000/-2000), tol, "fan efficiency");
        in.refDimension = 0.5;
        out = evaluate(in);
        near(out.values[PHI], 2.545*0.1/(100*0.125), tol, "fan phi with the constant 2.545");
        in.omegaMag = 0;
        in.MdotOmega = 0;
        out = evaluate(in);
        check(out.thrown == "power = 0" && out.values[PHI] == 0, "fan at rest: no coefficients, power = 0");
        // A shaft power zero against the flow power (a speed of 1e-30 RPM): as at rest; one just
        // above the flow power's rounding still divides
        const scalar Pt = mag(f*10*0.1*1000);
        for (const scalar Ps : {-1e-31, 1e-31, -0.5*Pt*eps})
        {
            in = baseInputs("fan");
            in.rhoMean = 1;
            in.MdotOmega = Ps;
            check(evaluate(in).thrown == "power = 0", "fan with a vanishing shaft power");
        }
        in = baseInputs("fan");
        in.rhoMean = 1;
        in.MdotOmega = -4*Pt*eps;
        out = evaluate(in);
        check(out.thrown.empty(), "fan with a small shaft power above the rounding");
        near(out.values[EFFICIENCY]*eps, 0.25, 1e-9, "its efficiency");
        in = baseInputs("fan");
        in.pOut = 0;
        check(evaluate(in).thrown == "result[P_OUT] = 0", "fan zero outlet pressure");
        // Turned backwards: the shaft still works on the flow, whose total pressure falls. The
        // flow and shaft powers have opposite signs and so has the efficiency; driven by the
        // flow (both signs turned) it is positive again
        in = baseInputs("fan");
        in.rhoMean = 1;
        in.pOut = 10;
        in.pIn = 20;
        const scalar back = (1 - 0.36*(-10)/10.0)*(-10)*0.1*1000;
        near(evaluate(in).values[EFFICIENCY], back/2000, tol, "backward fan efficiency negative");
        in.MdotOmega = 2000;
        near(evaluate(in).values[EFFICIENCY], -back/2000, tol, "windmilling fan efficiency positive");
    }
    // pump: head 1 m from 9810 Pa; sign kept
    {
        inputs in = baseInputs("pump");
        in.pTotIn = 0;
        in.pTotOut = 9.81;
        in.g = 9.81;
        outputs out = evaluate(in);
        near(out.values[HEAD], 1, tol, "pump head");
        near(out.values[DELTA_P_TOT], 9810, tol, "pump pressure rise in Pa");
        near(out.values[EFFICIENCY], 1000*(-9.81)*0.1/-2000, tol, "pump efficiency sign");
        in.MdotOmega = 0;
        check(evaluate(in).thrown == "power = 0", "pump at rest");
        in.MdotOmega = 1e-30;
        check(evaluate(in).thrown == "power = 0", "pump with a vanishing shaft power");
    }
    // compressor: 0.821; at rest after the efficiency
    {
        inputs in = baseInputs("compressor");
        in.TTotIn = 300;
        in.TTotOut = 380;
        in.pTotIn = 1e5;
        in.pTotOut = 2e5;
        in.kappa = 1.4;
        in.pScale = 1;
        outputs out = evaluate(in);
        near(out.values[EFFICIENCY], (300*std::pow(2.0, 0.4/1.4) - 300)/80, tol, "compressor efficiency");
        check(mag(out.values[EFFICIENCY] - 0.821) < 1e-3, "compressor efficiency about 0.821");
        in.MdotOmega = 0;
        out = evaluate(in);
        check(out.thrown == "power = 0", "compressor at rest");
        in.MdotOmega = -2000*1e-30*6.283185307179586/60;
        check(evaluate(in).thrown == "power = 0", "compressor at 1e-30 RPM");
        in.pTotIn = 0;
        check(evaluate(in).thrown == "result[P_TOT_IN] = 0", "compressor zero inlet total pressure");
        in.pTotIn = 1e5;
        in.TTotOut = 300;
        check(evaluate(in).thrown == "TTotDelta = 0", "compressor zero temperature rise");
    }
    // propeller: n = 1, J = 2; at rest no coefficients or efficiency instead
    // of infinities, every other quantity as at a speed
    {
        inputs in = baseInputs("propeller");
        in.omegaMag = 6.283185307179586;
        in.MdotOmega = -20*in.omegaMag;
        in.refDimension = 1;
        in.magSqrUIn = 4;
        in.rhoMean = 1000;
        outputs out = evaluate(in);
        near(out.values[ADV_RATIO], 2, tol, "propeller advance ratio");
        near(out.values[THRUST_CO], 50/1000.0, tol, "propeller thrust coefficient");
        near(out.values[TORQUE_CO], 20/1000.0, tol, "propeller torque coefficient");
        near(out.values[EFFICIENCY], 2*0.05/(6.283185307179586*0.02), tol, "propeller efficiency");
        check(out.lines.size() > 1 && out.lines[1].label == " UIn ", "propeller prints UIn first");
        const auto atRest = [&](const inputs& rest, const std::string& what)
        {
            const outputs o = evaluate(rest);
            check(o.thrown.empty() && o.undefinedBy == "RPS = 0", what + ": its guard's word, no skip");
            for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
            {
                const bool none =
                    q == EFFICIENCY || q == ADV_RATIO || q == THRUST_CO || q == TORQUE_CO;
                check(o.undefined[q] == none, what + ": " + quantityName(q) + (none ? " without" : " with") + " a value");
                check(none ? std::isnan(o.values[q]) : std::isfinite(o.values[q]), what + ": " + quantityName(q));
            }
            // The flows, the torque about the axis, the axial force and the pressures in Pa
            near(o.values[VOL_FLOW_IN], 0.1, tol, what + ": flow");
            near(o.values[MASS_FLOW_OUT], 100, tol, what + ": mass flow");
            near(o.values[TORQUE], 20, tol, what + ": torque");
            near(o.values[AX_FORCE], 50, tol, what + ": axial force");
            near(o.values[P_TOT_OUT], 22*1000, tol, what + ": outlet total pressure");
            near(o.values[DELTA_P_TOT], 10*1000, tol, what + ": total pressure rise");
            near(o.values[MAG_U_IN], 2, tol, what + ": inflow speed");
            check(o.values[POWER] < 1e-12, what + ": no power");
        };
        in = baseInputs("propeller");
        in.refDimension = 1;
        in.omegaMag = 0;
        in.MdotOmega = 0;
        atRest(in, "propeller at rest");
        // At 1e-30 RPM (and just below the thrust power's rounding): as at rest; a torque of 0
        // at a real speed is still the torque's own word
        const scalar omega30 = 1e-30*6.283185307179586/60;
        for (const scalar omega : {omega30, 1e-20})
        {
            in = baseInputs("propeller");
            in.refDimension = 1;
            in.omegaMag = omega;
            in.MdotOmega = -20*omega;
            atRest(in, "propeller at a vanishing speed");
        }
        in = baseInputs("propeller");
        in.refDimension = 1;
        in.omegaMag = 1e-12;
        in.MdotOmega = -20*in.omegaMag;
        out = evaluate(in);
        check(out.thrown.empty(), "propeller at a small speed above the rounding");
        near(out.values[EFFICIENCY], 2*50/(20*1e-12), 1e-9, "its efficiency, thrust over shaft power");
        in.omegaMag = 6.283185307179586;
        in.MdotOmega = 0;
        check(evaluate(in).thrown == "torque_co = 0", "propeller without torque");
        // The same motion with the axis written the other way: the axial force and the flow's
        // axial velocity turn their signs, the thrust and the efficiency keep theirs
        for (const scalar flowAlongAxis : {-3.0, 3.0})
        {
            in = baseInputs("propeller");
            in.omegaMag = 6.283185307179586;
            in.MdotOmega = -20*in.omegaMag;
            in.refDimension = 1;
            in.axialVelocity = flowAlongAxis;
            in.axialForce = flowAlongAxis > 0 ? -50 : 50;
            out = evaluate(in);
            near(out.values[THRUST_CO], 50/1000.0, tol, "propeller thrust against the flow");
            near(out.values[EFFICIENCY], 2*0.05/(6.283185307179586*0.02), tol, "propeller efficiency either axis");
            near(out.values[AX_FORCE], in.axialForce, tol, "axial force along the written axis");
            // Pushed along the flow (a propeller turned backwards): negative
            in.axialForce = -in.axialForce;
            check(evaluate(in).values[EFFICIENCY] < 0, "propeller pushed along the flow");
        }
    }
    // hydroTurbine: head 10 m, efficiency 0.9, zero flow
    {
        inputs in = baseInputs("hydroTurbine");
        in.pTotIn = 98.1;
        in.pTotOut = 0;
        in.g = 9.81;
        const scalar E = 98.1*0.1;
        in.MdotOmega = 0.9*E*1000;
        outputs out = evaluate(in);
        near(out.values[HEAD], 10, tol, "hydro turbine head");
        near(out.values[EFFICIENCY], 0.9, tol, "hydro turbine efficiency");
        in.volFlowIn = in.volFlowOut = 0;
        check(evaluate(in).thrown == "deltaE = 0", "hydro turbine without flow");
    }
    // turbine: 0.835, uncapped 1.113, guarded divisors
    {
        inputs in = baseInputs("turbine");
        in.TTotIn = 1000;
        in.TTotOut = 850;
        in.pTotIn = 2e5;
        in.pOut = 1e5;
        in.kappa = 1.4;
        in.Cp = 1005;
        in.pScale = 1;
        outputs out = evaluate(in);
        const scalar dTs = 1000 - 1000*std::pow(0.5, 0.4/1.4);
        near(dTs, 179.66, 1e-4, "turbine isentropic drop");
        near(out.values[EFFICIENCY], 150/dTs, tol, "turbine efficiency");
        near(out.values[EFFIC_TT], 150/(dTs - 0.5*4/1005), tol, "turbine total-to-total");
        in.TTotOut = 800;
        near(evaluate(in).values[EFFICIENCY], 200/dTs, tol, "turbine efficiency not capped");
        in.pTotIn = 0;
        check(!evaluate(in).thrown.empty(), "turbine zero inlet total pressure gives no row");
        in.pTotIn = 1e5;
        check(!evaluate(in).thrown.empty(), "turbine zero isentropic drop gives no row");
    }
    // windTurbine: reference power 27944.5 W
    {
        inputs in = baseInputs("windTurbine");
        in.rhoMean = 1.2;
        in.refDimension = 10;
        in.magSqrUIn = 100;
        const scalar Pref = 0.2965*1.2*3.141592653589793*25*1000;
        near(Pref, 27944.5, 1e-5, "wind turbine reference power");
        in.MdotOmega = Pref;
        near(evaluate(in).values[EFFICIENCY], 1, tol, "wind turbine efficiency");
        // A rotor that drives the air takes shaft power: negative, while power stays its size
        in.MdotOmega = -Pref;
        outputs out = evaluate(in);
        near(out.values[EFFICIENCY], -1, tol, "wind turbine driving the air");
        near(out.values[POWER], Pref, tol, "its power is the magnitude");
    }
    // stator and virtualTunnel: efficiency is the pressure ratio; no torque
    for (const word& type : {word("stator"), word("virtualTunnel")})
    {
        inputs in = baseInputs(type);
        in.useTorque = false;
        in.MdotOmega = in.MdotAxis = in.axialForce = 0;
        outputs out = evaluate(in);
        near(out.values[EFFICIENCY], out.values[P_TOT_RATIO], tol, type + " efficiency is the ratio");
        near(out.values[P_TOT_RATIO], 22/12.0, tol, type + " pressure ratio");
        check(out.values[TORQUE] == 0 && out.values[POWER] == 0 && out.values[AX_FORCE] == 0,
              type + " has no torque, power or axial force");
    }
    // A gas fan with a total temperature: the compressor's total-to-total efficiency
    {
        inputs in = baseInputs("fan");
        in.compressible = true;
        in.hasTTot = true;
        in.kappa = 1.4;
        in.pTotIn = 1e5; in.pTotOut = 1.01e5;
        in.TTotIn = 293; in.TTotOut = 294;
        const outputs out = evaluate(in);
        near(out.values[EFFIC_TT], 293*(std::pow(1.01, 0.4/1.4) - 1), 1e-12, "gas fan total-to-total");
        near(out.values[T_TOT_OUT], 294, 1e-12, "gas fan outlet total temperature");
        in.TTotOut = 293;
        check(evaluate(in).values[EFFIC_TT] == 0, "gas fan without a rise leaves effic_TT at 0");
    }
    // Without a total temperature only turbine fills effic_TT; only pump and hydroTurbine the head
    for (const word type : {"fan", "pump", "compressor", "propeller", "hydroTurbine",
                            "windTurbine", "stator", "virtualTunnel"})
    {
        inputs in = baseInputs(type);
        in.TTotIn = 300; in.TTotOut = 380; in.refDimension = 1; in.pScale = 1;
        const outputs out = evaluate(in);
        check(out.values[EFFIC_TT] == 0, type + " leaves effic_TT at 0");
        if (type != "pump" && type != "hydroTurbine")
        {
            check(out.values[HEAD] == 0, type + " leaves head at 0");
        }
        for (const scalar v : out.values)
        {
            check(std::isfinite(v), type + " values finite");
        }
    }
    // Log lines: logging off prints nothing; debug only with debug
    {
        inputs in = baseInputs("pump");
        in.logging = false;
        check(evaluate(in).lines.empty(), "no lines with logging off");
        in.logging = true;
        bool anyDebug = false;
        for (const logLine& l : evaluate(in).lines) anyDebug = anyDebug || l.debug;
        check(!anyDebug, "no debug lines without debug");
    }
    // Zero angular velocity: the torque about the axis, never NaN
    {
        inputs in = baseInputs("pump");
        in.omegaMag = 0;
        in.MdotOmega = 0;
        in.MdotAxis = -20;
        const outputs out = evaluate(in);
        check(out.thrown == "power = 0", "pump at zero speed skips the row");
        near(out.values[TORQUE], 20, tol, "torque at zero speed");
    }

    const std::string wrong = fatalText([]{ evaluate(baseInputs("mixer")); });
    check(wrong.find("Wrong machine type mixer. Machine types implemented are fan, pump,") == 0,
          "unknown machine type: " + wrong);
}


//- A cell field of value v, with inlet and outlet face values of their own
static tmp<volScalarField> sideField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims,
    scalar v,
    scalar inlet,
    scalar outlet
)
{
    tmp<volScalarField> tf
    (
        new volScalarField
        (
            IOobject(name, mesh.time().timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
            mesh,
            dimensionedScalar(name, dims, v),
            "calculated"
        )
    );
    tf.ref().boundaryFieldRef()[mesh.boundaryMesh().findPatchID("inlet")] = inlet;
    tf.ref().boundaryFieldRef()[mesh.boundaryMesh().findPatchID("outlet")] = outlet;
    return tf;
}


static void testGasTurbine(const fvMesh& mesh, const Time& runTime)
{
    // The gas constants come from the registered thermophysical properties
    IOdictionary* thermoDict = new IOdictionary
    (
        IOobject
        (
            "thermophysicalProperties", runTime.constant(), mesh,
            IOobject::NO_READ, IOobject::NO_WRITE, true
        ),
        parse("mixture { specie { molWeight 28.9; } thermodynamics { Cp 1005; Hf 0; } }")
    );
    thermoDict->store();

    const volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh,
        dimensionedVector("U", dimVelocity, vector(2, 0, 0)),
        "calculated"
    );
    const surfaceScalarField phi
    (
        IOobject("phi", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::NO_WRITE),
        mesh.Sf() & dimensionedVector("U", dimVelocity, vector(1, 0, 0))
    );
    // Absolute pressures in Pa: pOut / pTotIn = 0.5; total temperatures 1000 K and 850 K
    const tmp<volScalarField> p(sideField(mesh, "p", dimPressure, 1.5e5, 1.8e5, 1e5));
    const tmp<volScalarField> pTot(sideField(mesh, "pTot", dimPressure, 1.5e5, 2e5, 1.2e5));
    const tmp<volScalarField> T(sideField(mesh, "T", dimTemperature, 900, 990, 840));
    const tmp<volScalarField> TTot(sideField(mesh, "TTot", dimTemperature, 900, 1000, 850));

    functionObjects::efficiency turbine
    (
        "effTurbine",
        runTime,
        parse
        (
            "type efficiency; rhoInf 1; axis (0 0 1); omega 10; origin (0 0 0);"
            " torquePatchesDict { walls 1; } machineType turbine;"
            " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;"
        )
    );

    List<dimensionedScalar> values(N_OUTPUT_QUANTITIES, dimensionedScalar("v", dimless, 0));
    List<dimensionedScalar> averages(values);
    turbine.machineEfficiency("turbine", values.begin(), averages.begin());

    const scalar Rspec = 8314.462175/28.9;
    const scalar kappa = 1005/(1005 - Rspec);
    const scalar dTs = 1000 - 1000*std::pow(0.5, (kappa - 1)/kappa);
    near(values[P_IN].value(), 1.8e5, 1e-12, "turbine inlet pressure from p");
    near(values[P_TOT_OUT].value(), 1.2e5, 1e-12, "turbine outlet total pressure from pTot");
    near(values[T_OUT].value(), 840, 1e-12, "turbine outlet temperature from T");
    near(values[P_TOT_RATIO].value(), 2e5/1.2e5, 1e-12, "turbine pressure ratio inlet over outlet");
    near(values[T_TOT_RATIO].value(), 1000.0/850, 1e-12, "turbine temperature ratio inlet over outlet");
    near(values[DELTA_T_TOT].value(), -150, 1e-12, "turbine total temperature rise");
    near(values[EFFICIENCY].value(), 150/dTs, 1e-12, "turbine efficiency with the gas's kappa");
    near(values[EFFIC_TT].value(), 150/(dTs - 0.5*4/1005), 1e-12, "turbine total-to-total efficiency");
    check(values[MASS_FLOW_IN].dimensions() == dimMass/dimTime, "turbine flow dimensions");
    check(values[P_IN].dimensions() == dimPressure, "turbine pressure dimensions");

    // A compressible stator takes its total pressures from pTot: outlet over inlet
    functionObjects::efficiency stator
    (
        "effStator",
        runTime,
        parse
        (
            "type efficiency; rhoInf 1; machineType stator;"
            " inletPatchesDict { inlet 1; } outletPatchesDict { outlet 1; } log false;"
        )
    );
    List<dimensionedScalar> sv(N_OUTPUT_QUANTITIES, dimensionedScalar("v", dimless, 0));
    List<dimensionedScalar> sa(sv);
    stator.machineEfficiency("stator", sv.begin(), sa.begin());
    near(sv[P_TOT_IN].value(), 2e5, 1e-12, "stator inlet total pressure from pTot");
    near(sv[DELTA_P_TOT].value(), -0.8e5, 1e-12, "stator total pressure rise");
    near(sv[P_TOT_RATIO].value(), 0.6, 1e-12, "stator pressure ratio outlet over inlet");
    near(sv[EFFICIENCY].value(), 0.6, 1e-12, "stator efficiency is the pressure ratio");
    near(sv[T_IN].value(), 990, 1e-12, "stator inlet temperature");
    near(sv[T_TOT_RATIO].value(), 0.85, 1e-12, "stator temperature ratio outlet over inlet");

    thermoDict->checkOut();
}


int main(int argc, char *argv[])
{
    argList::noFunctionObjects();
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    FatalError.throwExceptions();
    FatalIOError.throwExceptions();

    testAverager();
    testSets(mesh);
    testFlows(mesh, runTime);
    testGasTurbine(mesh, runTime);
    testFormulas();

    Info<< "failures: " << failures << endl;
    return failures > 0;
}
