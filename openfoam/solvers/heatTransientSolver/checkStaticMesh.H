// The mesh is static: a dynamicMeshDict that would move it stops the run rather than leaving a
// rotor standing still.
{
    IOobject dynamicMeshDictIO
    (
        "dynamicMeshDict",
        runTime.constant(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    );

    if (dynamicMeshDictIO.typeHeaderOk<IOdictionary>(true))
    {
        const IOdictionary dynamicMeshDict(dynamicMeshDictIO);
        const word meshType
        (
            dynamicMeshDict.lookupOrDefault<word>("dynamicFvMesh", "staticFvMesh")
        );
        if (meshType != "staticFvMesh")
        {
            FatalIOErrorInFunction(dynamicMeshDict)
                << "dynamicFvMesh " << meshType << " moves the mesh, but "
                << args.executable() << " solves on a static mesh;"
                << " model rotating parts with MRF zones (constant/MRFProperties)"
                << exit(FatalIOError);
        }
    }
}
