#include "boundingTools.H"
#include "dimensionedScalar.H"
#include "HashTable.H"
#include "Pair.H"

namespace Foam
{

// Running extrema start one tenth of the largest double away.
static const scalar boundStart = 1.7976931348623158e307;

const dictionary* findBoundDict(const fvMesh& mesh)
{
    const dictionary& solution = mesh.solutionDict();

    for (const word& key : {word("boundingCoeffs"), word("SIMPLE")})
    {
        const entry* e = solution.findEntry(key, keyType::REGEX);
        if (e)
        {
            if (!e->isDict())
            {
                FatalErrorIn("Foam::findBoundDict")
                    << "entry " << key
                    << " found, but it is not a subdictionary."
                    << exit(FatalError);
            }
            return &e->dict();
        }
    }
    return nullptr;
}


// Clip every cell and face value beyond bound (above it when upper), report the counts and extrema.
static void clipScalar
(
    volScalarField& field,
    const word& name,
    const scalar bound,
    const scalar scale,
    const bool upper
)
{
    const auto beyond = [upper](scalar v, scalar b)
    {
        return upper ? v > b : v < b;
    };
    const auto better = [upper](scalar v, scalar ext)
    {
        return upper ? v > ext : v < ext;
    };

    label nCells = 0;
    scalar cellExt = upper ? -boundStart : boundStart;
    scalarField& cells = field.primitiveFieldRef();
    for (scalar& v : cells)
    {
        if (beyond(v, bound))
        {
            v = bound;
            ++nCells;
        }
        if (better(v, cellExt))
        {
            cellExt = v;
        }
    }

    label nFaces = 0;
    label nWallFaces = 0;
    scalar faceExt = upper ? -boundStart : boundStart;
    for (fvPatchScalarField& pf : field.boundaryFieldRef())
    {
        const bool coupled = pf.coupled();
        for (scalar& v : pf)
        {
            if (beyond(v, bound))
            {
                v = bound;
                ++nFaces;
                if (!coupled)
                {
                    ++nWallFaces;
                }
            }
            if (better(v, faceExt))
            {
                faceExt = v;
            }
        }
    }

    reduce(nCells, sumOp<label>());
    reduce(nFaces, sumOp<label>());
    if (upper)
    {
        reduce(cellExt, maxOp<scalar>());
        reduce(faceExt, maxOp<scalar>());
    }
    else
    {
        reduce(cellExt, minOp<scalar>());
        reduce(faceExt, minOp<scalar>());
    }

    const word ext(upper ? "Max" : "Min");
    Info<< field.mesh().name() << " " << field.name() << ext << " bounded in "
        << nCells << " cells and " << nFaces << " faces, "
        << name << ext << " (cell) = " << cellExt/scale << ", "
        << name << ext << " (face) = " << faceExt/scale << endl;

    recordBoundHits
    (
        field.mesh(), field.name(), name, ext, bound/scale, nCells,
        returnReduce(nWallFaces, sumOp<label>())
    );
}


void boundScalarField
(
    volScalarField& field,
    const word& name,
    const scalar scale
)
{
    const dictionary* dictPtr = findBoundDict(field.mesh());
    if (!dictPtr)
    {
        Info<< "No bounding dict found, not bounding." << endl;
        return;
    }
    const dictionary& dict = *dictPtr;

    const word maxKey(name + "Max");
    const word minKey(name + "Min");
    const bool hasMax = dict.found(maxKey);
    const bool hasMin = dict.found(minKey);
    if (!hasMax && !hasMin)
    {
        Info<< "No bounds for " << field.name() << " found, not bounding."
            << endl;
        return;
    }

    if (hasMax)
    {
        const dimensionedScalar limit(maxKey, dict);
        clipScalar(field, name, limit.value()*scale, scale, true);
    }
    if (hasMin)
    {
        const dimensionedScalar limit(minKey, dict);
        clipScalar(field, name, limit.value()*scale, scale, false);
    }
}


namespace
{

// A limit's clipping over the window of the current point.
struct boundHits
{
    label iterations = 0;
    label lastTimeIndex = -1;
    label maxCells = 0;
    label maxWallFaces = 0;
    scalar limit = 0;
    scalar reportedEnd = -GREAT;
};

HashTable<boundHits> hitsByLimit;

// The point windows, read at the first call: later re-reads of the dictionary
// (the commands of a running case) do not change them.
const List<Pair<scalar>>& pointWindows(const dictionary& dict)
{
    static bool read = false;
    static List<Pair<scalar>> windows;
    if (!read)
    {
        read = true;
        if (dict.found("boundCheckWindows"))
        {
            windows = dict.get<List<Pair<scalar>>>("boundCheckWindows");
        }
    }
    return windows;
}

// A bound that holds more than this share of the cells is the answer there.
const scalar cellShare = 0.01;

} // End anonymous namespace


void recordBoundHits
(
    const fvMesh& mesh,
    const word& fieldName,
    const word& name,
    const word& ext,
    const scalar limit,
    const label nCells,
    const label nWallFaces
)
{
    const dictionary* dictPtr = findBoundDict(mesh);
    if (!dictPtr)
    {
        return;
    }
    const Time& runTime = mesh.time();
    const scalar t = runTime.value();
    const scalar tol = 0.5*runTime.deltaTValue();
    const word key(mesh.name() + "/" + fieldName + "/" + name + ext);

    for (const Pair<scalar>& window : pointWindows(*dictPtr))
    {
        const scalar start = window.first(), end = window.second();
        if (!(t > start + tol && t < end + tol))
        {
            continue;
        }
        boundHits& hits = hitsByLimit(key);
        if (hits.reportedEnd == end)
        {
            return;
        }
        const label allCells = returnReduce(mesh.nCells(), sumOp<label>());
        if (nWallFaces > 0 || nCells > cellShare*allCells)
        {
            if (hits.lastTimeIndex != runTime.timeIndex())
            {
                ++hits.iterations;
                hits.lastTimeIndex = runTime.timeIndex();
            }
            hits.maxCells = max(hits.maxCells, nCells);
            hits.maxWallFaces = max(hits.maxWallFaces, nWallFaces);
            hits.limit = limit;
        }
        if (t > end - tol)
        {
            if (hits.iterations > 0)
            {
                // The setup keyword: the two-phase and buoyant pressures
                // p_rgh take their limits from those of p.
                const word setupName(name == "p_rgh" ? word("p") : name);
                Info<< "Warning: the bound " << name << ext << " = "
                    << hits.limit << " (entry boundingCoeffs/" << name << ext
                    << " of system/fvSolution, setup keyword \""
                    << setupName << ext << "\") held " << fieldName
                    << " at its limit on " << hits.maxWallFaces
                    << " boundary faces and " << hits.maxCells << " of "
                    << allCells << " cells in " << hits.iterations
                    << " of the iterations from " << start << " to " << end
                    << " that the point's values average: they are the"
                    << " bound's, not the flow's." << endl;
            }
            hits = boundHits();
            hits.reportedEnd = end;
        }
        return;
    }
}


// Scale every vector longer than limit down to it; track magnitude and component extrema.
static void clipVectors
(
    Field<vector>& values,
    const scalar limit,
    label& count,
    scalar& magMax,
    vector& compMax,
    vector& compMin
)
{
    for (vector& v : values)
    {
        const scalar m = mag(v);
        if (m > limit)
        {
            v *= limit/m;
            ++count;
        }
        // Plain comparisons: a NaN never enters the extrema.
        const scalar mv = mag(v);
        if (mv > magMax)
        {
            magMax = mv;
        }
        for (direction d = 0; d < vector::nComponents; ++d)
        {
            if (v[d] > compMax[d])
            {
                compMax[d] = v[d];
            }
            if (v[d] < compMin[d])
            {
                compMin[d] = v[d];
            }
        }
    }
}


void boundVectorField(volVectorField& field)
{
    const dictionary* dictPtr = findBoundDict(field.mesh());
    if (!dictPtr)
    {
        Info<< "No bounding dict found, not bounding." << endl;
        return;
    }

    const word name(field.name());
    const word maxKey(name + "Max");
    if (!dictPtr->found(maxKey))
    {
        Info<< "No bounds for " << name << " found, not bounding." << endl;
        return;
    }
    const scalar limit = dimensionedScalar(maxKey, *dictPtr).value();
    if (limit < 0)
    {
        // A negative limit would rescale zero vectors by a division by zero.
        FatalIOErrorInFunction(*dictPtr)
            << "entry " << maxKey << " = " << limit
            << " is negative; a velocity limit must be zero or more."
            << exit(FatalIOError);
    }

    label nCells = 0;
    scalar cellMag = -boundStart;
    vector cellMax = vector::uniform(-boundStart);
    vector cellMin = vector::uniform(boundStart);
    clipVectors
    (
        field.primitiveFieldRef(), limit, nCells, cellMag, cellMax, cellMin
    );

    label nFaces = 0;
    label nWallFaces = 0;
    scalar faceMag = -boundStart;
    vector faceMax = vector::uniform(-boundStart);
    vector faceMin = vector::uniform(boundStart);
    for (fvPatchVectorField& pf : field.boundaryFieldRef())
    {
        const label before = nFaces;
        clipVectors(pf, limit, nFaces, faceMag, faceMax, faceMin);
        if (!pf.coupled())
        {
            nWallFaces += nFaces - before;
        }
    }

    reduce(nCells, sumOp<label>());
    reduce(nFaces, sumOp<label>());
    reduce(cellMag, maxOp<scalar>());
    reduce(faceMag, maxOp<scalar>());
    reduce(cellMax, maxOp<vector>());
    reduce(faceMax, maxOp<vector>());
    reduce(cellMin, minOp<vector>());
    reduce(faceMin, minOp<vector>());

    Info<< field.mesh().name() << ": " << name << "Max bounded in "
        << nCells << " cells and " << nFaces << " faces, "
        << name << "Max (cell) = " << cellMag << ", "
        << name << "Max (face) = " << faceMag << endl;
    Info<< "cells: (" << name << "xMax, " << name << "yMax, " << name
        << "zMax) = " << cellMax << ", (" << name << "xMin, " << name
        << "yMin, " << name << "zMin) = " << cellMin << endl;
    Info<< "faces: (" << name << "xMax, " << name << "yMax, " << name
        << "zMax) = " << faceMax << ", (" << name << "xMin, " << name
        << "yMin, " << name << "zMin) = " << faceMin << endl;

    recordBoundHits
    (
        field.mesh(), name, name, "Max", limit, nCells,
        returnReduce(nWallFaces, sumOp<label>())
    );
}

} // End namespace Foam
