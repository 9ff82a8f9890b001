#include "periodicAMIInterpolation.H"
#include "AMIMethod.H"
#include "meshTools.H"
#include "OFstream.H"
#include "Map.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIInterpolation, 0);
}


// * * * * * * * * * * * * * * * Static Functions  * * * * * * * * * * * * * //

Foam::word Foam::periodicAMIInterpolation::interpolationMethodToWord
(
    const interpolationMethod& im
)
{
    word method = "unknown-interpolationMethod";

    switch (im)
    {
        case imDirect: method = "directAMI"; break;
        case imMapNearest: method = "mapNearestAMI"; break;
        case imFaceAreaWeight: method = "faceAreaWeightAMI"; break;
        case imPartialFaceAreaWeight: method = "partialFaceAreaWeightAMI"; break;
        case imSweptFaceAreaWeight: method = "sweptFaceAreaWeightAMI"; break;
        default:
        {
            FatalErrorInFunction
                << "Unhandled interpolationMethod enumeration " << method
                << abort(FatalError);
        }
    }

    return method;
}


Foam::periodicAMIInterpolation::interpolationMethod
Foam::periodicAMIInterpolation::wordTointerpolationMethod(const word& im)
{
    const wordList methods
    ({
        "directAMI",
        "mapNearestAMI",
        "faceAreaWeightAMI",
        "partialFaceAreaWeightAMI",
        "sweptFaceAreaWeightAMI"
    });

    forAll(methods, i)
    {
        if (im == methods[i])
        {
            return interpolationMethod(i);
        }
    }

    FatalErrorInFunction
        << "Invalid interpolationMethod " << im
        << ".  Valid methods are:" << methods
        << exit(FatalError);

    return imDirect;
}


void Foam::periodicAMIInterpolation::sumWeights
(
    const scalarListList& wght,
    scalarField& wghtSum
)
{
    wghtSum.setSize(wght.size());
    wghtSum = Zero;
    forAll(wght, facei)
    {
        wghtSum[facei] = sum(wght[facei]);
    }
}


void Foam::periodicAMIInterpolation::sumWeights
(
    const UPtrList<scalarListList>& wghts,
    scalarField& wghtSum
)
{
    wghtSum.setSize(wghts[0].size());
    wghtSum = Zero;
    forAll(wghts, i)
    {
        const scalarListList& wght = wghts[i];
        forAll(wght, facei)
        {
            wghtSum[facei] += sum(wght[facei]);
        }
    }
}


template<class InterList>
void Foam::periodicAMIInterpolation::weightLists
(
    InterList& inters,
    UPtrList<scalarListList>& srcWeights,
    UPtrList<scalarListList>& tgtWeights
)
{
    forAll(inters, i)
    {
        srcWeights.set(i, &inters[i].srcWeights_);
        tgtWeights.set(i, &inters[i].tgtWeights_);
    }
}


void Foam::periodicAMIInterpolation::sumWeights(periodicAMIInterpolation& inter)
{
    sumWeights(inter.srcWeights_, inter.srcWeightsSum_);
    sumWeights(inter.tgtWeights_, inter.tgtWeightsSum_);
}


void Foam::periodicAMIInterpolation::sumWeights
(
    PtrList<periodicAMIInterpolation>& inters
)
{
    UPtrList<scalarListList> srcWeights(inters.size());
    UPtrList<scalarListList> tgtWeights(inters.size());
    weightLists(inters, srcWeights, tgtWeights);

    sumWeights(srcWeights, inters[0].srcWeightsSum_);
    for (label i = 1; i < inters.size(); ++i)
    {
        inters[i].srcWeightsSum_ = inters[0].srcWeightsSum_;
    }

    sumWeights(tgtWeights, inters[0].tgtWeightsSum_);
    for (label i = 1; i < inters.size(); ++i)
    {
        inters[i].tgtWeightsSum_ = inters[0].tgtWeightsSum_;
    }
}


void Foam::periodicAMIInterpolation::normaliseWeights
(
    scalarListList& wght,
    const scalarField& wghtSum
)
{
    forAll(wghtSum, facei)
    {
        scalarList& w = wght[facei];
        forAll(w, i)
        {
            w[i] /= wghtSum[facei];
        }

        // The quotients may miss 1 by a rounding step: the largest takes up the difference,
        // so that a uniform field crosses exactly when summed in list order
        if (w.size() > 1)
        {
            label largest = 0;
            forAll(w, i)
            {
                if (w[i] > w[largest])
                {
                    largest = i;
                }
            }
            for (label pass = 0; pass < 3; ++pass)
            {
                scalar total = 0;
                for (const scalar x : w)
                {
                    total += x;
                }
                if (total == 1)
                {
                    break;
                }
                w[largest] += 1 - total;
            }
        }
    }
}


void Foam::periodicAMIInterpolation::normaliseWeights
(
    UPtrList<scalarListList>& wghts,
    const scalarField& wghtSum
)
{
    forAll(wghtSum, facei)
    {
        forAll(wghts, j)
        {
            scalarList& w = wghts[j][facei];
            forAll(w, i)
            {
                w[i] /= wghtSum[facei];
            }
        }
    }
}


void Foam::periodicAMIInterpolation::normaliseWeights
(
    periodicAMIInterpolation& inter
)
{
    normaliseWeights(inter.srcWeights_, inter.srcWeightsSum_);
    normaliseWeights(inter.tgtWeights_, inter.tgtWeightsSum_);
}


void Foam::periodicAMIInterpolation::normaliseWeights
(
    UPtrList<periodicAMIInterpolation>& inters
)
{
    UPtrList<scalarListList> srcWeights(inters.size());
    UPtrList<scalarListList> tgtWeights(inters.size());
    weightLists(inters, srcWeights, tgtWeights);

    normaliseWeights(srcWeights, inters[0].srcWeightsSum_);
    normaliseWeights(tgtWeights, inters[0].tgtWeightsSum_);
}


void Foam::periodicAMIInterpolation::reportSumWeights
(
    const scalarField& magSf,
    const word& patchName,
    const scalarField& wghtSum,
    const scalar lowWeightTol
)
{
    if (returnReduce(wghtSum.size(), sumOp<label>()) == 0)
    {
        return;
    }

    label nLow = 0;
    forAll(wghtSum, facei)
    {
        if (wghtSum[facei] < lowWeightTol)
        {
            ++nLow;
        }
    }
    reduce(nLow, sumOp<label>());

    Info<< indent
        << "AMI: Patch " << patchName
        << " sum(weights) min/max/average = "
        << gMin(wghtSum) << ", "
        << gMax(wghtSum) << ", "
        << gSum(wghtSum*magSf)/gSum(magSf) << endl;

    if (nLow)
    {
        Info<< indent
            << "AMI: Patch " << patchName << " identified " << nLow
            << " faces with weights less than " << lowWeightTol << endl;
    }
}


void Foam::periodicAMIInterpolation::reportSumWeights
(
    const periodicAMIInterpolation& inter
)
{
    reportSumWeights
    (
        inter.srcMagSf_, "source", inter.srcWeightsSum_, inter.lowWeightCorrection_
    );
    reportSumWeights
    (
        inter.tgtMagSf_, "target", inter.tgtWeightsSum_, inter.lowWeightCorrection_
    );
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

Foam::label Foam::periodicAMIInterpolation::calcDistribution
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch
) const
{
    if (!Pstream::parRun())
    {
        return 0;
    }

    List<label> facesPresentOnProc(Pstream::nProcs(), 0);
    if (srcPatch.size() > 0 || tgtPatch.size() > 0)
    {
        facesPresentOnProc[Pstream::myProcNo()] = 1;
    }

    Pstream::gatherList(facesPresentOnProc);
    Pstream::scatterList(facesPresentOnProc);

    label nHaveFaces = 0;
    label proci = -1;
    forAll(facesPresentOnProc, i)
    {
        if (facesPresentOnProc[i] == 1)
        {
            if (proci == -1)
            {
                proci = i;
            }
            ++nHaveFaces;
        }
    }

    if (nHaveFaces > 1)
    {
        if (debug)
        {
            InfoInFunction << "AMI split across multiple processors" << endl;
        }
        return -1;
    }
    if (nHaveFaces == 1)
    {
        if (debug)
        {
            InfoInFunction << "AMI local to processor" << proci << endl;
        }
        return proci;
    }

    return 0;
}


void Foam::periodicAMIInterpolation::projectPointsToSurface
(
    const searchableSurface& surf,
    pointField& pts
) const
{
    if (debug)
    {
        Info<< "AMI: projecting points to surface" << endl;
    }

    List<pointIndexHit> nearInfo;
    surf.findNearest(pts, scalarField(pts.size(), 4503599627370496.0), nearInfo);

    label nMiss = 0;
    forAll(nearInfo, i)
    {
        if (nearInfo[i].hit())
        {
            pts[i] = nearInfo[i].hitPoint();
        }
        else
        {
            ++nMiss;
        }
    }

    if (nMiss > 0)
    {
        FatalErrorInFunction
            << "Error projecting points to surface: "
            << nMiss << " faces could not be determined"
            << abort(FatalError);
    }
}


void Foam::periodicAMIInterpolation::constructFromSurface
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const autoPtr<searchableSurface>& surfPtr,
    const bool report
)
{
    if (!surfPtr.valid())
    {
        update(srcPatch, tgtPatch, report);
        return;
    }

    pointField srcPoints = srcPatch.points();
    primitivePatch srcPatch0(SubList<face>(srcPatch, srcPatch.size()), srcPoints);

    if (debug)
    {
        OFstream os
        (
            Pstream::parRun()
          ? "amiSrcPoints" + Foam::name(Pstream::myProcNo()) + ".obj"
          : "amiSrcPoints.obj"
        );
        for (const point& pt : srcPoints)
        {
            meshTools::writeOBJ(os, pt);
        }
    }

    pointField tgtPoints = tgtPatch.points();
    primitivePatch tgtPatch0(SubList<face>(tgtPatch, tgtPatch.size()), tgtPoints);

    if (debug)
    {
        OFstream os
        (
            Pstream::parRun()
          ? "amiTgtPoints" + Foam::name(Pstream::myProcNo()) + ".obj"
          : "amiTgtPoints.obj"
        );
        for (const point& pt : tgtPoints)
        {
            meshTools::writeOBJ(os, pt);
        }
    }

    projectPointsToSurface(surfPtr(), srcPoints);
    projectPointsToSurface(surfPtr(), tgtPoints);

    update(srcPatch0, tgtPatch0, report);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::periodicAMIInterpolation::periodicAMIInterpolation
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const faceAreaIntersect::triangulationMode& triMode,
    const bool requireMatch,
    const interpolationMethod& method,
    const scalar lowWeightCorrection,
    const bool reverseTarget,
    const bool report
)
:
    periodicAMIInterpolation
    (
        srcPatch,
        tgtPatch,
        autoPtr<searchableSurface>(),
        triMode,
        requireMatch,
        interpolationMethodToWord(method),
        lowWeightCorrection,
        reverseTarget,
        report
    )
{}


Foam::periodicAMIInterpolation::periodicAMIInterpolation
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const faceAreaIntersect::triangulationMode& triMode,
    const bool requireMatch,
    const word& methodName,
    const scalar lowWeightCorrection,
    const bool reverseTarget,
    const bool report
)
:
    periodicAMIInterpolation
    (
        srcPatch,
        tgtPatch,
        autoPtr<searchableSurface>(),
        triMode,
        requireMatch,
        methodName,
        lowWeightCorrection,
        reverseTarget,
        report
    )
{}


Foam::periodicAMIInterpolation::periodicAMIInterpolation
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const autoPtr<searchableSurface>& surfPtr,
    const faceAreaIntersect::triangulationMode& triMode,
    const bool requireMatch,
    const interpolationMethod& method,
    const scalar lowWeightCorrection,
    const bool reverseTarget,
    const bool report
)
:
    periodicAMIInterpolation
    (
        srcPatch,
        tgtPatch,
        surfPtr,
        triMode,
        requireMatch,
        interpolationMethodToWord(method),
        lowWeightCorrection,
        reverseTarget,
        report
    )
{}


Foam::periodicAMIInterpolation::periodicAMIInterpolation
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const autoPtr<searchableSurface>& surfPtr,
    const faceAreaIntersect::triangulationMode& triMode,
    const bool requireMatch,
    const word& methodName,
    const scalar lowWeightCorrection,
    const bool reverseTarget,
    const bool report
)
:
    methodName_(methodName),
    reverseTarget_(reverseTarget),
    requireMatch_(requireMatch),
    singlePatchProc_(-999),
    lowWeightCorrection_(lowWeightCorrection),
    triMode_(triMode)
{
    constructFromSurface(srcPatch, tgtPatch, surfPtr, report);
}


Foam::periodicAMIInterpolation::periodicAMIInterpolation
(
    const periodicAMIInterpolation& fineAMI,
    const labelList& sourceRestrictAddressing,
    const labelList& targetRestrictAddressing,
    const bool report
)
:
    methodName_(fineAMI.methodName_),
    reverseTarget_(fineAMI.reverseTarget_),
    requireMatch_(fineAMI.requireMatch_),
    singlePatchProc_(fineAMI.singlePatchProc_),
    lowWeightCorrection_(-1.0),
    triMode_(fineAMI.triMode_)
{
    const label sourceCoarseSize =
    (
        sourceRestrictAddressing.size()
      ? max(sourceRestrictAddressing) + 1
      : 0
    );

    const label neighbourCoarseSize =
    (
        targetRestrictAddressing.size()
      ? max(targetRestrictAddressing) + 1
      : 0
    );

    if (debug & 2)
    {
        Pout<< "AMI: Creating addressing and weights as agglomeration of AMI :"
            << " source:" << fineAMI.srcAddress().size()
            << " target:" << fineAMI.tgtAddress().size()
            << " coarse source size:" << sourceCoarseSize
            << " neighbour source size:" << neighbourCoarseSize
            << endl;
    }

    if
    (
        fineAMI.srcAddress().size() != sourceRestrictAddressing.size()
     || fineAMI.tgtAddress().size() != targetRestrictAddressing.size()
    )
    {
        FatalErrorInFunction
            << "Size mismatch." << nl
            << "Source patch size:" << fineAMI.srcAddress().size() << nl
            << "Source agglomeration size:"
            << sourceRestrictAddressing.size() << nl
            << "Target patch size:" << fineAMI.tgtAddress().size() << nl
            << "Target agglomeration size:"
            << targetRestrictAddressing.size()
            << exit(FatalError);
    }

    agglomerate
    (
        fineAMI.tgtMapPtr_,
        fineAMI.srcMagSf(),
        fineAMI.srcAddress(),
        fineAMI.srcWeights(),
        sourceRestrictAddressing,
        targetRestrictAddressing,
        srcMagSf_,
        srcAddress_,
        srcWeights_,
        srcWeightsSum_,
        tgtMapPtr_
    );

    agglomerate
    (
        fineAMI.srcMapPtr_,
        fineAMI.tgtMagSf(),
        fineAMI.tgtAddress(),
        fineAMI.tgtWeights(),
        targetRestrictAddressing,
        sourceRestrictAddressing,
        tgtMagSf_,
        tgtAddress_,
        tgtWeights_,
        tgtWeightsSum_,
        srcMapPtr_
    );

    sumWeights(*this);

    if (report)
    {
        reportSumWeights(*this);
    }

    if (requireMatch_)
    {
        normaliseWeights(*this);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::periodicAMIInterpolation::update
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const bool report
)
{
    const label nSrc = returnReduce(srcPatch.size(), sumOp<label>());
    const label nTgt = returnReduce(tgtPatch.size(), sumOp<label>());

    if (nSrc == 0)
    {
        if (debug)
        {
            Info<< "AMI: no source faces present - no addressing constructed"
                << endl;
        }
        return;
    }

    if (report)
    {
        Info<< indent
            << "AMI: Creating addressing and weights between "
            << nSrc << " source faces and "
            << nTgt << " target faces"
            << endl;
    }

    singlePatchProc_ = calcDistribution(srcPatch, tgtPatch);

    autoPtr<globalIndex> globalSrcFaces;
    autoPtr<globalIndex> globalTgtFaces;
    if (singlePatchProc_ == -1)
    {
        globalSrcFaces.reset(new globalIndex(srcPatch.size()));
        globalTgtFaces.reset(new globalIndex(tgtPatch.size()));
    }

    {
        autoPtr<AMIMethod<primitivePatch, primitivePatch>> AMIPtr
        (
            AMIMethod<primitivePatch, primitivePatch>::New
            (
                "periodicAMI",
                srcPatch,
                tgtPatch,
                triMode_,
                reverseTarget_,
                requireMatch_ && (lowWeightCorrection_ < 0)
            )
        );

        // The method has taken both sides' face areas with patchMagSf in this triangulation
        // mode: they are not taken twice
        srcMagSf_ = AMIPtr->srcMagSf();
        tgtMagSf_ = AMIPtr->tgtMagSf();

        AMIPtr->calculate(srcAddress_, srcWeights_, tgtAddress_, tgtWeights_, -1, -1);
    }

    if (singlePatchProc_ == -1)
    {
        // The method delivered global face numbers of the other side: turn them into
        // slots of the distributed lists.
        List<Map<label>> cMapSrc;
        srcMapPtr_.reset(new mapDistribute(globalSrcFaces(), tgtAddress_, cMapSrc));

        List<Map<label>> cMapTgt;
        tgtMapPtr_.reset(new mapDistribute(globalTgtFaces(), srcAddress_, cMapTgt));
    }

    sumWeights(srcWeights_, srcWeightsSum_);
    sumWeights(tgtWeights_, tgtWeightsSum_);

    if (report)
    {
        reportSumWeights(*this);
    }

    if (requireMatch_)
    {
        normaliseWeights(srcWeights_, srcWeightsSum_);
        normaliseWeights(tgtWeights_, tgtWeightsSum_);
    }

    if (debug)
    {
        Info<< "periodicAMIInterpolation : Constructed addressing and weights" << nl
            << "    triMode        :"
            << faceAreaIntersect::triangulationModeNames_[triMode_] << nl
            << "    singlePatchProc:" << singlePatchProc_ << nl
            << "    srcMagSf       :" << gSum(srcMagSf_) << nl
            << "    tgtMagSf       :" << gSum(tgtMagSf_) << nl
            << endl;
    }
}


void Foam::periodicAMIInterpolation::agglomerate
(
    const autoPtr<mapDistribute>& targetMapPtr,
    const scalarList& fineSrcMagSf,
    const labelListList& fineSrcAddress,
    const scalarListList& fineSrcWeights,
    const labelList& sourceRestrictAddressing,
    const labelList& targetRestrictAddressing,
    scalarList& srcMagSf,
    labelListList& srcAddress,
    scalarListList& srcWeights,
    scalarField& srcWeightsSum,
    autoPtr<mapDistribute>& tgtMap
)
{
    const label sourceCoarseSize =
    (
        sourceRestrictAddressing.size()
      ? max(sourceRestrictAddressing) + 1
      : 0
    );

    const label targetCoarseSize =
    (
        targetRestrictAddressing.size()
      ? max(targetRestrictAddressing) + 1
      : 0
    );

    srcMagSf.setSize(sourceCoarseSize, 0.0);
    srcMagSf = 0.0;
    forAll(sourceRestrictAddressing, facei)
    {
        srcMagSf[sourceRestrictAddressing[facei]] += fineSrcMagSf[facei];
    }

    // Merges the entries of one fine face into its coarse face
    auto fold = [&](const labelList& coarseOf)
    {
        srcAddress.setSize(sourceCoarseSize);
        srcWeights.setSize(sourceCoarseSize);

        forAll(fineSrcAddress, facei)
        {
            const labelList& elems = fineSrcAddress[facei];
            const scalarList& weights = fineSrcWeights[facei];
            const scalar fineArea = fineSrcMagSf[facei];

            const label coarseFacei = sourceRestrictAddressing[facei];
            labelList& newElems = srcAddress[coarseFacei];
            scalarList& newWeights = srcWeights[coarseFacei];
            const scalar coarseArea = srcMagSf[coarseFacei];

            forAll(elems, i)
            {
                const label coarseElem = coarseOf[elems[i]];
                const label index = newElems.find(coarseElem);
                if (index == -1)
                {
                    newElems.append(coarseElem);
                    newWeights.append(fineArea/coarseArea*weights[i]);
                }
                else
                {
                    newWeights[index] += fineArea/coarseArea*weights[i];
                }
            }
        }
    };

    if (targetMapPtr.valid())
    {
        const mapDistribute& map = targetMapPtr();

        // Coarse number of the other side's face behind every fine slot
        labelList allRestrict(targetRestrictAddressing);
        map.distribute(allRestrict);

        // Send lists: every coarse value once, in the fine transfer order
        labelListList tgtSubMap(Pstream::nProcs());
        forAll(map.subMap(), proci)
        {
            if (proci == Pstream::myProcNo())
            {
                tgtSubMap[proci] = identity(targetCoarseSize);
            }
            else
            {
                const labelList& elems = map.subMap()[proci];
                labelList& newSubMap = tgtSubMap[proci];
                newSubMap.setSize(elems.size());

                labelList oldToNew(targetCoarseSize, -1);
                label newi = 0;
                for (const label elemi : elems)
                {
                    const label fineElem = targetRestrictAddressing[elemi];
                    if (oldToNew[fineElem] == -1)
                    {
                        oldToNew[fineElem] = newi;
                        newSubMap[newi] = fineElem;
                        ++newi;
                    }
                }
                newSubMap.setSize(newi);
            }
        }

        // Receive lists and compact slot numbers
        labelList tgtCompactMap(targetRestrictAddressing);
        tgtCompactMap.setSize(map.constructSize());
        labelListList tgtConstructMap(Pstream::nProcs());
        tgtConstructMap[Pstream::myProcNo()] = identity(targetCoarseSize);

        label compacti = targetCoarseSize;

        forAll(map.constructMap(), proci)
        {
            if (proci != Pstream::myProcNo())
            {
                const labelList& elems = map.constructMap()[proci];
                labelList& newConstructMap = tgtConstructMap[proci];
                newConstructMap.setSize(elems.size());

                if (elems.size())
                {
                    label remoteTargetCoarseSize = labelMin;
                    for (const label elemi : elems)
                    {
                        remoteTargetCoarseSize =
                            max(remoteTargetCoarseSize, allRestrict[elemi]);
                    }
                    ++remoteTargetCoarseSize;

                    labelList oldToNew(remoteTargetCoarseSize, -1);
                    label newi = 0;
                    for (const label elemi : elems)
                    {
                        const label fineElem = allRestrict[elemi];
                        if (oldToNew[fineElem] == -1)
                        {
                            oldToNew[fineElem] = newi;
                            tgtCompactMap[elemi] = compacti;
                            newConstructMap[newi] = compacti++;
                            ++newi;
                        }
                        else
                        {
                            tgtCompactMap[elemi] = newConstructMap[oldToNew[fineElem]];
                        }
                    }
                    newConstructMap.setSize(newi);
                }
            }
        }

        fold(tgtCompactMap);

        tgtMap.reset
        (
            new mapDistribute
            (
                compacti,
                std::move(tgtSubMap),
                std::move(tgtConstructMap)
            )
        );
    }
    else
    {
        fold(targetRestrictAddressing);
    }
}


Foam::label Foam::periodicAMIInterpolation::srcPointFace
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const vector& n,
    const label tgtFacei,
    point& tgtPoint
) const
{
    const pointField& srcPoints = srcPatch.points();

    label srcFacei = -1;
    scalar nearest = 4503599627370496.0;
    bool eligible = false;

    for (const label facei : tgtAddress_[tgtFacei])
    {
        const face& f = srcPatch[facei];
        pointHit ray =
            f.ray(tgtPoint, n, srcPoints, intersection::algorithm::FULL_RAY);

        if (ray.hit())
        {
            return facei;
        }
        if (ray.distance() < nearest)
        {
            nearest = ray.distance();
            eligible = ray.eligibleMiss();
            srcFacei = facei;
        }
    }

    return eligible ? srcFacei : -1;
}


Foam::label Foam::periodicAMIInterpolation::tgtPointFace
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const vector& n,
    const label srcFacei,
    point& srcPoint
) const
{
    const pointField& tgtPoints = tgtPatch.points();

    for (const label facei : srcAddress_[srcFacei])
    {
        const face& f = tgtPatch[facei];
        pointHit ray =
            f.ray(srcPoint, n, tgtPoints, intersection::algorithm::FULL_RAY);

        if (ray.hit() || ray.eligibleMiss())
        {
            return facei;
        }
    }

    return -1;
}


void Foam::periodicAMIInterpolation::writeFaceConnectivity
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const labelListList& srcAddress
) const
{
    OFstream os("faceConnectivity" + Foam::name(Pstream::myProcNo()) + ".obj");

    label pti = 1;
    forAll(srcAddress, i)
    {
        const point& srcPt = srcPatch.faceCentres()[i];
        for (const label tgtPti : srcAddress[i])
        {
            const point& tgtPt = tgtPatch.faceCentres()[tgtPti];
            meshTools::writeOBJ(os, srcPt);
            meshTools::writeOBJ(os, tgtPt);
            os  << "l " << pti << " " << pti + 1 << endl;
            pti += 2;
        }
    }
}
