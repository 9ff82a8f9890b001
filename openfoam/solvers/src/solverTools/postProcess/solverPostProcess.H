/*---------------------------------------------------------------------------*\
Description
    Post-processing mode of the solver programs (-postProcess): for each
    selected time, create the program's fields (CREATE_FIELDS) and execute
    the selected function objects once.

    Included in main() after the program's own options are registered.
    CREATE_TIME, CREATE_MESH, CREATE_CONTROL and CREATE_FIELDS name the
    include files (defaults as OpenFOAM's postProcess.H); NO_CONTROL skips
    the control.
\*---------------------------------------------------------------------------*/

#ifndef CREATE_TIME
    #define CREATE_TIME createTime.H
#endif
#ifndef CREATE_MESH
    #define CREATE_MESH createMesh.H
#endif
#ifndef CREATE_FIELDS
    #define CREATE_FIELDS createFields.H
#endif
#ifndef CREATE_CONTROL
    #define CREATE_CONTROL createControl.H
#endif

#define INCLUDE_FILE(X) INCLUDE_FILE2(X)
#define INCLUDE_FILE2(X) #X

Foam::argList::addBoolOption
(
    Foam::argList::postProcessOptionName,
    "Execute functionObjects only"
);

if (Foam::argList::postProcess(argc, argv))
{
    Foam::timeSelector::addOptions();
    Foam::argList::addOption
    (
        "region", "name", "specify alternative mesh region"
    );
    Foam::argList::addOption
    (
        "dict", "file", "read control dictionary from specified location"
    );
    Foam::argList::addOption
    (
        "field", "name", "Specify the name of the field to be processed, e.g. U"
    );
    Foam::argList::addOption
    (
        "fields",
        "list",
        "Specify a list of fields to be processed, e.g. '(U T p)'"
        " - regular expressions not currently supported"
    );
    Foam::argList::addOption
    (
        "func", "name", "Specify the name of the functionObject to execute, e.g. Q"
    );
    Foam::argList::addOption
    (
        "funcs",
        "list",
        "Specify the names of the functionObjects to execute, e.g. '(Q div(U))'"
    );
    Foam::argList::addBoolOption
    (
        "list", "List the available configured functionObjects"
    );

    Foam::functionObject::postProcess = true;

    #include "setRootCase.H"

    if (args.found("list"))
    {
        Foam::functionObjectList::list();
        return 0;
    }

    #include INCLUDE_FILE(CREATE_TIME)
    Foam::instantList timeDirs = Foam::timeSelector::select0(runTime, args);
    #include INCLUDE_FILE(CREATE_MESH)

    #ifndef NO_CONTROL
    #include INCLUDE_FILE(CREATE_CONTROL)
    #endif

    forAll(timeDirs, timei)
    {
        runTime.setTime(timeDirs[timei], timei);

        Foam::Info<< "Time = " << runTime.timeName() << Foam::endl;

        Foam::FatalIOError.throwExceptions();

        try
        {
            #include INCLUDE_FILE(CREATE_FIELDS)

            Foam::dictionary functionsDict;
            Foam::HashSet<Foam::wordRe> selectedFields;
            Foam::autoPtr<Foam::functionObjectList> functionsPtr
            (
                Foam::functionObjectList::New
                (
                    args, runTime, functionsDict, selectedFields
                )
            );
            // Executed once per time; execution also writes
            functionsPtr->execute();
        }
        catch (const Foam::IOerror& err)
        {
            Foam::Warning<< err << Foam::endl;
        }

        Foam::Info<< Foam::endl;
    }

    Foam::Info<< "End\n" << Foam::endl;

    return 0;
}

#undef INCLUDE_FILE
#undef INCLUDE_FILE2
#undef CREATE_TIME
#undef CREATE_MESH
#undef CREATE_FIELDS
#undef CREATE_CONTROL
