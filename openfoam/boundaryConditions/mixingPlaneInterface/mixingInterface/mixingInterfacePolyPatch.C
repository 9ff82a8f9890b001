#include "mixingInterfacePolyPatch.H"
#include "addToRunTimeSelectionTable.H"
#include "fvPatch.H"
#include "polyMesh.H"
#include "Time.H"

#define MIXING_PATCH_SOURCE "mixingInterface/mixingInterfacePolyPatch"

namespace Foam
{
    defineTypeNameAndDebug(mixingInterfacePolyPatch, 0);

    addToRunTimeSelectionTable(polyPatch, mixingInterfacePolyPatch, word);
    addToRunTimeSelectionTable(polyPatch, mixingInterfacePolyPatch, dictionary);
}

const Foam::Enum<Foam::mixingInterfacePolyPatch::tMode>
Foam::mixingInterfacePolyPatch::tModeNames_
({
    { tMode::none, "none" },
    { tMode::axial, "axial" },
    { tMode::radial, "radial" },
});


namespace
{
    const Foam::scalar great = 1e30;
}


Foam::scalar Foam::mixingInterfacePolyPatch::coordinate(const vector& x) const
{
    switch (division_)
    {
        case tMode::axial:
            return axis_ & (x - origin_);
        case tMode::radial:
            return mag(axis_ ^ (x - origin_));
        default:
            return 0;
    }
}


void Foam::mixingInterfacePolyPatch::readSeparations(const dictionary& dict)
{
    const char* fn = "Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch";
    const scalar first = division_ == tMode::radial ? 0 : -great;

    DynamicList<scalar> edges;
    edges.append(first);

    if (dict.found("distances"))
    {
        const scalarList distances(dict.get<scalarList>("distances"));
        forAll(distances, i)
        {
            if (i == 0 && division_ == tMode::radial && distances[i] == 0)
            {
                continue;
            }
            edges.append(distances[i]);
        }
        edges.append(great);

        for (label i = 1; i < edges.size(); ++i)
        {
            if (!(edges[i] > edges[i - 1]))
            {
                FatalIOError(fn, MIXING_PATCH_SOURCE, __LINE__, dict)
                    << "\n    " << name()
                    << ": the \"distances\" must ascend"
                    << (division_ == tMode::radial ? " from 0" : "")
                    << " and lie below 1e30: " << distances
                    << exit(FatalIOError);
            }
        }
    }
    else
    {
        planes_ = dict.get<label>("planes");
        if (planes_ < 1)
        {
            FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
                << "\n    " << name() << ": There must be at least one mixing plane!"
                << exit(FatalError);
        }

        scalar lowest = great;
        scalar highest = -great;
        const pointField& pts = localPoints();
        forAll(pts, i)
        {
            const scalar c = coordinate(pts[i]);
            lowest = min(lowest, c);
            highest = max(highest, c);
        }
        // The same edges on every processor, whatever the decomposition
        reduce(lowest, minOp<scalar>());
        reduce(highest, maxOp<scalar>());

        for (label k = 1; k < planes_; ++k)
        {
            edges.append(lowest + (highest - lowest)*k/planes_);
        }
        edges.append(great);
    }

    separations_.transfer(edges);
}


Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch
(
    const word& name,
    const label size,
    const label start,
    const label index,
    const polyBoundaryMesh& bm,
    const word& patchType
)
:
    polyPatch(name, size, start, index, bm, patchType),
    sampleRegion_(),
    samplePatch_(),
    axis_(Zero),
    origin_(Zero),
    division_(tMode::none),
    segments_(0),
    planes_(-1),
    separations_()
{
    if (!inGroups().found(typeName))
    {
        inGroups().append(typeName);
    }
}


Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch
(
    const word& name,
    const dictionary& dict,
    const label index,
    const polyBoundaryMesh& bm,
    const word& patchType
)
:
    polyPatch(name, dict, index, bm, patchType),
    sampleRegion_(dict.lookupOrDefault<word>("sampleRegion", polyMesh::defaultRegion)),
    samplePatch_(dict.get<word>("samplePatch")),
    axis_(dict.lookupOrDefault<vector>("axis", Zero)),
    origin_(dict.lookupOrDefault<vector>("origin", Zero)),
    division_(tModeNames_.get("division", dict)),
    segments_(dict.lookupOrDefault<scalar>("segments", 0)),
    planes_(-1),
    separations_()
{
    const char* fn = "Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch";

    const scalar magAxis = mag(axis_);
    if (magAxis == 0)
    {
        FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
            << "\n    " << this->name() << ": Axis needs to be nonzero vector."
            << exit(FatalError);
    }
    axis_ /= magAxis;

    if (division_ != tMode::axial && division_ != tMode::radial)
    {
        FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
            << "\n    " << this->name()
            << ": Please specify either \"radial\" or \"axial\" division mode in the boundary"
            << " file." << exit(FatalError);
    }

    if (dict.found("distances") == dict.found("planes"))
    {
        FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
            << "\n    " << this->name()
            << ": Please specify either \"distances\" (= list of separation distances), or"
            << " \"planes\" (= number of MXP strips/rings) in the boundary file."
            << exit(FatalError);
    }

    readSeparations(dict);

    if (!inGroups().found(typeName))
    {
        inGroups().append(typeName);
    }

    if (debug)
    {
        Info<< "Created mixingInterface patch " << this->name()
            << " with the following attributes:" << nl
            << "    origin:   " << origin_ << nl
            << "    axis:     " << axis_ << nl
            << "    segments: " << segments_ << nl
            << "    division: " << tModeNames_[division_] << nl;
        if (planes_ < 0)
        {
            Info<< "    separation distances list: " << separations_ << nl;
        }
        else
        {
            Info<< "    number of mixing planes: " << planes_ << nl;
        }
        Info<< endl;
    }
}


Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch
(
    const mixingInterfacePolyPatch& pp,
    const polyBoundaryMesh& bm
)
:
    polyPatch(pp, bm)
{
    copySettings(pp);
}


Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch
(
    const mixingInterfacePolyPatch& pp,
    const polyBoundaryMesh& bm,
    const label index,
    const label newSize,
    const label newStart
)
:
    polyPatch(pp, bm, index, newSize, newStart)
{
    copySettings(pp);
}


Foam::mixingInterfacePolyPatch::mixingInterfacePolyPatch
(
    const mixingInterfacePolyPatch& pp,
    const polyBoundaryMesh& bm,
    const label index,
    const labelUList& mapAddressing,
    const label newStart
)
:
    polyPatch(pp, bm, index, mapAddressing, newStart)
{
    copySettings(pp);
}


void Foam::mixingInterfacePolyPatch::copySettings(const mixingInterfacePolyPatch& pp)
{
    sampleRegion_ = pp.sampleRegion_;
    samplePatch_ = pp.samplePatch_;
    axis_ = pp.axis_;
    origin_ = pp.origin_;
    division_ = pp.division_;
    segments_ = pp.segments_;
    planes_ = pp.planes_;
    separations_ = pp.separations_;
}


void Foam::mixingInterfacePolyPatch::movePoints
(
    PstreamBuffers& pBufs,
    const pointField& p
)
{
    polyPatch::movePoints(pBufs, p);
}


void Foam::mixingInterfacePolyPatch::updateMesh(PstreamBuffers& pBufs)
{
    polyPatch::updateMesh(pBufs);
}


void Foam::mixingInterfacePolyPatch::planeFaces
(
    const fvPatch& p,
    const label band,
    List<label>& faces,
    List<scalar>& weights
) const
{
    const char* fn = "Foam::mixingInterfacePolyPatch::planeFaces";

    if (separations_.empty() || division_ == tMode::none)
    {
        FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
            << "\n    Mixing plane has not been initialized." << exit(FatalError);
    }
    if (band < 0 || band >= separations_.size() - 1)
    {
        FatalError(fn, MIXING_PATCH_SOURCE, __LINE__)
            << "\n    The requested mixing plane number " << band
            << " is not available (max " << separations_.size() - 2 << ")."
            << exit(FatalError);
    }

    DynamicList<label> f;
    DynamicList<scalar> w;
    const label n = p.Cf().size();
    for (label i = 0; i < n; ++i)
    {
        const scalar wi = calcWeight(separations_[band], separations_[band + 1], p, i);
        if (wi > 0)
        {
            f.append(i);
            w.append(wi);
        }
    }
    faces.transfer(f);
    weights.transfer(w);
}


Foam::scalar Foam::mixingInterfacePolyPatch::calcWeight
(
    const scalar lower,
    const scalar upper,
    const fvPatch& p,
    const label face
) const
{
    const vector& c = p.Cf()[face];
    const polyMesh& mesh = p.patch().boundaryMesh().mesh();
    const Foam::face& f = mesh.faces()[p.patch().start() + face];
    const pointField& pts = mesh.points();

    scalar area = 0;
    scalar atUpper = 0;
    scalar atLower = 0;
    forAll(f, i)
    {
        const vector& a = pts[f[i]];
        const vector& b = pts[f.nextLabel(i)];
        area += 0.5*mag((a - c) ^ (b - c));
        atUpper += calcOverlap(c, a, b, upper);
        atLower += calcOverlap(c, a, b, lower);
    }
    return area > 0 ? (atUpper - atLower)/area : 0;
}


Foam::scalar Foam::mixingInterfacePolyPatch::calcOverlap
(
    const vector& p0,
    const vector& p1,
    const vector& p2,
    const scalar limit
) const
{
    const bool radial = division_ == tMode::radial;
    if (limit == 0 && radial)
    {
        return 0;
    }

    const scalar area = 0.5*mag((p1 - p0) ^ (p2 - p0));
    const scalar c0 = coordinate(p0);
    const scalar c1 = coordinate(p1);
    const scalar c2 = coordinate(p2);

    if (limit >= c0 && limit >= c1 && limit >= c2)
    {
        return area;
    }
    if (limit <= c0 && limit <= c1 && limit <= c2 && !radial)
    {
        // Radial: an edge may still dip into the cylinder although its ends lie outside
        return 0;
    }

    // The region at or below the limit, walked around the triangle, each point with the bits of
    // the triangle edges it lies on (p0p1: 1, p1p2: 2, p2p0: 4)
    FixedList<vector, 9> q;
    FixedList<label, 9> flag;
    label n = 0;

    auto crossings = [&](const vector& a, const vector& b, const label bit)
    {
        vector cuts[2];
        label found = 0;
        if (radial)
        {
            found = intersectLineCylinder(a, b, limit, cuts);
        }
        else if (intersectLinePlane(a, b, limit, cuts))
        {
            found = 1;
        }
        for (label i = 0; i < found; ++i)
        {
            q[n] = cuts[i];
            flag[n] = bit;
            ++n;
        }
    };

    if (c0 <= limit)
    {
        q[n] = p0; flag[n] = 5; ++n;
    }
    crossings(p0, p1, 1);
    if (c1 <= limit)
    {
        q[n] = p1; flag[n] = 3; ++n;
    }
    crossings(p1, p2, 2);
    if (c2 <= limit)
    {
        q[n] = p2; flag[n] = 6; ++n;
    }
    crossings(p2, p0, 4);

    if (n < 2)
    {
        return 0;
    }
    if (n == 2)
    {
        return radial && flag[0] == flag[1] ? capArea(q[0], q[1], limit) : 0;
    }

    vector m(Zero);
    for (label i = 0; i < n; ++i)
    {
        m += q[i];
    }
    m /= n;

    scalar result = 0;
    for (label i = 0; i < n; ++i)
    {
        const label j = (i + 1) % n;
        result += 0.5*mag((q[i] - m) ^ (q[j] - m));
        if (radial && !(flag[i] & flag[j]))
        {
            result += capArea(q[i], q[j], limit);
        }
    }
    return result;
}


Foam::scalar Foam::mixingInterfacePolyPatch::capArea
(
    const vector& a,
    const vector& b,
    const scalar R
) const
{
    const vector ab = b - a;
    const scalar d = mag(ab);
    if (d == 0 || R == 0)
    {
        return 0;
    }
    const scalar cosine = (axis_ & ab)/d;
    const scalar s = mag(axis_ ^ ab);
    // Rounding may make the chord a little longer than the diameter
    const scalar theta = 2*Foam::asin(min(max(0.5*s/R, scalar(-1)), scalar(1)));
    if (mag(cosine) >= 1)
    {
        return 0;
    }
    return (theta - Foam::sin(theta))*0.5*sqr(R)/Foam::sqrt(1 - sqr(cosine));
}


bool Foam::mixingInterfacePolyPatch::intersectLinePlane
(
    const vector& a,
    const vector& b,
    const scalar z,
    vector* cut
) const
{
    const vector ab = b - a;
    if (mag(ab) < 1e-30)
    {
        return false;
    }
    const scalar u = axis_ & ab;
    if (mag(u) < 1e-30)
    {
        return false;
    }
    const scalar t = ((z*axis_ + origin_ - a) & axis_)/u;
    if (!(t > 0 && t < 1))
    {
        return false;
    }
    *cut = a + t*ab;
    return true;
}


Foam::label Foam::mixingInterfacePolyPatch::intersectLineCylinder
(
    const vector& a,
    const vector& b,
    const scalar R,
    vector* cuts
) const
{
    const vector D = b - a;
    const vector u = axis_ ^ D;
    const vector w = axis_ ^ (a - origin_);
    const scalar alpha = u & u;
    const scalar beta = 2*(u & w);
    const scalar gamma = (w & w) - sqr(R);
    const scalar delta = sqr(beta) - 4*alpha*gamma;
    if (delta <= 0)
    {
        return 0;
    }
    const scalar root = Foam::sqrt(delta);
    const scalar t1 = (-beta - root)/(2*alpha);
    const scalar t2 = (-beta + root)/(2*alpha);
    label n = 0;
    if (t1 > 0 && t1 < 1)
    {
        cuts[n++] = a + t1*D;
    }
    if (t2 > 0 && t2 < 1)
    {
        cuts[n++] = a + t2*D;
    }
    return n;
}


void Foam::mixingInterfacePolyPatch::write(Ostream& os) const
{
    polyPatch::write(os);
    os.writeEntry("sampleRegion", sampleRegion_);
    os.writeEntry("samplePatch", samplePatch_);
    os.writeEntry("segments", segments_);
    os.writeEntry("axis", axis_);
    os.writeEntry("origin", origin_);
    os.writeEntry("division", tModeNames_[division_]);
    if (planes_ >= 0)
    {
        os.writeEntry("planes", planes_);
    }
    else
    {
        os.writeKeyword("distances") << "( ";
        for (label i = 1; i < separations_.size() - 1; ++i)
        {
            os << separations_[i] << ' ';
        }
        os << ')' << token::END_STATEMENT << nl;
    }
}
