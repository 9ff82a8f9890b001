/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::patchesZones

Description
    Boundary patches and face zones of one mesh, each with a multiplier.

    Dictionary form: a sub-dictionary of name -> multiplier entries.
    List form: a word list <prefix>Patches with an optional common
    <prefix>Multiplier (default 1). A name that is both a patch and a face
    zone selects the patch. The set does not own its members.

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_patchesZones_H
#define functionObjects_patchesZones_H

#include "fvMesh.H"
#include "DynamicList.H"

namespace Foam
{
namespace functionObjects
{

class patchesZones
{
    // Private Data

        const fvMesh* mesh_;

        DynamicList<const polyPatch*> patches_;

        DynamicList<const faceZone*> faceZones_;

        DynamicList<scalar> patchMultipliers_;

        DynamicList<scalar> faceZoneMultipliers_;


    // Private Member Functions

        //- Temporary dictionary of name -> multiplier for the list forms
        static dictionary listDict
        (
            const dictionary& dict,
            const word& prefix,
            const scalar multiplier
        );


public:

    //- No mesh, no members
    patchesZones();

    //- Dictionary form
    patchesZones(const fvMesh& mesh, const dictionary& dict, bool allowEmpty);

    //- List form with the optional multiplier <prefix>Multiplier
    patchesZones
    (
        const fvMesh& mesh,
        const dictionary& dict,
        const word& prefix,
        bool allowEmpty
    );

    //- List form with one given multiplier for every name
    patchesZones
    (
        const fvMesh& mesh,
        const dictionary& dict,
        const word& prefix,
        int multiplier,
        bool allowEmpty
    );

    patchesZones(patchesZones&&) = default;

    patchesZones& operator=(patchesZones&& other);


    // Member Functions

        //- Appends the dictionary's entries as members
        void initialize(const dictionary& dict, bool allowEmpty);

        bool empty() const
        {
            return patches_.empty() && faceZones_.empty();
        }

        //- The members' mesh, after checkConsistent()
        const fvMesh& mesh() const;

        void checkConsistent() const;

        const UList<const polyPatch*>& patches() const
        {
            return patches_;
        }

        const UList<const faceZone*>& faceZones() const
        {
            return faceZones_;
        }

        const UList<scalar>& patchMultipliers() const
        {
            return patchMultipliers_;
        }

        const UList<scalar>& faceZoneMultipliers() const
        {
            return faceZoneMultipliers_;
        }
};


//- Index of the boundary patch holding mesh face facei; -1 for an internal face
inline label getPatchFromFace(const polyMesh& mesh, const label facei)
{
    const polyBoundaryMesh& patches = mesh.boundaryMesh();
    forAll(patches, patchi)
    {
        const polyPatch& pp = patches[patchi];
        if (facei >= pp.start() && facei < pp.start() + pp.size())
        {
            return patchi;
        }
    }
    return -1;
}


//- Calls visit(facei, patchi, patch face) for every face of a zone that
//  counts: internal faces (patchi -1), and boundary faces whose flip-map
//  entry is true. A processor-boundary face lies in both processors' zones
//  with opposite flips, so it counts once.
template<class Visit>
void forZoneFaces(const faceZone& zone, const Visit& visit)
{
    const polyMesh& mesh = zone.zoneMesh().mesh();
    const label nInternal = mesh.nInternalFaces();
    const boolList& flip = zone.flipMap();

    forAll(zone, i)
    {
        const label facei = zone[i];
        if (facei < nInternal)
        {
            visit(facei, -1, -1);
        }
        else if (i < flip.size() && flip[i])
        {
            const label patchi = getPatchFromFace(mesh, facei);
            if (patchi >= 0)
            {
                visit(facei, patchi, facei - mesh.boundaryMesh()[patchi].start());
            }
        }
    }
}


} // End namespace functionObjects
} // End namespace Foam

#endif
