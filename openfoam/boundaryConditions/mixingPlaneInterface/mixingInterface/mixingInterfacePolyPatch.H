/*---------------------------------------------------------------------------*\
Class
    Foam::mixingInterfacePolyPatch

Description
    One side of a mixing-plane interface: an ordinary, uncoupled patch that knows the patch of the
    other side, the machine axis and how the interface is cut into bands, along the axis (slabs
    between planes normal to it) or along the radius (rings between coaxial cylinders).

    \verbatim
    interface_duct_rotor_mxp_outlet
    {
        type            mixingInterfacePatch;
        samplePatch     interface_rotor_duct_mxp_inlet;
        sampleRegion    region0;        // optional
        division        radial;         // axial | radial
        axis            (0 0 1);
        origin          (0 0 0);
        segments        1;              // copies of this side around the axis
        planes          4;              // or: distances (0.1 0.2 0.3);
    }
    \endverbatim

    The field condition mixingInterface takes its band geometry from planeFaces.

SourceFiles
    mixingInterfacePolyPatch.C

\*---------------------------------------------------------------------------*/

#ifndef mixingInterfacePolyPatch_H
#define mixingInterfacePolyPatch_H

#include "polyPatch.H"
#include "Enum.H"

namespace Foam
{

class fvPatch;

class mixingInterfacePolyPatch
:
    public polyPatch
{
public:

    //- Division of the interface into bands
    enum tMode
    {
        none,
        axial,
        radial
    };

    static const Enum<tMode> tModeNames_;


private:

        word sampleRegion_;
        word samplePatch_;
        vector axis_;
        vector origin_;
        tMode division_;
        scalar segments_;

        //- Number of equal bands, -1 when the band edges are given as distances
        label planes_;

        //- Band edges, -1e30 (axial) or 0 (radial) first and 1e30 last
        scalarList separations_;


    // Private Member Functions

        //- Axial position or distance from the axis of a point
        scalar coordinate(const vector& x) const;

        void readSeparations(const dictionary& dict);

        //- Takes over the interface entries of another patch, for the copying constructors
        void copySettings(const mixingInterfacePolyPatch& pp);


protected:

        virtual void initGeometry(PstreamBuffers&)
        {}

        virtual void calcGeometry(PstreamBuffers&)
        {}

        virtual void initMovePoints(PstreamBuffers&, const pointField&)
        {}

        virtual void movePoints(PstreamBuffers& pBufs, const pointField& p);

        virtual void initUpdateMesh(PstreamBuffers&)
        {}

        virtual void updateMesh(PstreamBuffers& pBufs);


public:

    TypeName("mixingInterfacePatch");


    // Constructors

        mixingInterfacePolyPatch
        (
            const word& name,
            const label size,
            const label start,
            const label index,
            const polyBoundaryMesh& bm,
            const word& patchType
        );

        mixingInterfacePolyPatch
        (
            const word& name,
            const dictionary& dict,
            const label index,
            const polyBoundaryMesh& bm,
            const word& patchType
        );

        mixingInterfacePolyPatch
        (
            const mixingInterfacePolyPatch& pp,
            const polyBoundaryMesh& bm
        );

        mixingInterfacePolyPatch
        (
            const mixingInterfacePolyPatch& pp,
            const polyBoundaryMesh& bm,
            const label index,
            const label newSize,
            const label newStart
        );

        mixingInterfacePolyPatch
        (
            const mixingInterfacePolyPatch& pp,
            const polyBoundaryMesh& bm,
            const label index,
            const labelUList& mapAddressing,
            const label newStart
        );

        virtual autoPtr<polyPatch> clone(const polyBoundaryMesh& bm) const
        {
            return autoPtr<polyPatch>(new mixingInterfacePolyPatch(*this, bm));
        }

        virtual autoPtr<polyPatch> clone
        (
            const polyBoundaryMesh& bm,
            const label index,
            const label newSize,
            const label newStart
        ) const
        {
            return autoPtr<polyPatch>
            (
                new mixingInterfacePolyPatch(*this, bm, index, newSize, newStart)
            );
        }

        virtual autoPtr<polyPatch> clone
        (
            const polyBoundaryMesh& bm,
            const label index,
            const labelUList& mapAddressing,
            const label newStart
        ) const
        {
            return autoPtr<polyPatch>
            (
                new mixingInterfacePolyPatch(*this, bm, index, mapAddressing, newStart)
            );
        }


    virtual ~mixingInterfacePolyPatch() = default;


    // Member Functions

        const word& sampleRegion() const
        {
            return sampleRegion_;
        }

        const word& samplePatch() const
        {
            return samplePatch_;
        }

        const vector& axis() const
        {
            return axis_;
        }

        const vector& origin() const
        {
            return origin_;
        }

        tMode division() const
        {
            return division_;
        }

        scalar segments() const
        {
            return segments_;
        }

        label planes() const
        {
            return planes_;
        }

        const scalarList& separations() const
        {
            return separations_;
        }

        //- The faces of p (any mesh) with a positive area fraction in the band, with the fractions
        void planeFaces
        (
            const fvPatch& p,
            const label band,
            List<label>& faces,
            List<scalar>& weights
        ) const;

        //- Fraction of the area of a face of p whose coordinate lies between lower and upper
        scalar calcWeight
        (
            const scalar lower,
            const scalar upper,
            const fvPatch& p,
            const label face
        ) const;

        //- Area of the part of the triangle whose coordinate is at most limit
        scalar calcOverlap
        (
            const vector& p0,
            const vector& p1,
            const vector& p2,
            const scalar limit
        ) const;

        //- Area between the chord a-b and the circle of radius R about the axis
        scalar capArea(const vector& a, const vector& b, const scalar R) const;

        bool intersectLinePlane
        (
            const vector& a,
            const vector& b,
            const scalar z,
            vector* cut
        ) const;

        label intersectLineCylinder
        (
            const vector& a,
            const vector& b,
            const scalar R,
            vector* cuts
        ) const;

        virtual void write(Ostream& os) const;
};


} // End namespace Foam

#endif
