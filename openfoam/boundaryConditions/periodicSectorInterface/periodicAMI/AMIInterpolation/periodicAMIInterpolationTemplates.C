#include "periodicAMIInterpolation.H"

template<class Patch>
Foam::tmp<Foam::scalarField> Foam::periodicAMIInterpolation::patchMagSf
(
    const Patch& patch,
    const faceAreaIntersect::triangulationMode triMode
)
{
    tmp<scalarField> tResult(new scalarField(patch.size(), Zero));
    scalarField& result = tResult.ref();

    const pointField& patchPoints = patch.localPoints();

    faceList patchFaceTris;

    forAll(result, patchFacei)
    {
        faceAreaIntersect::triangulate
        (
            patch.localFaces()[patchFacei],
            patchPoints,
            triMode,
            patchFaceTris
        );

        forAll(patchFaceTris, i)
        {
            const face& t = patchFaceTris[i];
            const point& p0 = patchPoints[t[0]];
            result[patchFacei] +=
                0.5*mag((patchPoints[t[1]] - p0) ^ (patchPoints[t[2]] - p0));
        }
    }

    return tResult;
}


template<class Type, class CombineOp>
void Foam::periodicAMIInterpolation::interpolateOnto
(
    const UList<Type>& fld,
    const CombineOp& cop,
    List<Type>& result,
    const UList<Type>& defaultValues,
    const char* toName,
    const char* fromName,
    const labelListList& toAddress,
    const scalarListList& toWeights,
    const scalarField& toWeightsSum,
    const label fromSize,
    const autoPtr<mapDistribute>& fromMapPtr,
    const char* functionName
) const
{
    if (fld.size() != fromSize)
    {
        FatalErrorIn(functionName)
            << "Supplied field size is not equal to " << fromName
            << " patch size" << nl
            << "    source patch   = " << srcAddress_.size() << nl
            << "    target patch   = " << tgtAddress_.size() << nl
            << "    supplied field = " << fld.size()
            << abort(FatalError);
    }

    if (lowWeightCorrection_ > 0 && defaultValues.size() != toAddress.size())
    {
        FatalErrorIn(functionName)
            << "Employing default values when sum of weights falls below "
            << lowWeightCorrection_
            << " but supplied default field size is not equal to " << toName
            << " patch size" << nl
            << "    default values = " << defaultValues.size() << nl
            << "    " << toName << " patch   = " << toAddress.size() << nl
            << abort(FatalError);
    }

    result.setSize(toAddress.size());

    if (singlePatchProc_ == -1)
    {
        List<Type> work(fld);
        fromMapPtr->distribute(work);

        forAll(result, facei)
        {
            if (toWeightsSum[facei] < lowWeightCorrection_)
            {
                result[facei] = defaultValues[facei];
            }
            else
            {
                const labelList& faces = toAddress[facei];
                const scalarList& weights = toWeights[facei];

                forAll(faces, i)
                {
                    cop(result[facei], facei, work[faces[i]], weights[i]);
                }
            }
        }
    }
    else
    {
        forAll(result, facei)
        {
            if (toWeightsSum[facei] < lowWeightCorrection_)
            {
                result[facei] = defaultValues[facei];
            }
            else
            {
                const labelList& faces = toAddress[facei];
                const scalarList& weights = toWeights[facei];

                forAll(faces, i)
                {
                    cop(result[facei], facei, fld[faces[i]], weights[i]);
                }
            }
        }
    }
}


template<class Type, class CombineOp>
void Foam::periodicAMIInterpolation::interpolateToSource
(
    const UList<Type>& fld,
    const CombineOp& cop,
    List<Type>& result,
    const UList<Type>& defaultValues
) const
{
    interpolateOnto
    (
        fld, cop, result, defaultValues,
        "source", "target",
        srcAddress_, srcWeights_, srcWeightsSum_,
        tgtAddress_.size(), tgtMapPtr_, FUNCTION_NAME
    );
}


template<class Type, class CombineOp>
void Foam::periodicAMIInterpolation::interpolateToTarget
(
    const UList<Type>& fld,
    const CombineOp& cop,
    List<Type>& result,
    const UList<Type>& defaultValues
) const
{
    interpolateOnto
    (
        fld, cop, result, defaultValues,
        "target", "source",
        tgtAddress_, tgtWeights_, tgtWeightsSum_,
        srcAddress_.size(), srcMapPtr_, FUNCTION_NAME
    );
}


template<class Type, class CombineOp>
Foam::tmp<Foam::Field<Type>> Foam::periodicAMIInterpolation::interpolateToSource
(
    const Field<Type>& fld,
    const CombineOp& cop,
    const UList<Type>& defaultValues
) const
{
    tmp<Field<Type>> tresult(new Field<Type>(srcAddress_.size(), Zero));

    interpolateToSource
    (
        fld,
        multiplyWeightedOp<Type, CombineOp>(cop),
        static_cast<List<Type>&>(tresult.ref()),
        defaultValues
    );

    return tresult;
}


template<class Type, class CombineOp>
Foam::tmp<Foam::Field<Type>> Foam::periodicAMIInterpolation::interpolateToTarget
(
    const Field<Type>& fld,
    const CombineOp& cop,
    const UList<Type>& defaultValues
) const
{
    tmp<Field<Type>> tresult(new Field<Type>(tgtAddress_.size(), Zero));

    interpolateToTarget
    (
        fld,
        multiplyWeightedOp<Type, CombineOp>(cop),
        static_cast<List<Type>&>(tresult.ref()),
        defaultValues
    );

    return tresult;
}
