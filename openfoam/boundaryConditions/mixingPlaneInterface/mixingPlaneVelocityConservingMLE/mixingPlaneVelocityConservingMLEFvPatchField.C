#include "mixingPlaneVelocityConservingMLEFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "surfaceFields.H"

namespace Foam
{
    makePatchTypeField(fvPatchVectorField, mixingPlaneVelocityConservingMLEFvPatchField);
}

namespace
{
    using namespace Foam;

    //- A rotation that takes the axis onto the x direction, the axis as its first row (an axis
    //  along z goes to -x)
    tensor rotation(const vector& unitAxis)
    {
        const scalar a = unitAxis.x();
        const scalar b = unitAxis.y();
        const scalar c = unitAxis.z();
        const scalar s = Foam::sqrt(sqr(a) + sqr(b));
        if (s < 1e-18)
        {
            return tensor(0, 0, -1, 0, 1, 0, 1, 0, 0);
        }
        return tensor(a, b, c, -b/s, a/s, 0, -a*c/s, -b*c/s, s);
    }

    //- Cylindrical unit vectors of a rotated face centre and the rotated normal's components;
    //  on the axis the face has no tangential or radial direction
    struct faceFrame
    {
        vector ea, et, er;
        scalar na, nr;

        faceFrame(const tensor& R, const vector& C, const vector& n)
        :
            ea(1, 0, 0), et(Zero), er(Zero), na(0), nr(0)
        {
            const vector c(R & C);
            const vector nr_(R & n);
            const scalar r = Foam::sqrt(sqr(c.y()) + sqr(c.z()));
            if (r > 0)
            {
                et = vector(0, c.z()/r, -c.y()/r);
                er = vector(0, c.y()/r, c.z()/r);
            }
            na = ea & nr_;
            nr = er & nr_;
        }

        //- Normal, tangential and in-plane components of a rotated vector
        vector normalAligned(const vector& v) const
        {
            const scalar xa = ea & v;
            const scalar xt = et & v;
            const scalar xr = er & v;
            return vector(na*xa + nr*xr, xt, na*xr - nr*xa);
        }
    };
}


Foam::logAgenda::logAgenda(const relevantData& sample, const relevantData& own)
:
    ratios(),
    outOfBounds(false)
{
    const scalar tiny = 1e-18;
    ratios[0] = own.kineticEnergyFlow/(sample.kineticEnergyFlow + tiny);
    ratios[1] = own.massFlow/(sample.massFlow + tiny);
    ratios[2] = own.momentumFlow.x()/(sample.momentumFlow.x() + tiny);
    ratios[3] = own.momentumFlow.y()/(sample.momentumFlow.y() + tiny);
    ratios[4] = own.momentumFlow.z()/(sample.momentumFlow.z() + tiny);
    ratios[5] = mag(own.angularMomentumFlow)/(mag(sample.angularMomentumFlow) + tiny);
    ratios[6] =
        (own.angularMomentumFlow & own.unitAxis)
       /((sample.angularMomentumFlow & sample.unitAxis) + tiny);
    const scalar bounds[6] = {0.05, 0.01, 0.2, 0.01, 0.01, 0.05};
    for (label i = 0; i < 6; ++i)
    {
        if (mag(ratios[i]) > 1 + bounds[i])
        {
            outOfBounds = true;
        }
    }
}


Foam::mixingPlaneVelocityConservingMLEFvPatchField::mixingPlaneVelocityConservingMLEFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    base(p, iF),
    axis(Zero),
    remoteSectorsCount(0),
    ownSectorsCount(0)
{}


Foam::mixingPlaneVelocityConservingMLEFvPatchField::mixingPlaneVelocityConservingMLEFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    base(p, iF, dict, true),
    axis(dict.get<vector>("axis")),
    remoteSectorsCount(dict.get<label>("remoteSectorsCount")),
    ownSectorsCount(dict.get<label>("ownSectorsCount"))
{
    checkPatchType("vector");
    readInterpolationScheme(dict);

    const char* problem = nullptr;
    if (mag(axis) == 0)
    {
        problem = "\n    obligatory (vector) parameter 'axis' has zero magnitude!";
    }
    else if (remoteSectorsCount <= 0)
    {
        problem = "\n    obligatory (positive integer) parameter 'remoteSectorsCount' is not positive!";
    }
    else if (ownSectorsCount <= 0)
    {
        problem = "\n    obligatory (positive integer) parameter 'ownSectorsCount' is not positive!";
    }
    if (problem)
    {
        FatalError(dictConstructorName().c_str(), sourceName().c_str(), __LINE__)
            << problem
            << "\n    for patch " << p.name()
            << " of field " << iF.name()
            << " in file " << iF.objectPath()
            << exit(FatalError);
    }
}


Foam::mixingPlaneVelocityConservingMLEFvPatchField::mixingPlaneVelocityConservingMLEFvPatchField
(
    const mixingPlaneVelocityConservingMLEFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    base(ptf, p, iF, mapper),
    axis(ptf.axis),
    remoteSectorsCount(ptf.remoteSectorsCount),
    ownSectorsCount(ptf.ownSectorsCount)
{}


Foam::mixingPlaneVelocityConservingMLEFvPatchField::mixingPlaneVelocityConservingMLEFvPatchField
(
    const mixingPlaneVelocityConservingMLEFvPatchField& ptf
)
:
    base(ptf),
    axis(ptf.axis),
    remoteSectorsCount(ptf.remoteSectorsCount),
    ownSectorsCount(ptf.ownSectorsCount)
{}


Foam::mixingPlaneVelocityConservingMLEFvPatchField::mixingPlaneVelocityConservingMLEFvPatchField
(
    const mixingPlaneVelocityConservingMLEFvPatchField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    base(ptf, iF),
    axis(ptf.axis),
    remoteSectorsCount(ptf.remoteSectorsCount),
    ownSectorsCount(ptf.ownSectorsCount)
{}


Foam::tmp<Foam::vectorField> Foam::mixingPlaneVelocityConservingMLEFvPatchField::mappedValues
(
    const mappedPatchBase& mpp,
    const fvPatch& sample,
    const char* fn
) const
{
    const fvMesh& sampleMesh = sample.boundaryMesh().mesh();

    const scalar magAxis = mag(axis);
    relevantData sampleData(mpp.samplePatch(), axis);
    const tensor R = rotation(axis/magAxis);

    // Sample side, over its full circumference
    const vectorField& U = sampleField().boundaryField()[sample.index()];
    const scalarField& phi =
        sampleMesh.lookupObject<surfaceScalarField>("phi").boundaryField()[sample.index()];
    const scalarField& rhoSample =
        sampleMesh.lookupObject<volScalarField>("rho").boundaryField()[sample.index()];
    {
        const vectorField& C = sample.Cf();
        const vectorField& S = sample.Sf();
        const scalarField& magS = sample.magSf();
        scalar flux = 0;
        vector momentum(Zero);
        forAll(U, i)
        {
            const faceFrame f(R, C[i], S[i]/magS[i]);
            flux += phi[i];
            momentum += phi[i]*f.normalAligned(R & U[i]);
        }
        sampleData.flux = remoteSectorsCount*returnReduce(flux, sumOp<scalar>());
        sampleData.momentumFlow = remoteSectorsCount*returnReduce(momentum, sumOp<vector>());
    }
    if (sampleData.flux == 0)
    {
        FatalError(fn, sourceName().c_str(), __LINE__)
            << "\n    patch " << patch().name() << ": no flux through sample patch "
            << sample.name() << ", so it gives no mean velocity." << exit(FatalError);
    }

    // Own side
    const fvMesh& mesh = patch().boundaryMesh().mesh();
    const scalarField& rho =
        mesh.lookupObject<volScalarField>("rho").boundaryField()[patch().index()];
    const scalar W = gSum(rho*patch().magSf());
    if (W == 0)
    {
        FatalError(fn, sourceName().c_str(), __LINE__)
            << "\n    patch " << patch().name() << ": the density summed over its area is 0."
            << exit(FatalError);
    }
    const vector target
    (
        -sampleData.flux/(ownSectorsCount*W),
        sampleData.momentumFlow.y()/sampleData.flux,
        -sampleData.momentumFlow.z()/sampleData.flux
    );

    const vectorField& c = patch().Cf();
    const vectorField& Sf = patch().Sf();
    const scalarField& magSf = patch().magSf();
    tmp<vectorField> tresult(new vectorField(size()));
    vectorField& result = tresult.ref();
    forAll(result, i)
    {
        const faceFrame f(R, c[i], Sf[i]/magSf[i]);
        const scalar axial = target.x()*f.na - target.z()*f.nr;
        const scalar radial = target.x()*f.nr + target.z()*f.na;
        result[i] = R.T() & (axial*f.ea + target.y()*f.et + radial*f.er);
    }

    if (debug)
    {
        // The flows of both sides compared; only as a diagnostic, as it costs reductions
        relevantData ownData(patch().name(), axis);
        scalar mass = 0, energy = 0;
        vector angular(Zero);
        forAll(U, i)
        {
            mass += rhoSample[i]*(sample.Sf()[i] & U[i]);
            angular += phi[i]*(sample.Cf()[i] ^ U[i]);
            energy += 0.5*phi[i]*magSqr(U[i]);
        }
        sampleData.massFlow = remoteSectorsCount*returnReduce(mass, sumOp<scalar>());
        sampleData.angularMomentumFlow = remoteSectorsCount*returnReduce(angular, sumOp<vector>());
        sampleData.kineticEnergyFlow = remoteSectorsCount*returnReduce(energy, sumOp<scalar>());

        mass = 0; energy = 0; angular = Zero;
        vector momentum(Zero);
        forAll(result, i)
        {
            const scalar mi = rho[i]*(Sf[i] & result[i]);
            mass += mi;
            momentum -= mi*target;
            angular -= mi*(c[i] ^ result[i]);
            energy += 0.5*mi*magSqr(result[i]);
        }
        ownData.massFlow = ownSectorsCount*returnReduce(mass, sumOp<scalar>());
        ownData.momentumFlow = ownSectorsCount*returnReduce(momentum, sumOp<vector>());
        ownData.angularMomentumFlow = ownSectorsCount*returnReduce(angular, sumOp<vector>());
        ownData.kineticEnergyFlow = ownSectorsCount*returnReduce(energy, sumOp<scalar>());

        const logAgenda agenda(sampleData, ownData);
        Info<< "mixingPlaneVelocityConservingMLE patch:" << patch().name()
            << " own/sample energy, mass, momentum (3), angular momentum, axial: "
            << agenda.ratios << (agenda.outOfBounds ? " out of bounds" : "") << endl;
    }


    return tresult;
}


void Foam::mixingPlaneVelocityConservingMLEFvPatchField::write(Ostream& os) const
{
    fvPatchField<vector>::write(os);
    os.writeEntry("fieldName", fieldName);
    os.writeEntry("axis", axis);
    os.writeEntry("remoteSectorsCount", remoteSectorsCount);
    os.writeEntry("ownSectorsCount", ownSectorsCount);
    os.writeEntry("setAverage", setAverage);
    os.writeEntry("average", average);
    os.writeEntry("interpolationScheme", interpolationScheme);
    writeEntry("value", os);
}
