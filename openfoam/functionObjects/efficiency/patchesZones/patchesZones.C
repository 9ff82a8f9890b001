#include "patchesZones.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::patchesZones::patchesZones()
:
    mesh_(nullptr)
{}


Foam::functionObjects::patchesZones::patchesZones
(
    const fvMesh& mesh,
    const dictionary& dict,
    bool allowEmpty
)
:
    mesh_(&mesh)
{
    initialize(dict, allowEmpty);
}


Foam::functionObjects::patchesZones::patchesZones
(
    const fvMesh& mesh,
    const dictionary& dict,
    const word& prefix,
    bool allowEmpty
)
:
    mesh_(&mesh)
{
    const scalar multiplier =
        dict.lookupOrDefault<scalar>(prefix + "Multiplier", 1);
    initialize(listDict(dict, prefix, multiplier), allowEmpty);
}


Foam::functionObjects::patchesZones::patchesZones
(
    const fvMesh& mesh,
    const dictionary& dict,
    const word& prefix,
    int multiplier,
    bool allowEmpty
)
:
    mesh_(&mesh)
{
    initialize(listDict(dict, prefix, multiplier), allowEmpty);
}


Foam::functionObjects::patchesZones&
Foam::functionObjects::patchesZones::operator=(patchesZones&& other)
{
    if (this != &other)
    {
        mesh_ = other.mesh_;
        patches_.transfer(other.patches_);
        faceZones_.transfer(other.faceZones_);
        patchMultipliers_.transfer(other.patchMultipliers_);
        faceZoneMultipliers_.transfer(other.faceZoneMultipliers_);
    }
    return *this;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::dictionary Foam::functionObjects::patchesZones::listDict
(
    const dictionary& dict,
    const word& prefix,
    const scalar multiplier
)
{
    const wordList names(dict.get<wordList>(prefix + "Patches"));

    dictionary result;
    for (const word& name : names)
    {
        result.set(name, multiplier);
    }
    return result;
}


void Foam::functionObjects::patchesZones::initialize
(
    const dictionary& dict,
    bool allowEmpty
)
{
    if (dict.empty())
    {
        if (allowEmpty)
        {
            return;
        }
        FatalErrorInFunction
            << "Dictionary " << dict.name() << " is empty."
            << exit(FatalError);
    }

    if (!mesh_)
    {
        FatalErrorInFunction << "Missing mesh" << exit(FatalError);
    }

    for (const entry& e : dict)
    {
        const word& name = e.keyword();
        const label patchi = mesh_->boundaryMesh().findPatchID(name);
        if (patchi >= 0)
        {
            patches_.append(&mesh_->boundaryMesh()[patchi]);
            patchMultipliers_.append(dict.get<scalar>(name));
            continue;
        }

        const label zonei = mesh_->faceZones().findZoneID(name);
        if (zonei >= 0)
        {
            faceZones_.append(&mesh_->faceZones()[zonei]);
            faceZoneMultipliers_.append(dict.get<scalar>(name));
            continue;
        }

        FatalErrorInFunction
            << "Found neither patch nor faceZone matching \"" << name
            << "\" in region " << mesh_->name()
            << abort(FatalError);
    }
}


const Foam::fvMesh& Foam::functionObjects::patchesZones::mesh() const
{
    checkConsistent();
    return *mesh_;
}


void Foam::functionObjects::patchesZones::checkConsistent() const
{
    if (!mesh_)
    {
        FatalErrorInFunction << "Missing mesh" << exit(FatalError);
    }

    if (patches_.size() + faceZones_.size() <= 1)
    {
        return;
    }

    const polyMesh& mesh = *mesh_;
    for (const polyPatch* pp : patches_)
    {
        if (&pp->boundaryMesh().mesh() != &mesh)
        {
            FatalErrorInFunction
                << "Patches and face zones are on different mesh"
                << exit(FatalError);
        }
    }
    for (const faceZone* fz : faceZones_)
    {
        if (&fz->zoneMesh().mesh() != &mesh)
        {
            FatalErrorInFunction
                << "Patches and face zones are on different mesh"
                << exit(FatalError);
        }
    }
}
