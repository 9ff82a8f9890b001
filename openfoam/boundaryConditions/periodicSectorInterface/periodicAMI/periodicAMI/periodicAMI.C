#include "periodicAMI.H"
#include "periodicAMIPolyPatch.H"
#include "periodicAMIInterpolation.H"
#include "addToRunTimeSelectionTable.H"
#include "meshTools.H"
#include "OFstream.H"
#include "mergePoints.H"
#include "PstreamBuffers.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMI, 0);

    AMIMethod<primitivePatch, primitivePatch>::
        addcomponentsConstructorToTable<periodicAMI>
        addperiodicAMIComponentsConstructorToTable_;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::periodicAMI::periodicAMI
(
    const primitivePatch& srcPatch,
    const primitivePatch& tgtPatch,
    const faceAreaIntersect::triangulationMode& triMode,
    const bool reverseTarget,
    const bool requireMatch,
    const bool
)
:
    AMIMethod<primitivePatch, primitivePatch>
    (
        srcPatch,
        tgtPatch,
        triMode,
        reverseTarget,
        requireMatch
    )
{
    // v1912's table passes no face areas: they are the triangle sums of both sides
    this->srcMagSf_ = periodicAMIInterpolation::patchMagSf(srcPatch, triMode);
    this->tgtMagSf_ = periodicAMIInterpolation::patchMagSf(tgtPatch, triMode);
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

Foam::tmp<Foam::pointField> Foam::periodicAMI::rotatePoints
(
    const pointField& points,
    vector a,
    point rotationCentre,
    const scalar angle
) const
{
    const scalar c = cos(angle);
    const scalar s = sin(angle);

    const tensor R
    (
        c*(1 - sqr(a.x())) + sqr(a.x()),
        a.x()*a.y()*(1 - c) - a.z()*s,
        a.x()*a.z()*(1 - c) + a.y()*s,

        a.x()*a.y()*(1 - c) + a.z()*s,
        c*(1 - sqr(a.y())) + sqr(a.y()),
        a.y()*a.z()*(1 - c) - a.x()*s,

        a.x()*a.z()*(1 - c) - a.y()*s,
        a.y()*a.z()*(1 - c) + a.x()*s,
        c*(1 - sqr(a.z())) + sqr(a.z())
    );

    tmp<pointField> tresult(new pointField(points.size()));
    pointField& result = tresult.ref();
    forAll(points, i)
    {
        result[i] = rotationCentre + (R & (points[i] - rotationCentre));
    }
    return tresult;
}


Foam::autoPtr<Foam::primitivePatch> Foam::periodicAMI::createPeriodicPatch
(
    const primitivePatch& patch,
    const scalarList& magSf,
    vector rotationAxis,
    point rotationCentre,
    faceList& periodicFaces,
    pointField& periodicPoints,
    scalarList& periodicMagSf,
    const label nCopies,
    const word& fileName
) const
{
    const label n = patch.size();
    const label m = patch.meshPoints().size();
    const faceList& localFaces = patch.localFaces();

    periodicFaces.setSize(nCopies*n);
    periodicMagSf.setSize(nCopies*n);

    DynamicList<point> allPoints(periodicPoints);

    for (label copyi = 0; copyi < nCopies; ++copyi)
    {
        for (label facei = 0; facei < n; ++facei)
        {
            face f(localFaces[facei]);
            forAll(f, fp)
            {
                f[fp] += copyi*m;
            }
            periodicFaces[copyi*n + facei].transfer(f);
            periodicMagSf[copyi*n + facei] = facei < magSf.size() ? magSf[facei] : 1.0;
        }

        const scalar angle =
            scalar(copyi)*6.283185307179586/scalar(nCopies);
        allPoints.append
        (
            rotatePoints(patch.localPoints(), rotationAxis, rotationCentre, angle)()
        );
    }

    periodicPoints.transfer(allPoints);

    // Join the copies where they meet: faceAreaWeightAMI walks from face to face across edges,
    // and a face of the other side that straddles a seam would otherwise lose the part beyond it
    if (nCopies > 1 && periodicPoints.size())
    {
        scalar maxRadius = 0;
        for (const point& pt : patch.localPoints())
        {
            vector d = pt - rotationCentre;
            d -= (d & rotationAxis)*rotationAxis;
            maxRadius = max(maxRadius, mag(d));
        }

        labelList oldToNew;
        pointField mergedPoints;
        if
        (
            mergePoints
            (
                periodicPoints,
                1e-7*maxRadius,
                false,
                oldToNew,
                mergedPoints
            )
        )
        {
            for (face& f : periodicFaces)
            {
                inplaceRenumber(oldToNew, f);
            }
            periodicPoints.transfer(mergedPoints);
        }
    }

    autoPtr<primitivePatch> ringPtr
    (
        new primitivePatch
        (
            SubList<face>(periodicFaces, periodicFaces.size()),
            periodicPoints
        )
    );

    if (debug)
    {
        // Every processor writes its own rings: the processor number joins the name
        OFstream os
        (
            Pstream::parRun()
          ? Foam::fileName(fileName).lessExt() + Foam::name(Pstream::myProcNo()) + ".obj"
          : Foam::fileName(fileName)
        );
        meshTools::writeOBJ
        (
            os,
            ringPtr().localFaces(),
            periodicPoints,
            identity(periodicFaces.size())
        );
    }

    return ringPtr;
}


Foam::autoPtr<Foam::mapDistribute> Foam::periodicAMI::calcProcMap
(
    const faceList& faces
) const
{
    const label nProcs = Pstream::nProcs();

    labelListList sendMap(nProcs);
    {
        DynamicList<label> elems(faces.size());
        forAll(faces, facei)
        {
            if (faces[facei].size())
            {
                elems.append(facei);
            }
        }
        forAll(sendMap, proci)
        {
            sendMap[proci] = elems;
        }
    }

    if (debug)
    {
        Pout<< "Of my " << faces.size() << " I need to send to:" << nl
            << "\tproc\tfaces" << endl;
        forAll(sendMap, proci)
        {
            Pout<< '\t' << proci << '\t' << sendMap[proci].size() << endl;
        }
    }

    labelListList sendSizes(nProcs);
    sendSizes[Pstream::myProcNo()].setSize(nProcs);
    forAll(sendMap, proci)
    {
        sendSizes[Pstream::myProcNo()][proci] = sendMap[proci].size();
    }

    if (Pstream::nProcs() < Pstream::nProcsSimpleSum)
    {
        Pstream::gatherList(Pstream::linearCommunication(), sendSizes, Pstream::msgType(), UPstream::worldComm);
        Pstream::scatterList(Pstream::linearCommunication(), sendSizes, Pstream::msgType(), UPstream::worldComm);
    }
    else
    {
        Pstream::gatherList(Pstream::treeCommunication(), sendSizes, Pstream::msgType(), UPstream::worldComm);
        Pstream::scatterList(Pstream::treeCommunication(), sendSizes, Pstream::msgType(), UPstream::worldComm);
    }

    labelListList constructMap(nProcs);
    label segmenti = 0;
    {
        const label proci = Pstream::myProcNo();
        constructMap[proci] = identity(sendMap[proci].size());
        segmenti += constructMap[proci].size();
    }
    forAll(constructMap, proci)
    {
        if (proci != Pstream::myProcNo())
        {
            const label nRecv = sendSizes[proci][Pstream::myProcNo()];
            constructMap[proci].setSize(nRecv);
            for (label i = 0; i < nRecv; ++i)
            {
                constructMap[proci][i] = segmenti++;
            }
        }
    }

    return autoPtr<mapDistribute>
    (
        new mapDistribute(segmenti, std::move(sendMap), std::move(constructMap))
    );
}


void Foam::periodicAMI::distributePatches
(
    const mapDistribute& map,
    const primitivePatch& pp,
    const globalIndex& gi,
    List<faceList>& faces,
    List<pointField>& points,
    List<labelList>& faceIDs
) const
{
    PstreamBuffers pBufs(Pstream::commsTypes::nonBlocking);

    for (label proci = 0; proci < Pstream::nProcs(); ++proci)
    {
        const labelList& sendElems = map.subMap()[proci];

        if (proci != Pstream::myProcNo() && sendElems.size())
        {
            labelList globalElems(sendElems.size());
            forAll(sendElems, i)
            {
                globalElems[i] = gi.toGlobal(sendElems[i]);
            }

            faceList subFaces(UIndirectList<face>(pp, sendElems));
            primitivePatch subPatch(SubList<face>(subFaces, subFaces.size()), pp.points());

            if (debug & 2)
            {
                Pout<< "distributePatches: to processor " << proci
                    << " sending faces " << subPatch.faceCentres() << endl;
            }

            UOPstream toProc(proci, pBufs);
            toProc << subPatch.localFaces() << subPatch.localPoints() << globalElems;
        }
    }

    pBufs.finishedSends();

    faces.setSize(Pstream::nProcs());
    points.setSize(Pstream::nProcs());
    faceIDs.setSize(Pstream::nProcs());

    {
        const labelList& sendElems = map.subMap()[Pstream::myProcNo()];
        faceList subFaces(UIndirectList<face>(pp, sendElems));
        primitivePatch subPatch(SubList<face>(subFaces, subFaces.size()), pp.points());

        if (debug & 2)
        {
            Pout<< "distributePatches: to processor " << Pstream::myProcNo()
                << " sending faces " << subPatch.faceCentres() << endl;
        }

        faces[Pstream::myProcNo()] = subPatch.localFaces();
        points[Pstream::myProcNo()] = subPatch.localPoints();

        faceIDs[Pstream::myProcNo()].setSize(sendElems.size());
        forAll(sendElems, i)
        {
            faceIDs[Pstream::myProcNo()][i] = gi.toGlobal(sendElems[i]);
        }
    }

    for (label proci = 0; proci < Pstream::nProcs(); ++proci)
    {
        if (proci != Pstream::myProcNo() && map.constructMap()[proci].size())
        {
            UIPstream str(proci, pBufs);
            str >> faces[proci] >> points[proci] >> faceIDs[proci];
        }
    }
}


void Foam::periodicAMI::distributeAndMergePatches
(
    const mapDistribute& map,
    const primitivePatch& tgtPatch,
    const globalIndex& gi,
    faceList& tgtFaces,
    pointField& tgtPoints,
    labelList& tgtFaceIDs
) const
{
    List<faceList> allFaces;
    List<pointField> allPoints;
    List<labelList> allTgtFaceIDs;
    distributePatches(map, tgtPatch, gi, allFaces, allPoints, allTgtFaceIDs);

    label nFaces = 0;
    label nPoints = 0;
    forAll(allFaces, proci)
    {
        nFaces += allFaces[proci].size();
        nPoints += allPoints[proci].size();
    }

    tgtFaces.setSize(nFaces);
    tgtPoints.setSize(nPoints);
    tgtFaceIDs.setSize(nFaces);

    nFaces = 0;
    nPoints = 0;

    auto place = [&](const label proci, const bool shift)
    {
        const faceList& fcs = allFaces[proci];
        const labelList& faceIDs = allTgtFaceIDs[proci];
        forAll(fcs, i)
        {
            face& f = tgtFaces[nFaces];
            f = fcs[i];
            if (shift)
            {
                forAll(f, fp)
                {
                    f[fp] += nPoints;
                }
            }
            tgtFaceIDs[nFaces] = faceIDs[i];
            ++nFaces;
        }

        const pointField& pts = allPoints[proci];
        forAll(pts, i)
        {
            tgtPoints[nPoints++] = pts[i];
        }
    };

    place(Pstream::myProcNo(), false);

    forAll(allPoints, proci)
    {
        if (proci != Pstream::myProcNo())
        {
            place(proci, true);
        }
    }

    labelList oldToNew;
    const label nNewPoints = mergePoints
    (
        tgtPoints,
        2.220446049250313e-16,
        false,
        oldToNew
    );

    if (nNewPoints != nPoints)
    {
        if (debug)
        {
            Pout<< "Merged from " << nPoints << " down to " << nNewPoints
                << " points" << endl;
        }

        pointField newPoints(nNewPoints);
        forAll(oldToNew, pointi)
        {
            newPoints[oldToNew[pointi]] = tgtPoints[pointi];
        }
        tgtPoints.transfer(newPoints);

        for (face& f : tgtFaces)
        {
            forAll(f, fp)
            {
                if (f[fp] >= 0)
                {
                    f[fp] = oldToNew[f[fp]];
                }
            }
        }
    }
}


Foam::autoPtr<Foam::primitivePatch>
Foam::periodicAMI::collectDistributedPrimitivePatch
(
    const primitivePatch& pp,
    faceList& faces,
    pointField& points,
    labelList& faceIDs
) const
{
    const globalIndex gi(pp.size());

    autoPtr<mapDistribute> mapPtr = calcProcMap(pp.localFaces());

    distributeAndMergePatches(mapPtr(), pp, gi, faces, points, faceIDs);

    return autoPtr<primitivePatch>
    (
        new primitivePatch(SubList<face>(faces, faces.size()), points)
    );
}


void Foam::periodicAMI::fold
(
    const labelListList& ringAddr,
    const scalarListList& ringWght,
    const scalarList& ringMagSf,
    const label nFaces,
    const label nOtherWhole,
    const label nCopies,
    const labelList& otherGlobalIDs,
    List<DynamicList<label>>& addr,
    List<DynamicList<scalar>>& wght
)
{
    forAll(ringAddr, ringFacei)
    {
        const label facei = ringFacei % nFaces;
        const labelList& nbrs = ringAddr[ringFacei];
        const scalarList& ws = ringWght[ringFacei];

        forAll(nbrs, k)
        {
            const label nbri = nbrs[k] % nOtherWhole;
            // v1912's faceAreaWeightAMI returns intersection areas: coverage fractions here
            const scalar w = ws[k]/ringMagSf[ringFacei]/scalar(nCopies);

            const label index = addr[facei].find(nbri);
            if (index == -1)
            {
                addr[facei].append(nbri);
                wght[facei].append(w);
            }
            else
            {
                wght[facei][index] += w;
            }
        }
    }

    forAll(addr, facei)
    {
        for (label& nbri : addr[facei])
        {
            nbri = otherGlobalIDs[nbri];
        }
    }
}


void Foam::periodicAMI::foldDirection
(
    const primitivePatch& localRing,
    const primitivePatch& otherGlobalRing,
    const label nWhole,
    const label nOtherWhole,
    const label nFaces,
    const label nCopies,
    const labelList& otherGlobalIDs,
    List<DynamicList<label>>& addr,
    List<DynamicList<scalar>>& wght,
    const label nOtherFaces,
    const label nOtherCopies,
    const labelList& globalIDs,
    List<DynamicList<label>>* otherAddr,
    List<DynamicList<scalar>>* otherWght
) const
{
    autoPtr<AMIMethod<primitivePatch, primitivePatch>> AMIPtr
    (
        AMIMethod<primitivePatch, primitivePatch>::New
        (
            "faceAreaWeightAMI",
            localRing,
            otherGlobalRing,
            faceAreaIntersect::tmMesh,
            false,
            this->requireMatch_
        )
    );

    Info<< "     Calculate intermediate addressing and weights between "
        << nWhole << " source faces and " << nOtherWhole << " target faces"
        << endl;

    labelListList A, At;
    scalarListList W, Wt;
    AMIPtr->calculate(A, W, At, Wt, -1, -1);

    fold
    (
        A, W, AMIPtr->srcMagSf(), nFaces, nOtherWhole, nCopies,
        otherGlobalIDs, addr, wght
    );

    // The other direction from the same intersections: its weights are then the exact
    // transpose of these, scaled by face areas and segments
    if (otherAddr)
    {
        Info<< "     Calculate intermediate addressing and weights between "
            << nOtherWhole << " source faces and " << nWhole << " target faces"
            << endl;

        fold
        (
            At, Wt, AMIPtr->tgtMagSf(), nOtherFaces, nFaces, nOtherCopies,
            globalIDs, *otherAddr, *otherWght
        );
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::periodicAMI::calculate
(
    labelListList& srcAddress,
    scalarListList& srcWeights,
    labelListList& tgtAddress,
    scalarListList& tgtWeights,
    label srcFacei,
    label tgtFacei
)
{
    srcAddress.setSize(this->srcPatch_.size());
    srcWeights.setSize(this->srcPatch_.size());
    tgtAddress.setSize(this->tgtPatch_.size());
    tgtWeights.setSize(this->tgtPatch_.size());

    List<DynamicList<label>> srcAddr(this->srcPatch_.size());
    List<DynamicList<scalar>> srcWght(srcAddr.size());
    List<DynamicList<label>> tgtAddr(this->tgtPatch_.size());
    List<DynamicList<scalar>> tgtWght(tgtAddr.size());

    calcAddressing(srcAddr, srcWght, tgtAddr, tgtWght, srcFacei, tgtFacei);

    forAll(srcAddr, i)
    {
        srcAddress[i].transfer(srcAddr[i]);
        srcWeights[i].transfer(srcWght[i]);
    }
    forAll(tgtAddr, i)
    {
        tgtAddress[i].transfer(tgtAddr[i]);
        tgtWeights[i].transfer(tgtWght[i]);
    }
}


void Foam::periodicAMI::calcAddressing
(
    List<DynamicList<label>>& srcAddr,
    List<DynamicList<scalar>>& srcWght,
    List<DynamicList<label>>& tgtAddr,
    List<DynamicList<scalar>>& tgtWght,
    label srcFacei,
    label tgtFacei
)
{
    const periodicAMIPolyPatch* srcPtr =
        dynamic_cast<const periodicAMIPolyPatch*>(&this->srcPatch_);

    if (!srcPtr)
    {
        FatalErrorInFunction
            << nl << "    Failed to calculate weights in AMIMethod "
            << "\"periodicAMI\" due to wrong source patch type."
            << exit(FatalError);
    }

    const periodicAMIPolyPatch& S = *srcPtr;

    if (S.neighbPatchName().empty())
    {
        FatalErrorInFunction
            << nl << "    Failed to calculate weights in AMIMethod "
            << "\"periodicAMI\" due to wrong target patch type."
            << exit(FatalError);
    }

    const periodicAMIPolyPatch& T = S.neighbPatch();

    // Whole sides in a parallel run: the target side gathered from every processor; of the
    // source side only the global numbers of the local faces are needed (the whole side is
    // gathered for the debug file alone)
    faceList swFaces, twFaces;
    pointField swPoints, twPoints;
    labelList gS, gT;
    autoPtr<primitivePatch> SWPtr, TWPtr;
    label nSW = S.size();

    if (Pstream::parRun())
    {
        const globalIndex srcNumbering(S.size());
        nSW = srcNumbering.size();
        gS.setSize(S.size());
        forAll(gS, facei)
        {
            gS[facei] = srcNumbering.toGlobal(facei);
        }
        if (debug)
        {
            labelList allS;
            SWPtr = collectDistributedPrimitivePatch(S, swFaces, swPoints, allS);
        }
        TWPtr = collectDistributedPrimitivePatch(T, twFaces, twPoints, gT);
    }
    else
    {
        gS = identity(S.size());
        gT = identity(T.size());
    }

    const primitivePatch& SW = SWPtr.valid() ? SWPtr() : static_cast<const primitivePatch&>(S);
    const primitivePatch& TW = TWPtr.valid() ? TWPtr() : static_cast<const primitivePatch&>(T);

    // Rings of the local source faces and of the whole target side; one intersection of the
    // two gives both directions. The other two rings serve only the debug files.
    faceList srcLocalFaces, srcGlobalFaces, tgtLocalFaces, tgtGlobalFaces;
    pointField srcLocalPoints, srcGlobalPoints, tgtLocalPoints, tgtGlobalPoints;
    scalarList srcLocalMagSf, srcGlobalMagSf, tgtLocalMagSf, tgtGlobalMagSf;

    autoPtr<primitivePatch> srcLocalRing = createPeriodicPatch
    (
        S, this->srcMagSf_, S.rotationAxis(), S.rotationCentre(),
        srcLocalFaces, srcLocalPoints, srcLocalMagSf, S.segments(),
        "srcLocalPerPatch.obj"
    );
    if (debug)
    {
        createPeriodicPatch
        (
            SW, this->srcMagSf_, S.rotationAxis(), S.rotationCentre(),
            srcGlobalFaces, srcGlobalPoints, srcGlobalMagSf, S.segments(),
            "srcGlobalPerPatch.obj"
        );
        createPeriodicPatch
        (
            T, this->tgtMagSf_, T.rotationAxis(), T.rotationCentre(),
            tgtLocalFaces, tgtLocalPoints, tgtLocalMagSf, T.segments(),
            "tgtLocalPerPatch.obj"
        );
    }
    autoPtr<primitivePatch> tgtGlobalRing = createPeriodicPatch
    (
        TW, this->tgtMagSf_, T.rotationAxis(), T.rotationCentre(),
        tgtGlobalFaces, tgtGlobalPoints, tgtGlobalMagSf, T.segments(),
        "tgtGlobalPerPatch.obj"
    );

    if (!Pstream::parRun())
    {
        foldDirection
        (
            srcLocalRing(), tgtGlobalRing(), nSW, TW.size(),
            this->srcMagSf_.size(), S.segments(), gT, srcAddr, srcWght,
            this->tgtMagSf_.size(), T.segments(), gS, &tgtAddr, &tgtWght
        );
        return;
    }

    // Split: the local source faces give every target face of the whole side its part;
    // each part goes to the processor holding that target face
    List<DynamicList<label>> wholeTgtAddr(TW.size());
    List<DynamicList<scalar>> wholeTgtWght(TW.size());
    foldDirection
    (
        srcLocalRing(), tgtGlobalRing(), nSW, TW.size(),
        this->srcMagSf_.size(), S.segments(), gT, srcAddr, srcWght,
        TW.size(), T.segments(), gS, &wholeTgtAddr, &wholeTgtWght
    );

    const globalIndex tgtNumbering(T.size());
    List<DynamicList<label>> sendFaces(Pstream::nProcs());
    forAll(wholeTgtAddr, facei)
    {
        if (wholeTgtAddr[facei].size())
        {
            sendFaces[tgtNumbering.whichProcID(gT[facei])].append(facei);
        }
    }

    PstreamBuffers pBufs(Pstream::commsTypes::nonBlocking);
    forAll(sendFaces, proci)
    {
        const labelList& faces = sendFaces[proci];
        labelList localFaces(faces.size());
        labelListList addr(faces.size());
        scalarListList wght(faces.size());
        forAll(faces, i)
        {
            localFaces[i] = tgtNumbering.toLocal(proci, gT[faces[i]]);
            addr[i] = wholeTgtAddr[faces[i]];
            wght[i] = wholeTgtWght[faces[i]];
        }
        UOPstream toProc(proci, pBufs);
        toProc << localFaces << addr << wght;
    }
    pBufs.finishedSends();

    for (label proci = 0; proci < Pstream::nProcs(); ++proci)
    {
        UIPstream fromProc(proci, pBufs);
        labelList localFaces;
        labelListList addr;
        scalarListList wght;
        fromProc >> localFaces >> addr >> wght;
        forAll(localFaces, i)
        {
            tgtAddr[localFaces[i]].append(addr[i]);
            tgtWght[localFaces[i]].append(wght[i]);
        }
    }
}
