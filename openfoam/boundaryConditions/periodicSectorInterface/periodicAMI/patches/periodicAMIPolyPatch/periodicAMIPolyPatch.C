#include "periodicAMIPolyPatch.H"
#include "SubField.H"
#include "Time.H"
#include "unitConversion.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIPolyPatch, 0);

    addToRunTimeSelectionTable(polyPatch, periodicAMIPolyPatch, word);
    addToRunTimeSelectionTable(polyPatch, periodicAMIPolyPatch, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::periodicAMIPolyPatch::periodicAMIPolyPatch
(
    const word& name,
    const label size,
    const label start,
    const label index,
    const polyBoundaryMesh& bm,
    const word& patchType,
    const transformType transform
)
:
    coupledPolyPatch(name, size, start, index, bm, patchType, transform),
    neighbourPatchName_(word::null),
    coupleGroup_(),
    neighbourPatchIndex_(-1),
    rotationAxis_(Zero),
    rotationCentre_(Zero),
    translation_(Zero),
    flipNormals_(false),
    requireMatch_(true),
    lowWeightCorrection_(-1.0),
    surfaceDict_(fileName("surface")),
    segments_(0)
{}


Foam::periodicAMIPolyPatch::periodicAMIPolyPatch
(
    const word& name,
    const dictionary& dict,
    const label index,
    const polyBoundaryMesh& bm,
    const word& patchType
)
:
    coupledPolyPatch(name, dict, index, bm, patchType),
    neighbourPatchName_(dict.lookupOrDefault<word>("neighbourPatch", word::null)),
    coupleGroup_(dict),
    neighbourPatchIndex_(-1),
    rotationAxis_(Zero),
    rotationCentre_(Zero),
    translation_(Zero),
    flipNormals_(dict.lookupOrDefault("flipNormals", false)),
    requireMatch_(true),
    lowWeightCorrection_(dict.lookupOrDefault("lowWeightCorrection", -1.0)),
    surfaceDict_(dict.subOrEmptyDict("surface")),
    segments_(dict.lookupOrDefault<label>("segments", 1))
{
    if (neighbourPatchName_.empty() && !coupleGroup_.valid())
    {
        FatalIOErrorInFunction(dict)
            << "No \"neighbourPatch\" or \"coupleGroup\" provided."
            << exit(FatalIOError);
    }

    if (neighbourPatchName_ == name)
    {
        FatalIOErrorInFunction(dict)
            << "Neighbour patch name " << neighbourPatchName_
            << " cannot be the same as this patch " << name
            << exit(FatalIOError);
    }

    dict.readEntry("rotationAxis", rotationAxis_);
    dict.readEntry("rotationCentre", rotationCentre_);

    const scalar magAxis = mag(rotationAxis_);
    if (magAxis < 2.220446049250313e-16)
    {
        FatalIOErrorInFunction(dict)
            << "Illegal rotationAxis " << rotationAxis_ << endl
            << "Please supply a non-zero vector."
            << exit(FatalIOError);
    }
    rotationAxis_ /= magAxis;

    // A projected patch is never a periodic side, so the AMI method could not take it
    const word surfaceType(surfaceDict_.lookupOrDefault<word>("type", "none"));
    if (surfaceType != "none")
    {
        FatalIOErrorInFunction(dict)
            << "surface projection not supported: patch " << name
            << " has surface type " << surfaceType
            << exit(FatalIOError);
    }

    if (!inGroups().found(typeName))
    {
        inGroups().append(typeName);
    }
}


Foam::periodicAMIPolyPatch::periodicAMIPolyPatch
(
    const periodicAMIPolyPatch& pp,
    const polyBoundaryMesh& bm
)
:
    coupledPolyPatch(pp, bm),
    neighbourPatchName_(pp.neighbourPatchName_),
    coupleGroup_(pp.coupleGroup_),
    neighbourPatchIndex_(-1),
    rotationAxis_(pp.rotationAxis_),
    rotationCentre_(pp.rotationCentre_),
    translation_(pp.translation_),
    flipNormals_(pp.flipNormals_),
    requireMatch_(pp.requireMatch_),
    lowWeightCorrection_(pp.lowWeightCorrection_),
    surfaceDict_(pp.surfaceDict_),
    segments_(pp.segments_)
{}


Foam::periodicAMIPolyPatch::periodicAMIPolyPatch
(
    const periodicAMIPolyPatch& pp,
    const polyBoundaryMesh& bm,
    const label index,
    const label newSize,
    const label newStart,
    const word& nbrPatchName
)
:
    coupledPolyPatch(pp, bm, index, newSize, newStart),
    neighbourPatchName_(nbrPatchName),
    coupleGroup_(pp.coupleGroup_),
    neighbourPatchIndex_(-1),
    rotationAxis_(pp.rotationAxis_),
    rotationCentre_(pp.rotationCentre_),
    translation_(pp.translation_),
    flipNormals_(pp.flipNormals_),
    requireMatch_(pp.requireMatch_),
    lowWeightCorrection_(pp.lowWeightCorrection_),
    surfaceDict_(pp.surfaceDict_),
    segments_(pp.segments_)
{
    if (nbrPatchName == name())
    {
        FatalErrorInFunction
            << "Neighbour patch name " << nbrPatchName
            << " cannot be the same as this patch " << name()
            << exit(FatalError);
    }
}


Foam::periodicAMIPolyPatch::periodicAMIPolyPatch
(
    const periodicAMIPolyPatch& pp,
    const polyBoundaryMesh& bm,
    const label index,
    const labelUList& mapAddressing,
    const label newStart
)
:
    coupledPolyPatch(pp, bm, index, mapAddressing, newStart),
    neighbourPatchName_(pp.neighbourPatchName_),
    coupleGroup_(pp.coupleGroup_),
    neighbourPatchIndex_(-1),
    rotationAxis_(pp.rotationAxis_),
    rotationCentre_(pp.rotationCentre_),
    translation_(pp.translation_),
    flipNormals_(pp.flipNormals_),
    requireMatch_(pp.requireMatch_),
    lowWeightCorrection_(pp.lowWeightCorrection_),
    surfaceDict_(pp.surfaceDict_),
    segments_(pp.segments_)
{}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::periodicAMIPolyPatch::clearCaches() const
{
    interpolation_.clear();
    normalDirs_.clear();
    circumferentialDirs_.clear();
    meridionalDirs_.clear();
}


void Foam::periodicAMIPolyPatch::resetAMI() const
{
    if (!owner())
    {
        return;
    }

    interpolation_.clear();

    const periodicAMIPolyPatch& nbr = neighbPatch();

    interpolation_.reset
    (
        new periodicAMIInterpolation
        (
            *this,
            nbr,
            surfPtr(),
            faceAreaIntersect::tmMesh,
            requireMatch_,
            word("periodicAMI"),
            lowWeightCorrection_,
            flipNormals_,
            true
        )
    );

    if (debug)
    {
        Pout<< "periodicAMIPolyPatch : " << name()
            << " constructed AMI with " << nl
            << "    " << "srcAddress:" << interpolation_().srcAddress().size() << nl
            << "    " << "tgAddress :" << interpolation_().tgtAddress().size() << nl
            << endl;
    }
}


Foam::vector Foam::periodicAMIPolyPatch::findFaceNormalMaxRadius
(
    const pointField& faceCentres
) const
{
    const vectorField v((faceCentres - rotationCentre_) ^ rotationAxis_);
    const scalarField magRadSqr(magSqr(v));

    label rotFace = 0;
    forAll(magRadSqr, i)
    {
        if (magRadSqr[i] > magRadSqr[rotFace])
        {
            rotFace = i;
        }
    }

    if (debug)
    {
        Info<< "findFaceMaxRadius(const pointField&) : patch: " << name() << nl
            << "    rotFace  = " << rotFace << nl
            << "    point    = " << faceCentres[rotFace] << nl
            << "    distance = " << Foam::sqrt(magRadSqr[rotFace])
            << endl;
    }

    return v[rotFace];
}


void Foam::periodicAMIPolyPatch::calcTransforms()
{
    const periodicAMIPolyPatch& half0 = *this;
    const periodicAMIPolyPatch& half1 = neighbPatch();

    calcTransforms(half0, half0.faceCentres(), half1.faceCentres());

    if (debug)
    {
        Pout<< "calcTransforms() : patch: " << name() << nl
            << "    forwardT = " << forwardT() << nl
            << "    reverseT = " << reverseT() << nl
            << "    separation = " << separation() << nl
            << "    collocated = " << collocated() << nl << endl;
    }
}


void Foam::periodicAMIPolyPatch::calcTransforms
(
    const primitivePatch& half0,
    const pointField& half0Ctrs,
    const pointField& half1Ctrs
)
{
    const periodicAMIPolyPatch& nbr = neighbPatch();

    if (transform() != nbr.transform())
    {
        FatalErrorInFunction
            << "Patch " << name()
            << " has transform type " << transformTypeNames[transform()]
            << ", neighbour patch " << neighbPatchName()
            << " has transform type "
            << nbr.transformTypeNames[nbr.transform()]
            << exit(FatalError);
    }

    switch (transform())
    {
        case ROTATIONAL:
        {
            point n0 = Zero;
            if (half0Ctrs.size())
            {
                n0 = findFaceNormalMaxRadius(half0Ctrs);
            }
            point n1 = Zero;
            if (half1Ctrs.size())
            {
                n1 = -findFaceNormalMaxRadius(half1Ctrs);
            }

            reduce(n0, maxMagSqrOp<point>());
            reduce(n1, maxMagSqrOp<point>());

            n0 /= mag(n0) + 2.2250738585072014e-308;
            n1 /= mag(n1) + 2.2250738585072014e-308;

            const vector& a = rotationAxis_;
            const tensor E0(a, (n0 ^ a), n0);
            const tensor E1(a, (-n1 ^ a), -n1);
            const tensor revT(E1.T() & E0);

            if (debug)
            {
                Pout<< "periodicAMIPolyPatch::calcTransforms: patch:" << name()
                    << " Specified rotation:"
                    << " n0:" << n0 << " n1:" << n1
                    << " swept angle: "
                    << Foam::acos(-(n0 & n1))*180.0/3.141592653589793
                    << " [deg]"
                    << " reverse transform: " << revT
                    << endl;
            }

            const_cast<tensorField&>(forwardT()) = tensorField(1, revT.T());
            const_cast<tensorField&>(reverseT()) = tensorField(1, revT);
            const_cast<vectorField&>(separation()).setSize(0);
            const_cast<boolList&>(collocated()) = boolList(1, false);
            break;
        }
        case TRANSLATIONAL:
        {
            if (debug)
            {
                Pout<< "periodicAMIPolyPatch::calcTransforms : patch:" << name()
                    << " Specified translation : " << translation_
                    << endl;
            }

            const_cast<tensorField&>(forwardT()).clear();
            const_cast<tensorField&>(reverseT()).clear();
            const_cast<vectorField&>(separation()) = vectorField(1, translation_);
            const_cast<boolList&>(collocated()) = boolList(1, false);
            break;
        }
        default:
        {
            if (debug)
            {
                Pout<< "patch:" << name()
                    << " Assuming cyclic AMI pairs are colocated" << endl;
            }

            const_cast<tensorField&>(forwardT()).clear();
            const_cast<tensorField&>(reverseT()).clear();
            const_cast<vectorField&>(separation()).setSize(0);
            const_cast<boolList&>(collocated()) = boolList(1, true);
            break;
        }
    }

    if (debug)
    {
        Pout<< "patch: " << name() << nl
            << "    forwardT = " << forwardT() << nl
            << "    reverseT = " << reverseT() << nl
            << "    separation = " << separation() << nl
            << "    collocated = " << collocated() << nl << endl;
    }
}


void Foam::periodicAMIPolyPatch::initGeometry(PstreamBuffers& pBufs)
{
    clearCaches();
}


void Foam::periodicAMIPolyPatch::calcGeometry(PstreamBuffers& pBufs)
{
    const periodicAMIPolyPatch& nbr = neighbPatch();
    calcGeometry
    (
        *this,
        faceCentres(),
        faceAreas(),
        faceCellCentres(),
        nbr.faceCentres(),
        nbr.faceAreas(),
        nbr.faceCellCentres()
    );
}


void Foam::periodicAMIPolyPatch::initMovePoints
(
    PstreamBuffers& pBufs,
    const pointField& p
)
{
    clearCaches();
    PrimitivePatch<face, SubList, const pointField&>::movePoints(p);
}


void Foam::periodicAMIPolyPatch::movePoints
(
    PstreamBuffers& pBufs,
    const pointField& p
)
{
    polyPatch::movePoints(pBufs, p);
    calcTransforms();
}


void Foam::periodicAMIPolyPatch::initUpdateMesh(PstreamBuffers& pBufs)
{
    clearCaches();
    // The boundary may have been renumbered: look the partner up again
    neighbourPatchIndex_ = -1;
}


void Foam::periodicAMIPolyPatch::updateMesh(PstreamBuffers& pBufs)
{
    polyPatch::updateMesh(pBufs);
    neighbourPatchIndex_ = -1;
}


void Foam::periodicAMIPolyPatch::clearGeom()
{
    clearCaches();
    polyPatch::clearGeom();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::word& Foam::periodicAMIPolyPatch::neighbPatchName() const
{
    if (neighbourPatchName_.empty())
    {
        const label patchID = coupleGroup_.findOtherPatchID(*this);
        neighbourPatchName_ = boundaryMesh()[patchID].name();
    }
    return neighbourPatchName_;
}


Foam::label Foam::periodicAMIPolyPatch::neighbPatchID() const
{
    if (neighbourPatchIndex_ == -1)
    {
        neighbourPatchIndex_ = this->boundaryMesh().findPatchID(neighbPatchName());

        if (neighbourPatchIndex_ == -1)
        {
            FatalErrorInFunction
                << "Illegal neighbourPatch name " << neighbPatchName()
                << nl << "Valid patch names are "
                << this->boundaryMesh().names()
                << exit(FatalError);
        }

        const periodicAMIPolyPatch& nbrPatch = refCast<const periodicAMIPolyPatch>
        (
            this->boundaryMesh()[neighbourPatchIndex_]
        );

        if (nbrPatch.neighbPatchName() != name())
        {
            WarningInFunction
                << "Patch " << name()
                << " specifies neighbour patch " << neighbPatchName()
                << nl << " but that in return specifies "
                << nbrPatch.neighbPatchName() << endl;
        }
    }

    return neighbourPatchIndex_;
}


const Foam::autoPtr<Foam::searchableSurface>&
Foam::periodicAMIPolyPatch::surfPtr() const
{
    // Construction refuses every surface type but "none"
    return projectionSurface_;
}


const Foam::periodicAMIInterpolation& Foam::periodicAMIPolyPatch::AMI() const
{
    if (!owner())
    {
        FatalErrorInFunction
            << "AMI interpolator only available to owner patch"
            << abort(FatalError);
    }

    if (!interpolation_.valid())
    {
        resetAMI();
    }

    return interpolation_();
}


bool Foam::periodicAMIPolyPatch::applyLowWeightCorrection() const
{
    if (owner())
    {
        return AMI().applyLowWeightCorrection();
    }
    return neighbPatch().AMI().applyLowWeightCorrection();
}


void Foam::periodicAMIPolyPatch::transformPosition(pointField& l) const
{
    if (!parallel())
    {
        if (forwardT().size() == 1)
        {
            const tensor& T = forwardT()[0];
            forAll(l, i)
            {
                l[i] = (T & (l[i] - rotationCentre_)) + rotationCentre_;
            }
        }
        else
        {
            forAll(l, i)
            {
                l[i] = (forwardT()[i] & (l[i] - rotationCentre_)) + rotationCentre_;
            }
        }
    }
    else if (separated())
    {
        const vectorField& s = separation();
        if (s.size() == 1)
        {
            forAll(l, i)
            {
                l[i] -= s[0];
            }
        }
        else
        {
            l -= s;
        }
    }
}


void Foam::periodicAMIPolyPatch::transformPosition(point& l, const label facei) const
{
    if (!parallel())
    {
        const tensor& T = forwardT().size() == 1 ? forwardT()[0] : forwardT()[facei];
        l = (T & (l - rotationCentre_)) + rotationCentre_;
    }
    else if (separated())
    {
        const vector& s = separation().size() == 1 ? separation()[0] : separation()[facei];
        l -= s;
    }
}


void Foam::periodicAMIPolyPatch::reverseTransformPosition
(
    point& l,
    const label facei
) const
{
    if (!parallel())
    {
        const tensor& T = reverseT().size() == 1 ? reverseT()[0] : reverseT()[facei];
        l = (T & (l - rotationCentre_)) + rotationCentre_;
    }
    else if (separated())
    {
        const vector& s = separation().size() == 1 ? separation()[0] : separation()[facei];
        l += s;
    }
}


void Foam::periodicAMIPolyPatch::reverseTransformDirection
(
    vector& d,
    const label facei
) const
{
    if (!parallel())
    {
        const tensor& T = reverseT().size() == 1 ? reverseT()[0] : reverseT()[facei];
        d = T & d;
    }
}


void Foam::periodicAMIPolyPatch::calcGeometry
(
    const primitivePatch& referPatch,
    const pointField& thisCtrs,
    const vectorField& thisAreas,
    const pointField& thisCc,
    const pointField& nbrCtrs,
    const vectorField& nbrAreas,
    const pointField& nbrCc
)
{
    calcTransforms(referPatch, thisCtrs, nbrCtrs);
}


void Foam::periodicAMIPolyPatch::initOrder
(
    PstreamBuffers& pBufs,
    const primitivePatch& pp
) const
{}


bool Foam::periodicAMIPolyPatch::order
(
    PstreamBuffers& pBufs,
    const primitivePatch& pp,
    labelList& faceMap,
    labelList& rotation
) const
{
    faceMap.setSize(pp.size());
    faceMap = -1;

    rotation.setSize(pp.size());
    rotation = 0;

    return false;
}


Foam::label Foam::periodicAMIPolyPatch::pointFace
(
    const label facei,
    const vector& n,
    point& p
) const
{
    point pt(p);
    reverseTransformPosition(pt, facei);

    vector nr(n);
    reverseTransformDirection(nr, facei);

    label nbrFacei = -1;

    if (owner())
    {
        nbrFacei = AMI().tgtPointFace(*this, neighbPatch(), nr, facei, pt);
    }
    else
    {
        nbrFacei = neighbPatch().AMI().srcPointFace(neighbPatch(), *this, nr, facei, pt);
    }

    if (nbrFacei >= 0)
    {
        p = pt;
    }

    return nbrFacei;
}


void Foam::periodicAMIPolyPatch::write(Ostream& os) const
{
    coupledPolyPatch::write(os);
    if (!neighbourPatchName_.empty())
    {
        os.writeEntry("neighbourPatch", neighbourPatchName_);
    }
    coupleGroup_.write(os);

    os.writeEntry("rotationAxis", rotationAxis_);
    os.writeEntry("rotationCentre", rotationCentre_);
    os.writeEntry("segments", segments_);

    if (flipNormals_)
    {
        os.writeEntry("flipNormals", flipNormals_);
    }

    if (lowWeightCorrection_ > 0)
    {
        os.writeEntry("lowWeightCorrection", lowWeightCorrection_);
    }

    if (!surfaceDict_.empty())
    {
        surfaceDict_.writeEntry(surfaceDict_.dictName(), os);
    }
}
