// Courant number of the mass flux phi over the current time step: per cell sum|phi|/rho.
// Declares nothing; sets CoNum and meanCoNum of the including scope.
{
    const scalarField sumPhi
    (
        fvc::surfaceSum(mag(phi))().primitiveField()/rho.primitiveField()
    );
    CoNum = 0.5*gMax(sumPhi/mesh.V().field())*runTime.deltaTValue();
    meanCoNum =
        0.5*(gSum(sumPhi)/gSum(mesh.V().field()))*runTime.deltaTValue();
    Info<< "Courant Number mean: " << meanCoNum << " max: " << CoNum << endl;
}
