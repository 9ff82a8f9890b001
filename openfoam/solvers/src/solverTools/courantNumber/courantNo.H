// Courant number of phi over the current time step (also on meshes without internal faces).
{
    const scalarField sumPhi(fvc::surfaceSum(mag(phi))().primitiveField());
    CoNum = 0.5*gMax(sumPhi/mesh.V().field())*runTime.deltaTValue();
    meanCoNum =
        0.5*(gSum(sumPhi)/gSum(mesh.V().field()))*runTime.deltaTValue();
    Info<< "Courant Number mean: " << meanCoNum << " max: " << CoNum << endl;
}
