/*---------------------------------------------------------------------------*\
Description
    Velocity in the rotating frame (URel) and in cylindrical components about
    each rotating zone's axis (Uart, Uar, Uat, Urt), created with the option
    -rotatingVelocityFields and brought up to date at write times (URel in
    every iteration when a function object reads it).

    Rotation comes from constant/MRFProperties or, for solid-body rotation of
    a moving mesh, from the rotatingMotionCoeffs of constant/dynamicMeshDict.

SourceFiles
    rotatingVelocityFields.C
\*---------------------------------------------------------------------------*/

#ifndef rotatingVelocityFields_H
#define rotatingVelocityFields_H

#include "volFields.H"
#include "IOMRFZoneList.H"

namespace Foam
{

class rotatingVelocityFields
{
    const volVectorField& U_;
    const IOMRFZoneList& MRF_;

    autoPtr<volVectorField> URel_;
    autoPtr<volVectorField> Uart_;
    autoPtr<volVectorField> Uar_;
    autoPtr<volVectorField> Uat_;
    autoPtr<volVectorField> Urt_;

    //- constant/dynamicMeshDict, empty when the file is absent
    IOdictionary readDynamicMeshDict() const;

    //- Subtract Omega x (C - origin) for the cells of zone and their faces
    void subtractRotation
    (
        const label zonei,
        const vector& omega,
        const point& origin
    );

    //- Fill the four component fields in the cells of zone and their faces
    void splitComponents
    (
        const label zonei,
        const vector& axis,
        const point& origin
    );


public:

    //- Name of the command-line option
    static const word optionName;

    //- Register the option with the argument list
    static void addOption();

    //- Create the five fields, announcing each
    rotatingVelocityFields(const volVectorField& U, const IOMRFZoneList& MRF);

    //- Per iteration: URel and the components at write times
    //  (URel every iteration when the application is compSteadySolver or
    //  a function object reads it)
    void update();

    //- Whether URel is computed in every step, not only at write times:
    //  for compSteadySolver, and when a function object reads it
    bool URelEveryStep() const;

    //- Compute URel from U
    void calcURel();

    //- Compute Uart, Uar, Uat and Urt from U
    void calcComponents();

    //- The velocity in the rotating frame
    volVectorField& URel()
    {
        return URel_();
    }
};

} // End namespace Foam

#endif
