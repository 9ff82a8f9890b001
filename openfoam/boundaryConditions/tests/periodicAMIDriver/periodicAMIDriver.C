// Builds the owner's interpolation of a periodicAMI pair and prints its addressing, weights,
// sums and transfers, and what the finite-volume and point patches answer.
//
// system/periodicAMIDriverDict:
//   patch       a_per;               // owner patch of the pair
//   tests       (addressing transfers fvPatch pointPatch);
//                                    // also: wrongSize lowWeight agglomerate agglomerateWrongSize
//                                    //       partnerAMI transforms fields pointInterpolate
//                                    //       readPointField readSurfaceField gamg gamgWrite
//                                    //       pointCache buildTime matrix
//   restrict    (5 5 3 5 3 8);       // gamg: coarse cells of the owner's and the partner's
//   nbrRestrict (0 0 0 1 1 1 2 2 2); //       fine faces
//   coarseAngle 5;                   // agglomeration: coarse face = angular bin of this width [deg]
//
// Output, gathered on the master in processor order, one item per line:
//   "PAMI SRC <centre> <sum> <n> (<centre of partner face> <weight>)..." per owner face (TGT for
//   the partner faces), partner faces by centre so that serial and parallel runs compare;
//   "PAMI XFER <name> <side> <centre> <value>" per face and transfer;
//   "PAMI FV <side> <centre> <coupled> <weight> <delta> <own delta>" per face;
//   "PAMI COARSE <side> <coarse face> <area> <sum> (<coarse partner> <weight>)...";
//   "PAMI FIELD <name> <side> <centre> <face value> <cell value> <neighbour value> <weight>"
//   per face of the fields T and U read at the start time ("fields"; "writeFields yes" writes
//   them to the next time);
//   "PAMI POINTVAL <side> <point> <value>" per patch point of T interpolated to the points;
//   "PAMI GAMG <face cells> <face restriction addressing> <coarse weight sums>";
//   "PAMI POINTCACHE <moved> <change by the move> <cached against fresh>": largest differences of
//   a face field interpolated to the points by a point field kept over a radial stretch of the mesh;
//   "PAMI BUILDTIME <seconds>": wall-clock time of building the owner's interpolation;
//   "PAMI MATRIX <side> <row cell centre> <column cell centre> <entry>": what the side's coupling
//   adds to the Laplacian of p read at the start time, row in the side's cells, column in the
//   partner's; "PAMI MATRIXDIAG <side> <cell centre> <sum of the coupling's diagonal part>".

#include "fvCFD.H"
#include "periodicAMIFvPatch.H"
#include "periodicAMIPointPatch.H"
#include "pointMesh.H"
#include "cyclicAMIPolyPatch.H"
#include "IOmanip.H"
#include "clockTime.H"
#include "periodicAMIFvPatchFields.H"
#include "periodicAMIGAMGInterface.H"
#include "volPointInterpolation.H"
#include "pointFields.H"
#include "periodicAMIPointPatchFields.H"
#include "OStringStream.H"

using namespace Foam;

// Gives the low-weight test faces chosen weight sums
class sumsInterpolation
:
    public periodicAMIInterpolation
{
public:
    sumsInterpolation(const periodicAMIPolyPatch& src, const periodicAMIPolyPatch& tgt)
    :
        periodicAMIInterpolation
        (
            src, tgt, faceAreaIntersect::tmMesh, true, word("periodicAMI"),
            0.2, false, false
        )
    {}

    void setSrcSum(const label facei, const scalar s)
    {
        srcWeightsSum_[facei] = s;
    }
};


DynamicList<string> lines;

void emit(const string& s)
{
    lines.append(s);
}

void flushLines()
{
    List<List<string>> all(Pstream::nProcs());
    all[Pstream::myProcNo()] = lines;
    Pstream::gatherList(all);
    if (Pstream::master())
    {
        for (const List<string>& l : all)
        {
            for (const string& s : l)
            {
                Info<< s.c_str() << nl;
            }
        }
        Info<< endl;
    }
    lines.clear();
}

template<class T>
string str(const T& v)
{
    OStringStream os;
    os.precision(17);
    os << v;
    return os.str();
}


// Partner face centres at the slots of an address list
pointField slotCentres
(
    const periodicAMIInterpolation& ami,
    const pointField& otherCentres,
    const bool toSource
)
{
    pointField c(otherCentres);
    if (ami.singlePatchProc() == -1)
    {
        if (toSource)
        {
            ami.tgtMap().distribute(c);
        }
        else
        {
            ami.srcMap().distribute(c);
        }
    }
    return c;
}


void printAddressing
(
    const word& side,
    const pointField& centres,
    const labelListList& addr,
    const scalarListList& wght,
    const scalarField& sums,
    const pointField& slots
)
{
    forAll(addr, facei)
    {
        string s = "PAMI " + side + " " + str(centres[facei]) + " " + str(sums[facei]) + " "
            + str(addr[facei].size());
        forAll(addr[facei], i)
        {
            s += " " + str(slots[addr[facei][i]]) + " " + str(wght[facei][i]);
        }
        emit(s);
    }
}


template<class Type>
void printValues(const word& name, const word& side, const pointField& c, const Field<Type>& v)
{
    forAll(v, facei)
    {
        emit("PAMI XFER " + name + " " + side + " " + str(c[facei]) + " " + str(v[facei]));
    }
}


// Transfers of fields given on the partner of pp onto pp
template<class Type>
void printField
(
    const GeometricField<Type, fvPatchField, volMesh>& fld,
    const periodicAMIPolyPatch& pp,
    const word& side
)
{
    const fvPatchField<Type>& pf = fld.boundaryField()[pp.index()];
    const Field<Type> own(pf.patchInternalField());
    // An uncoupled side has nothing across: its own cell values stand in
    const Field<Type> nbr(pf.coupled() ? Field<Type>(pf.patchNeighbourField()) : own);
    const scalarField& w = fld.mesh().weights().boundaryField()[pp.index()];
    forAll(pf, facei)
    {
        emit
        (
            "PAMI FIELD " + fld.name() + " " + side + " " + str(pp.faceCentres()[facei]) + " "
          + str(pf[facei]) + " " + str(own[facei]) + " " + str(nbr[facei]) + " "
          + str(w[facei])
        );
    }
}


void transfers(const periodicAMIPolyPatch& pp, const word& side)
{
    const periodicAMIPolyPatch& nbr = pp.neighbPatch();
    const pointField nc(nbr.faceCentres());
    const vector& a = nbr.rotationAxis();

    vectorField radial(nc.size()), circ(nc.size());
    forAll(nc, i)
    {
        vector d = nc[i] - nbr.rotationCentre();
        d -= (d & a)*a;
        radial[i] = d/mag(d);
        circ[i] = a ^ radial[i];
    }

    // Defaults a face keeps whole when its weight sum is low
    const vectorField defaults(pp.size(), vector(1, 2, 3));
    const tensorField tensorDefaults(pp.size(), tensor(1, 2, 3, 4, 5, 6, 7, 8, 9));
    const bool lwc = pp.applyLowWeightCorrection();

    scalarField angle(nc.size());
    forAll(nc, i)
    {
        angle[i] = Foam::atan2(nc[i].y(), nc[i].x());
    }
    printValues("scalar", side, pp.faceCentres(), pp.interpolate(angle, lwc ? scalarField(pp.size(), -7.0) : scalarField())());
    printValues("radial", side, pp.faceCentres(), pp.interpolate(radial, lwc ? defaults : vectorField())());
    printValues("axial", side, pp.faceCentres(), pp.interpolate(vectorField(nc.size(), a), lwc ? defaults : vectorField())());
    printValues("circumferential", side, pp.faceCentres(), pp.interpolate(circ, lwc ? defaults : vectorField())());
    printValues("normal", side, pp.faceCentres(), pp.interpolate(vectorField(nbr.faceNormals()), lwc ? defaults : vectorField())());
    printValues
    (
        "identity", side, pp.faceCentres(),
        pp.interpolate(tensorField(nc.size(), tensor::I), lwc ? tensorDefaults : tensorField())()
    );
    printValues
    (
        "tensorZero", side, pp.faceCentres(),
        pp.interpolate(tensorField(nc.size(), Zero), lwc ? tensorDefaults : tensorField())()
    );
    symmTensorField rr(nc.size());
    forAll(rr, i)
    {
        rr[i] = sqr(radial[i]);
    }
    printValues("symmRadial", side, pp.faceCentres(), pp.interpolate(rr, lwc ? symmTensorField(pp.size(), Zero) : symmTensorField())());
    printValues
    (
        "spherical", side, pp.faceCentres(),
        pp.interpolate(sphericalTensorField(nc.size(), sphericalTensor(2)), lwc ? sphericalTensorField(pp.size(), Zero) : sphericalTensorField())()
    );
}


int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    IOdictionary dict
    (
        IOobject("periodicAMIDriverDict", runTime.system(), mesh, IOobject::MUST_READ)
    );
    const word patchName(dict.get<word>("patch"));
    const wordList tests(dict.get<wordList>("tests"));

    const label patchi = mesh.boundaryMesh().findPatchID(patchName);

    // v1912's cyclicAMI pair as the reference of the addressing
    if (isA<cyclicAMIPolyPatch>(mesh.boundaryMesh()[patchi]))
    {
        const cyclicAMIPolyPatch& cyc =
            refCast<const cyclicAMIPolyPatch>(mesh.boundaryMesh()[patchi]);
        clockTime timer;
        const AMIPatchToPatchInterpolation& ami = cyc.AMI();
        emit("PAMI BUILDTIME " + str(timer.elapsedTime()));
        if (tests.found("buildTime"))
        {
            flushLines();
            Info<< "End" << endl;
            return 0;
        }
        printAddressing
        (
            "SRC", cyc.faceCentres(), ami.srcAddress(), ami.srcWeights(), ami.srcWeightsSum(),
            cyc.neighbPatch().faceCentres()
        );
        printAddressing
        (
            "TGT", cyc.neighbPatch().faceCentres(), ami.tgtAddress(), ami.tgtWeights(),
            ami.tgtWeightsSum(), cyc.faceCentres()
        );
        flushLines();
        Info<< "End" << endl;
        return 0;
    }
    const periodicAMIPolyPatch& src =
        refCast<const periodicAMIPolyPatch>(mesh.boundaryMesh()[patchi]);
    const periodicAMIPolyPatch& tgt = src.neighbPatch();

    Info<< "PAMI OWNER " << src.name() << " " << src.owner() << " " << tgt.owner() << endl;

    for (const word& test : tests)
    {
        if (test == "fields")
        {
            volScalarField T
            (
                IOobject("T", runTime.timeName(), mesh, IOobject::MUST_READ), mesh
            );
            volVectorField U
            (
                IOobject("U", runTime.timeName(), mesh, IOobject::MUST_READ), mesh
            );
            printField(T, src, "SRC");
            printField(T, tgt, "TGT");
            printField(U, src, "SRC");
            printField(U, tgt, "TGT");
            flushLines();
            if (dict.getOrDefault<bool>("writeFields", false))
            {
                ++runTime;
                T.write();
                U.write();
            }
            continue;
        }
        if (test == "pointInterpolate")
        {
            volScalarField T
            (
                IOobject("T", runTime.timeName(), mesh, IOobject::MUST_READ), mesh
            );
            const pointScalarField pT(volPointInterpolation::New(mesh).interpolate(T));
            const periodicAMIPolyPatch* sides[2] = {&src, &tgt};
            const char* names[2] = {"SRC", "TGT"};
            for (label s = 0; s < 2; ++s)
            {
                const labelList& mp = sides[s]->meshPoints();
                forAll(mp, i)
                {
                    emit
                    (
                        "PAMI POINTVAL " + word(names[s]) + " " + str(mesh.points()[mp[i]])
                      + " " + str(pT[mp[i]])
                    );
                }
            }
            emit("PAMI POINTTYPE " + pT.boundaryField()[src.index()].type());
            flushLines();
            continue;
        }
        if (test == "pointCache")
        {
            const pointMesh& pMesh = pointMesh::New(mesh);
            pointScalarField pT
            (
                IOobject("pT", runTime.timeName(), mesh), pMesh,
                dimensionedScalar(dimless, Zero)
            );
            const periodicAMIPointPatchScalarField& pf =
                refCast<const periodicAMIPointPatchScalarField>
                (
                    pT.boundaryField()[src.index()]
                );
            // A face field that no weighting keeps: one value per face in face order
            scalarField f(src.size());
            forAll(f, facei)
            {
                f[facei] = facei*facei;
            }
            const scalarField before(pf.ppi().faceToPointInterpolate(f));

            ++runTime;
            // A radial stretch about the axis: the rotational sides still match
            pointField moved(mesh.points());
            for (point& pt : moved)
            {
                const scalar r = Foam::sqrt(sqr(pt.x()) + sqr(pt.y()));
                const scalar s = (r + 0.5*sqr(r - 1))/r;
                pt.x() *= s;
                pt.y() *= s;
            }
            mesh.movePoints(moved);

            const scalarField cached(pf.ppi().faceToPointInterpolate(f));
            const PrimitivePatchInterpolation<primitivePatch> fresh(src);
            const scalarField now(fresh.faceToPointInterpolate(f));
            const scalar change = max(mag(now - before));
            const scalar stale = max(mag(now - cached));
            emit
            (
                "PAMI POINTCACHE " + str(mesh.moving()) + " " + str(change) + " " + str(stale)
            );
            flushLines();
            continue;
        }
        if (test == "readPointField")
        {
            const pointMesh& pMesh = pointMesh::New(mesh);
            pointScalarField pT
            (
                IOobject("pT", runTime.timeName(), mesh, IOobject::MUST_READ), pMesh
            );
            emit("PAMI READ " + pT.boundaryField()[src.index()].type());
            flushLines();
            continue;
        }
        if (test == "readSurfaceField")
        {
            surfaceScalarField sT
            (
                IOobject("sT", runTime.timeName(), mesh, IOobject::MUST_READ), mesh
            );
            emit("PAMI READ " + sT.boundaryField()[src.index()].type());
            flushLines();
            continue;
        }
        if (test == "gamg" || test == "gamgWrite")
        {
            const lduInterfacePtrsList fine(mesh.interfaces());
            lduInterfacePtrsList coarseInterfaces(fine.size());
            const labelField restrict(dict.get<labelList>("restrict"));
            const labelField nbrRestrict(dict.get<labelList>("nbrRestrict"));
            periodicAMIGAMGInterface coarse
            (
                src.index(), coarseInterfaces, fine[src.index()], restrict, nbrRestrict, 0, 0
            );
            emit
            (
                "PAMI GAMG " + str(coarse.faceCells()) + " "
              + str(coarse.faceRestrictAddressing()) + " "
              + str(coarse.AMI().srcWeightsSum())
            );
            flushLines();
            if (test == "gamgWrite")
            {
                coarse.write(Info);
            }
            continue;
        }
        if (test == "matrix")
        {
            // Entries of the Laplacian of p that each side's coupling adds, found by probing
            // its interface update with the unit vector of every partner cell
            volScalarField p
            (
                IOobject("p", runTime.timeName(), mesh, IOobject::MUST_READ), mesh
            );
            fvScalarMatrix m(fvm::laplacian(p));
            const periodicAMIPolyPatch* sides[2] = {&src, &tgt};
            const char* names[2] = {"SRC", "TGT"};
            const volVectorField& C = mesh.C();
            for (label s = 0; s < 2; ++s)
            {
                const label patchi = sides[s]->index();
                const lduInterfaceField& inter =
                    refCast<const lduInterfaceField>(p.boundaryField()[patchi]);
                labelHashSet columns(sides[1 - s]->faceCells());
                labelHashSet rows(sides[s]->faceCells());
                for (const label c : columns.sortedToc())
                {
                    scalarField psi(mesh.nCells(), Zero);
                    psi[c] = 1;
                    scalarField result(mesh.nCells(), Zero);
                    inter.updateInterfaceMatrix
                    (
                        result, true, psi, m.boundaryCoeffs()[patchi], 0,
                        Pstream::commsTypes::blocking
                    );
                    for (const label r : rows.sortedToc())
                    {
                        if (result[r] != 0)
                        {
                            emit
                            (
                                "PAMI MATRIX " + word(names[s]) + " " + str(C[r]) + " "
                              + str(C[c]) + " " + str(result[r])
                            );
                        }
                    }
                }
                // The diagonal part the coupling adds, per row
                const scalarField& ic = m.internalCoeffs()[patchi];
                const labelUList& fc = sides[s]->faceCells();
                Map<scalar> diag;
                forAll(fc, facei)
                {
                    diag(fc[facei]) += ic[facei];
                }
                for (const label r : rows.sortedToc())
                {
                    emit("PAMI MATRIXDIAG " + word(names[s]) + " " + str(C[r]) + " " + str(diag[r]));
                }
            }
            flushLines();
            continue;
        }
        if (test == "transforms")
        {
            // Without the interpolation: a point of this side's first face to the partner's
            // plane and back
            point p = src.faceCentres()[0];
            point there = p;
            src.reverseTransformPosition(there, 0);
            point back = there;
            src.transformPosition(back, 0);
            vector d = src.faceNormals()[0];
            src.reverseTransformDirection(d, 0);
            emit
            (
                "PAMI TRANSFORM " + str(src.forwardT()) + " " + str(src.reverseT()) + " "
              + str(src.separation().size()) + " " + str(src.collocated()) + " " + str(p)
              + " " + str(there) + " " + str(back) + " " + str(d)
            );
            flushLines();
            continue;
        }

        clockTime timer;
        const periodicAMIInterpolation& ami = src.AMI();
        if (test == "buildTime")
        {
            emit("PAMI BUILDTIME " + str(timer.elapsedTime()));
            flushLines();
            continue;
        }

        if (test == "addressing")
        {
            printAddressing
            (
                "SRC", src.faceCentres(), ami.srcAddress(), ami.srcWeights(), ami.srcWeightsSum(),
                slotCentres(ami, tgt.faceCentres(), true)
            );
            printAddressing
            (
                "TGT", tgt.faceCentres(), ami.tgtAddress(), ami.tgtWeights(), ami.tgtWeightsSum(),
                slotCentres(ami, src.faceCentres(), false)
            );
            emit("PAMI SINGLEPROC " + str(ami.singlePatchProc()));
            emit
            (
                "PAMI NFACES " + str(Pstream::myProcNo()) + " " + str(src.size()) + " "
              + str(tgt.size())
            );
        }
        else if (test == "transfers")
        {
            transfers(src, "SRC");
            transfers(tgt, "TGT");
        }
        else if (test == "fvPatch")
        {
            const fvPatch* sides[2] = {&mesh.boundary()[src.index()], &mesh.boundary()[tgt.index()]};
            const char* names[2] = {"SRC", "TGT"};
            for (label s = 0; s < 2; ++s)
            {
                const periodicAMIFvPatch& fvp = refCast<const periodicAMIFvPatch>(*sides[s]);
                const scalarField& w = mesh.weights().boundaryField()[fvp.index()];
                const vectorField delta(fvp.delta());
                const vectorField own(fvp.coupledFvPatch::delta());
                forAll(fvp, facei)
                {
                    emit
                    (
                        "PAMI FV " + word(names[s]) + " " + str(fvp.Cf()[facei]) + " "
                      + str(fvp.coupled()) + " " + str(w[facei]) + " " + str(delta[facei])
                      + " " + str(own[facei])
                    );
                }
                if (fvp.size() == 0)
                {
                    emit("PAMI FVEMPTY " + word(names[s]) + " " + str(fvp.coupled()));
                }
            }
        }
        else if (test == "pointPatch")
        {
            const pointMesh& pMesh = pointMesh::New(mesh);
            const periodicAMIPointPatch& pp =
                refCast<const periodicAMIPointPatch>(pMesh.boundary()[src.index()]);
            emit
            (
                "PAMI POINT " + pp.type() + " " + pp.constraintType() + " "
              + str(pp.coupled()) + " " + pp.neighbPatch().neighbPatch().name() + " "
              + str(pp.size())
            );
        }
        else if (test == "partnerAMI")
        {
            tgt.AMI();
        }
        else if (test == "wrongSize")
        {
            src.interpolate(scalarField(tgt.size() - 1, 1.0), scalarField(src.size(), 0.0));
        }
        else if (test == "lowWeight")
        {
            sumsInterpolation inter(src, tgt);
            inter.setSrcSum(0, 0.1);
            inter.setSrcSum(1, 0.2);
            const scalarField values(inter.interpolateToSource
            (
                scalarField(tgt.size(), 3.0), plusEqOp<scalar>(), scalarField(src.size(), -1.0)
            ));
            emit("PAMI LOW " + str(values[0]) + " " + str(values[1]));
        }
        else if (test == "agglomerate" || test == "agglomerateWrongSize")
        {
            const scalar binWidth = degToRad(dict.get<scalar>("coarseAngle"));
            auto restrict = [&](const pointField& c)
            {
                labelList r(c.size());
                forAll(c, i)
                {
                    scalar theta = Foam::atan2(c[i].y(), c[i].x());
                    r[i] = label(std::floor(theta/binWidth + 1e-9));
                }
                return r;
            };
            labelList srcR(restrict(src.faceCentres()));
            const labelList tgtR(restrict(tgt.faceCentres()));
            if (test == "agglomerateWrongSize")
            {
                srcR.setSize(srcR.size() - 1);
            }
            periodicAMIInterpolation coarse(ami, srcR, tgtR, false);
            emit("PAMI COARSELWC " + str(coarse.lowWeightCorrection()));
            forAll(coarse.srcAddress(), facei)
            {
                string s = "PAMI COARSE SRC " + str(facei) + " " + str(coarse.srcMagSf()[facei])
                    + " " + str(coarse.srcWeightsSum()[facei]);
                forAll(coarse.srcAddress()[facei], i)
                {
                    s += " " + str(coarse.srcAddress()[facei][i]) + " "
                        + str(coarse.srcWeights()[facei][i]);
                }
                emit(s);
            }

            // Coarse target faces carry their bin number; the coarse source faces receive the
            // weighted mean, the same in serial and in parallel runs
            const label nCoarseTgt = tgtR.size() ? max(tgtR) + 1 : 0;
            scalarField bins(nCoarseTgt, Zero);
            forAll(tgtR, i)
            {
                bins[tgtR[i]] = 10*tgtR[i] + 1;
            }
            const scalarField received(coarse.interpolateToSource(bins, plusEqOp<scalar>()));
            forAll(received, facei)
            {
                if (coarse.srcMagSf()[facei] > 0)
                {
                    emit("PAMI COARSEXFER " + str(facei) + " " + str(received[facei]));
                }
            }
        }
        flushLines();
    }

    Info<< "End" << endl;
    return 0;
}
