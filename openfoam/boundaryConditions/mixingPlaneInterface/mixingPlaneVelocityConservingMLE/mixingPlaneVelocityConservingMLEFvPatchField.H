/*---------------------------------------------------------------------------*\
Class
    Foam::mixingPlaneVelocityConservingMLEFvPatchField

Description
    Velocity on a mapped patch between two sectors of different pitch: every face gets, in its own
    normal-aligned frame, the velocity that carries the sample side's full-circumference flux over
    this side's full circumference, with the sample side's flux-weighted mean tangential and
    in-plane components.

    \verbatim
    inlet
    {
        type                mixingPlaneVelocityConservingMLE;
        fieldName           U;          // optional
        setAverage          false;
        average             (0 0 0);
        axis                (0 0 1);
        remoteSectorsCount  4;          // sectors the sample patch stands for
        ownSectorsCount     6;          // sectors this patch stands for
        value               uniform (0 0 0);
    }
    \endverbatim

SourceFiles
    mixingPlaneVelocityConservingMLEFvPatchField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneVelocityConservingMLEFvPatchField_H
#define mixingPlaneVelocityConservingMLEFvPatchField_H

#include "mixingPlaneMappedFvPatchField.H"

namespace Foam
{

//- The integrals of one side of the interface over its full circumference
class relevantData
{
public:

    string patchName;
    vector unitAxis;
    double flux;
    double massFlow;
    double kineticEnergyFlow;
    vector momentumFlow;
    vector angularMomentumFlow;

    relevantData(const string& name, const vector& axis)
    :
        patchName(name),
        unitAxis(mag(axis) == 0 ? axis : axis/mag(axis)),
        flux(0),
        massFlow(0),
        kineticEnergyFlow(0),
        momentumFlow(Zero),
        angularMomentumFlow(Zero)
    {}

    virtual ~relevantData() = default;
};


//- Compares the own side's flows with the sample side's
class logAgenda
{
public:

    //- own/sample of kinetic energy, mass, the three momentum components, the angular
    //  momentum's magnitude and its axial component
    FixedList<scalar, 7> ratios;

    //- Set when one of the first six ratios leaves its bound
    bool outOfBounds;

    logAgenda(const relevantData& sample, const relevantData& own);

    virtual ~logAgenda() = default;
};


class mixingPlaneVelocityConservingMLEFvPatchField
:
    public mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityConservingMLEFvPatchField>
{
    typedef mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityConservingMLEFvPatchField> base;


    // Private Data

        //- Machine axis, any non-zero length
        vector axis;

        //- Sectors that the sample patch and this patch stand for
        label remoteSectorsCount;
        label ownSectorsCount;


protected:

        virtual tmp<vectorField> mappedValues
        (
            const mappedPatchBase& mpp,
            const fvPatch& sample,
            const char* fn
        ) const;


public:

    TypeName("mixingPlaneVelocityConservingMLE");


    // Constructors

        mixingPlaneVelocityConservingMLEFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        mixingPlaneVelocityConservingMLEFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        mixingPlaneVelocityConservingMLEFvPatchField
        (
            const mixingPlaneVelocityConservingMLEFvPatchField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingPlaneVelocityConservingMLEFvPatchField(const mixingPlaneVelocityConservingMLEFvPatchField&);

        mixingPlaneVelocityConservingMLEFvPatchField
        (
            const mixingPlaneVelocityConservingMLEFvPatchField&,
            const DimensionedField<vector, volMesh>&
        );


    virtual ~mixingPlaneVelocityConservingMLEFvPatchField() = default;


    // Member Functions

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
