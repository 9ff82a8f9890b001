// Prints the band geometry of the mixingInterfacePatch patches of a case.
//
// system/mixingBandsDict (optional):
//   band        3;                          // only this band of every patch (default: all)
//   triangles   ( ((1 0 0) (2 0 0) (2 1 0) 1.5) );  // calcOverlap of the first patch
//
// Output lines: "MXPEDGES <patch> <edges...>", then per band and patch side
// "MXPBAND <patch> <band> <side patch> <face> <weight>" for every listed face (global face
// centre and weight), and "MXPOVERLAP <area>" per triangle.

#include "fvCFD.H"
#include "mixingInterfacePolyPatch.H"

using namespace Foam;

int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    Info().precision(15);

    IOobject io("mixingBandsDict", runTime.system(), mesh, IOobject::READ_IF_PRESENT);
    const IOdictionary dict(io);
    const label only = dict.lookupOrDefault<label>("band", -1);

    bool first = true;
    forAll(mesh.boundaryMesh(), patchi)
    {
        if (!isA<mixingInterfacePolyPatch>(mesh.boundaryMesh()[patchi]))
        {
            continue;
        }
        const mixingInterfacePolyPatch& pp =
            refCast<const mixingInterfacePolyPatch>(mesh.boundaryMesh()[patchi]);
        Pout<< "MXPEDGES " << pp.name();
        forAll(pp.separations(), i)
        {
            Pout<< " " << pp.separations()[i];
        }
        Pout<< endl;

        if (first && dict.found("triangles"))
        {
            const List<Tuple2<FixedList<vector, 3>, scalar>> triangles(dict.lookup("triangles"));
            forAll(triangles, i)
            {
                const FixedList<vector, 3>& t = triangles[i].first();
                Info<< "MXPOVERLAP " << pp.calcOverlap(t[0], t[1], t[2], triangles[i].second())
                    << endl;
            }
        }
        first = false;

        const label sampleID = mesh.boundaryMesh().findPatchID(pp.samplePatch());
        // A requested band is asked for even when the patch has no such band
        const label firstBand = only >= 0 ? only : 0;
        const label endBand = only >= 0 ? only + 1 : pp.separations().size() - 1;
        for (label band = firstBand; band < endBand; ++band)
        {
            for (const label side : {patchi, sampleID})
            {
                if (side < 0)
                {
                    continue;
                }
                const fvPatch& p = mesh.boundary()[side];
                labelList faces;
                scalarList weights;
                pp.planeFaces(p, band, faces, weights);
                forAll(faces, i)
                {
                    Pout<< "MXPBAND " << pp.name() << " " << band << " " << p.name() << " "
                        << p.Cf()[faces[i]] << " " << weights[i] << endl;
                }
            }
        }
    }

    Info<< "End" << endl;
    return 0;
}
