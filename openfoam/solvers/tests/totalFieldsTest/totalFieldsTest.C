/*---------------------------------------------------------------------------*\
Application
    totalFieldsTest

Description
    Test driver of the total-field block: reads the gas model and U of the
    start time, builds pTot by the cell-field expression and by the update
    with the mean heat capacities, updates TTot and MachAbs, prints the
    largest relative difference of the two pTot and writes the fields.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "psiThermo.H"
#include "totalFields.H"

int main(int argc, char *argv[])
{
    argList::addOption
    (
        "nonPositiveCells", "label", "set T of this many first cells to 0, -1, 0, ..."
    );

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    autoPtr<psiThermo> pThermo(psiThermo::New(mesh));
    psiThermo& thermo = pThermo();
    volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh, IOobject::MUST_READ),
        mesh
    );

    volScalarField pTotExpr
    (
        IOobject("pTotExpr", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::AUTO_WRITE),
        isentropicTotalPressure(thermo.p(), U, thermo.T(), thermo.Cp(), thermo.Cv())
    );
    volScalarField pTot
    (
        IOobject("pTot", runTime.timeName(), mesh, IOobject::NO_READ, IOobject::AUTO_WRITE),
        thermo.p()
    );
    autoPtr<volScalarField> TTot(newFieldCopy("TTot", thermo.T()));
    autoPtr<volScalarField> MachAbs(newMachNumberField("MachAbs", mesh));
    const meanHeatCapacities means(thermo);

    Info<< "mean Cp = " << means.Cp.value() << ", mean Cv = " << means.Cv.value() << endl;

    updateIsentropicTotalPressure(pTot, thermo.p(), U, thermo.T(), means);
    updateTotalTemperature(TTot(), thermo.T(), U, means);
    updateMachNumber(MachAbs(), U, thermo.T(), means);

    Info<< "largest relative difference of the pTot forms = "
        << gMax(mag(pTot.primitiveField() - pTotExpr.primitiveField())/pTot.primitiveField())
        << endl;

    label n = 0;
    if (args.readIfPresent("nonPositiveCells", n))
    {
        volScalarField& T = thermo.T();
        for (label celli = 0; celli < n; ++celli)
        {
            T[celli] = -(celli % 2);
        }
        const label counted = warnNonPositiveTemperature(T);
        Info<< "counted " << counted << endl;
    }

    pTot.write();
    pTotExpr.write();
    TTot->write();
    MachAbs->write();

    Info<< "End" << endl;
    return 0;
}
