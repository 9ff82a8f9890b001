#include "comfort.H"
#include "volFields.H"
#include "wallFvPatch.H"
#include "calculatedFvPatchFields.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(comfort, 0);
    addToRunTimeSelectionTable(functionObject, comfort, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAcomfortLoad()
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::dimensionedScalar Foam::functionObjects::comfort::Trad() const
{
    dimensionedScalar Trad(Trad_);

    if (!TradSet_)
    {
        const volScalarField& T = lookupObject<volScalarField>("T");

        scalar areaIntegral = 0;
        scalar TareaIntegral = 0;

        forAll(T.boundaryField(), patchi)
        {
            const fvPatchScalarField& pT = T.boundaryField()[patchi];

            // Exactly wallFvPatch: derived wall kinds are not radiating walls here.
            if (pT.patch().type() == wallFvPatch::typeName)
            {
                areaIntegral += gSum(pT.patch().magSf());
                TareaIntegral += gSum(pT.patch().magSf()*pT);
            }
        }

        // Without walls the air temperature's mean stands for the radiant temperature.
        Trad.value() =
            areaIntegral > 0
          ? TareaIntegral/areaIntegral
          : gAverage(T.primitiveField());
    }

    if (Trad.value() < 283.15 || Trad.value() > 313.15)
    {
        WarningInFunction
            << "The calculated mean wall radiation temperature is out of the"
            << nl << "bounds specified in EN ISO 7730:2006" << nl
            << "Valid range is 10 degC < T < 40 degC" << nl
            << "The actual value is: " << Trad - dimensionedScalar("c", dimTemperature, 273.15)
            << nl << endl;
    }

    return Trad;
}


Foam::tmp<Foam::volScalarField> Foam::functionObjects::comfort::pSat() const
{
    static const dimensionedScalar kPaToPa("kPaToPa", dimPressure, 1000);
    static const dimensionedScalar A("A", dimless, 16.6536);
    static const dimensionedScalar B("B", dimTemperature, 4030.183);
    static const dimensionedScalar C("C", dimTemperature, -38.15);

    tmp<volScalarField> tpSat = volScalarField::New("pSat", mesh_, pSat_);

    if (pSat_.value() == 0)
    {
        const volScalarField& T = lookupObject<volScalarField>("T");
        tpSat.ref() = kPaToPa*exp(A - B/(T + C));
    }

    return tpSat;
}


Foam::tmp<Foam::volScalarField> Foam::functionObjects::comfort::magU() const
{
    tmp<volScalarField> tmagU = mag(lookupObject<volVectorField>("U"));
    volScalarField& magU = tmagU.ref();

    if (meanVelocity_)
    {
        magU = magU.weightedAverage(mesh_.V());
    }

    return tmagU;
}


Foam::tmp<Foam::volScalarField> Foam::functionObjects::comfort::Tcloth
(
    volScalarField& hc,
    const dimensionedScalar& metabolicRateSI,
    const dimensionedScalar& extWorkSI,
    const volScalarField& T,
    const dimensionedScalar& Trad
)
{
    const dimensionedScalar factor1("factor1", dimTemperature, 308.85);
    const dimensionedScalar factor2
    (
        "factor2",
        dimTemperature/metabolicRateSI.dimensions(),
        0.028
    );
    const dimensionedScalar factor3
    (
        "factor3",
        dimMass/pow3(dimTime)/pow4(dimTemperature),
        3.96e-8
    );

    // Heat transfer coefficient of forced convection
    const volScalarField hcFcl
    (
        "hcFcl",
        12.1*sqrt(magU()*dimensionedScalar("c", dimTime/dimLength, 1))
       *dimensionedScalar("c", dimMass/pow3(dimTime)/dimTemperature, 1)
    );

    tmp<volScalarField> tTcl
    (
        new volScalarField
        (
            IOobject
            (
                "Tcl",
                T.time().timeName(),
                T.mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            T,
            calculatedFvPatchScalarField::typeName
        )
    );
    volScalarField& Tcl = tTcl.ref();
    Tcl.storePrevIter();

    label i = 0;
    for (;;)
    {
        Tcl = (Tcl + Tcl.prevIter())/2;
        Tcl.storePrevIter();

        // Heat transfer coefficient of natural convection
        const volScalarField hcNcl
        (
            2.38*pow025(mag(Tcl - T)/dimensionedScalar("c", dimTemperature, 1))
           *dimensionedScalar("c", hcFcl.dimensions(), 1)
        );

        hc = pos(hcFcl - hcNcl)*hcFcl + neg0(hcFcl - hcNcl)*hcNcl;

        Tcl =
            factor1
          - factor2*(metabolicRateSI - extWorkSI)
          - Icl_*fcl_*factor3*(pow4(Tcl) - pow4(Trad))
          - Icl_*fcl_*hc*(Tcl - T);

        if (converged(Tcl))
        {
            return tTcl;
        }
        if (i >= maxClothIter_)
        {
            break;
        }
        ++i;
    }

    WarningInFunction
        << "The surface cloth temperature did not converge within " << i + 1
        << " iterations\n";

    return tTcl;
}


bool Foam::functionObjects::comfort::converged
(
    const volScalarField& phi
) const
{
    return
        max(mag(phi.primitiveField() - phi.prevIter().primitiveField()))
      < tolerance_;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::comfort::comfort
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    fvMeshFunctionObject(name, runTime, dict),
    clothing_("clothing", dimless, 0),
    metabolicRate_("metabolicRate", dimMass/pow3(dimTime), 0.8),
    extWork_("extWork", dimMass/pow3(dimTime), 0),
    TradSet_(false),
    Trad_("Trad", dimTemperature, 0),
    relHumidity_("relHumidity", dimless, 0.5),
    pSat_("pSat", dimPressure, 0),
    Icl_("Icl", pow3(dimTime)*dimTemperature/dimMass, 0),
    fcl_("fcl", dimless, 0),
    tolerance_(1e-4),
    maxClothIter_(100),
    meanVelocity_(false)
{
    read(dict);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::functionObjects::comfort::read(const dictionary& dict)
{
    // log: "true" and "debug" switch the log lines on, any other word off.
    dictionary baseDict(dict);
    const word logWord(dict.lookupOrDefault<word>("log", "true"));
    baseDict.set("log", Switch(logWord == "true" || logWord == "debug"));
    if (!fvMeshFunctionObject::read(baseDict))
    {
        return false;
    }

    clothing_.readIfPresent(dict);
    metabolicRate_.readIfPresent(dict);
    extWork_.readIfPresent(dict);
    pSat_.readIfPresent(dict);
    tolerance_ = dict.lookupOrDefault<scalar>("tolerance", 1e-4);
    maxClothIter_ = dict.lookupOrDefault<label>("maxClothIter", 100);
    meanVelocity_ = dict.lookupOrDefault<Switch>("meanVelocity", false);

    // Read in percent
    if (relHumidity_.readIfPresent(dict))
    {
        relHumidity_ /= 100;
    }

    TradSet_ = Trad_.readIfPresent(dict);

    // m2 K/W per clo
    Icl_ = dimensionedScalar("c", Icl_.dimensions(), 0.155)*clothing_;

    fcl_.value() =
        Icl_.value() <= 0.078
      ? 1.0 + 1.29*Icl_.value()
      : 1.05 + 0.645*Icl_.value();

    return true;
}


bool Foam::functionObjects::comfort::execute()
{
    const dimensionedScalar Trad(this->Trad());
    const volScalarField pSat(this->pSat());

    // W/m2 per met
    const dimensionedScalar metabolicRateSI(58.15*metabolicRate_);
    const dimensionedScalar extWorkSI(58.15*extWork_);

    const volScalarField& T = lookupObject<volScalarField>("T");

    volScalarField hc
    (
        IOobject
        (
            "hc",
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        mesh_,
        dimensionedScalar("c", dimMass/pow3(dimTime)/dimTemperature, 0),
        calculatedFvPatchScalarField::typeName
    );

    const volScalarField Tcloth
    (
        this->Tcloth(hc, metabolicRateSI, extWorkSI, T, Trad)
    );

    const scalar M = metabolicRateSI.value();
    const scalar W = extWorkSI.value();
    const scalar c = M - W >= 58.15 ? 0.42 : 0;
    const scalar fcl = fcl_.value();
    const scalar Tr4 = pow4(Trad.value());
    const scalar rh = relHumidity_.value();

    // 307.15 K is 34 degC; pa is the water vapour partial pressure in Pa.
    auto vote = [&](scalar T, scalar Tcl, scalar hc, scalar pSat)
    {
        const scalar pa = rh*pSat;
        return
            (0.303*Foam::exp(-0.036*M) + 0.028)
           *(
                (M - W)
              - 0.00305*(5733 - 6.99*(M - W) - pa)
              - c*((M - W) - 58.15)
              - 1.7e-5*M*(5867 - pa)
              - 0.0014*M*(307.15 - T)
              - 3.96e-8*fcl*(pow4(Tcl) - Tr4)
              - fcl*hc*(Tcl - T)
            );
    };
    auto dissatisfied = [](scalar pmv)
    {
        return 100 - 95*Foam::exp(-0.03353*pow4(pmv) - 0.2179*sqr(pmv));
    };

    auto newField = [&](const word& name, const dimensionSet& dims)
    {
        return volScalarField
        (
            IOobject
            (
                name,
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh_,
            dimensionedScalar(name, dims, Zero),
            calculatedFvPatchScalarField::typeName
        );
    };

    Info<< "Calculating the predicted mean vote (PMV)\n";

    volScalarField PMV(newField("PMV", dimless));
    forAll(PMV, celli)
    {
        PMV[celli] = vote(T[celli], Tcloth[celli], hc[celli], pSat[celli]);
    }
    forAll(PMV.boundaryField(), patchi)
    {
        scalarField& pmv = PMV.boundaryFieldRef()[patchi];
        forAll(pmv, facei)
        {
            pmv[facei] = vote
            (
                T.boundaryField()[patchi][facei],
                Tcloth.boundaryField()[patchi][facei],
                hc.boundaryField()[patchi][facei],
                pSat.boundaryField()[patchi][facei]
            );
        }
    }

    Info<< "Calculating the predicted percentage of dissatisfaction (PPD)\n";

    volScalarField PPD(newField("PPD", dimless));
    forAll(PPD, celli)
    {
        PPD[celli] = dissatisfied(PMV[celli]);
    }
    forAll(PPD.boundaryField(), patchi)
    {
        scalarField& ppd = PPD.boundaryFieldRef()[patchi];
        forAll(ppd, facei)
        {
            ppd[facei] = dissatisfied(PMV.boundaryField()[patchi][facei]);
        }
    }

    PMV.write();
    PPD.write();

    return true;
}


bool Foam::functionObjects::comfort::write()
{
    return writeObject("PMV") && writeObject("PPD");
}
