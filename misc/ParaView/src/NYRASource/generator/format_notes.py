"""What docs/setup-format.md says beyond the panel's help texts, all of it as the setup reader
takes a setup: the patch types, the keywords it requires, its defaults where they depend on the
case, the limits it checks, meanings of keywords that several panel settings write, and the notes
under a group's tables. setup_format.py writes them; the setup reader's test of the document checks
the patch types, the required keywords, the defaults and the limits against the reader."""

# The patch types, in the reader's order: the words that <type> stands for.
PATCH_TYPES = [
    ("inlet", "An inlet of the machine: the inlet conditions are set on it.", "n_inlet"),
    ("outlet", "An outlet of the machine: the outlet conditions are set on it.", "n_outlet"),
    ("internalAMI", "A pair of sliding patches inside one component (an AMI interface).", "n_internalAMI, in pairs"),
    ("translationAMI", "A pair of periodic patches whose period is a translation.", "n_translationAMI, in pairs"),
    ("rotationAMI", "A pair of periodic patches whose period is a rotation about the component's axis: the sides of a sector.", "n_rotationAMI, in pairs"),
    ("empty", "The front and back of a two-dimensional case.", "n_empty"),
    ("symmetry", "A symmetry plane.", "n_symmetry"),
    ("wall", "A wall with friction.", "n_wall"),
    ("wallSlip", "A wall without friction.", "n_wallSlip"),
    ("hub", "The hub: a wall.", "n_hub"),
    ("shroud", "The shroud or casing: a wall.", "n_shroud"),
    ("blade", "A blade: a wall whose torque enters the efficiency.", "n_blade"),
    ("bladePressureSide", "The pressure side of a blade.", "n_bladePressureSide"),
    ("bladeSuctionSide", "The suction side of a blade.", "n_bladeSuctionSide"),
    ("bladeLeadingEdge", "The leading edge of a blade.", "n_bladeLeadingEdge"),
    ("bladeTrailingEdge", "The trailing edge of a blade.", "n_bladeTrailingEdge"),
    ("bladeHubFillets", "The fillets between the blades and the hub.", "n_bladeHubFillets"),
    ("bladeShroudFillets", "The fillets between the blades and the shroud.", "n_bladeShroudFillets"),
    ("bladeCap", "The cap (tip) of a blade.", "n_bladeCap"),
    ("cutWater", "The cut-water (tongue) of a volute: a wall.", "n_cutWater"),
    ("inletInterface", "The interface towards the component c upstream: a mixing plane or an AMI interface.", "n_c_inletInterface"),
    ("outletInterface", "The interface towards the component c downstream: a mixing plane or an AMI interface.", "n_c_outletInterface"),
    ("freestreamInterface", "The interface towards a surrounding component c: always an AMI interface.", "n_c_freestreamInterface"),
]

PATCH_TYPES_TEXT = """The patch types, the words that `<type>` stands for in the keywords above. A component's patches
are listed under their type's keyword: `1_blade blade1 blade2` makes the patches `blade1` and
`blade2` of component 1 blades. The walls (wall, wallSlip, hub, shroud, the blade types and cutWater)
take boundary layers; the blade types are the torque patches of the default efficiency; the
patches of an interface type are listed per neighbouring component c; the paired types are listed
as pairs, each patch followed by its partner.

"""

# Keywords the reader refuses to do without, with the cases in which it does: the Default column.
REQUIRED = {
    "type": "required",
    "scaleFactor": "required",
    "referencePressure": "required",
    "numberOfSpeedlines": "required",
    "i_numberOfPoints": "required",
    "i_iterations": "required, one count per point",
    "i_transientTimes": "required with transient points (one time per point); without them `1_s` each",
    "physicalModel": "required (or its older name `compressibility`)",
    "numberOfRegions": "required",
    "n_filePath": "required unless n_meshPath is given",
    "n_backgroundMeshSize": "required for STL geometry; `1 1 1` for an external mesh",
    "n_internalPoint": "required for STL geometry; `0 0 0` for an external mesh",
    "n_cylindricalBackgroundMeshRadii": "required with a cylindrical background mesh",
    "n_cylindricalBackgroundMeshWarp": "required with a cylindrical background mesh",
    "n_cylindricalBackgroundMeshGrading": "required with a cylindrical background mesh",
    "n_wheelDiameter": "`0`; required (above 0) for a rotating component of a fan, propeller or wind turbine",
    "n_inletBoundaryCondition-type": "required (for condition 1 the older inletBoundaryCondition may stand for it)",
    "n_outletBoundaryCondition-type": "required (for condition 1 the older outletBoundaryCondition may stand for it)",
    "n_initialPressure": "required unless initialPressure is given or the speedline starts from a case",
    "n_initialVelocity": "required unless initialVelocity is given or the speedline starts from a case",
    "n_initialTemperature": "required where the energy is solved, unless initialTemperature is given or the speedline starts from a case",
    "n_initialConditionsTime": "required with n_initialConditionsCase",
    "Boussinesq-beta": "required with the Boussinesq equation of state",
    "referenceTemperature": "none; required with the Boussinesq equation of state, and in incompressible cases with cavitation risk or multiphase cavitation",
    "dynamicViscosity": "`1.8e-05_Pa.s` for air, `0.001_Pa.s` for water; required for a custom fluid",
    "referenceDensity": "`1.2_kg/m^3` for air, `998_kg/m^3` for water; required for a custom fluid",
    "molarWeight": "`28.9` for air, `18.015` for water; required for a custom fluid where the energy is solved",
    "Cp": "`1004_J/(kg.K)` for air, `4181.8_J/(kg.K)` for water; required for a custom fluid where the energy is solved",
    "heatCapacityRatio": "`1.4` for air, `1.33` for water; required for a custom fluid where the energy is solved or an inlet is a totalPressure one (an incompressible case too, though it does not use it there)",
    "As": "`1.512e-06` for air and water; required for a custom fluid with sutherland transport where the energy is solved",
    "Ts": "`120` for air and water; required for a custom fluid with sutherland transport where the energy is solved",
    "Pr": "`0.7` for air, `7` for water; required for a custom fluid with constant transport where the energy is solved",
    "n_inletBoundaryCondition-i_fixedVelocity": "required for a fixedVelocity inlet, one value per point",
    "n_inletBoundaryCondition-i_totalPressure": "required for a totalPressure or opening inlet, one value per point",
    "n_inletBoundaryCondition-i_massFlowRate": "required for a massFlowRate or directedMassFlowRate inlet, one value per point",
    "n_inletBoundaryCondition-i_volumetricFlowRate": "required for a volumetricFlowRate or directedVolumetricFlowRate inlet, one value per point",
    "n_inletBoundaryCondition-i_totalTemperature": "required where the energy is solved and the inlet's temperatureBCType is totalTemperature, and for an opening of a perfect-gas case; one value per point",
    "n_inletBoundaryCondition-i_fixedTemperature": "required where the energy is solved and the inlet's temperatureBCType is fixedTemperature, one value per point",
    "n_outletBoundaryCondition-i_fixedPressure": "required for a fixedPressure or fixedMeanPressure outlet, one value per point",
    "n_outletBoundaryCondition-i_fixedVelocity": "required for a fixedVelocity outlet, one value per point",
    "n_outletBoundaryCondition-i_massFlowRate": "required for a massFlowRate outlet, one value per point",
    "n_outletBoundaryCondition-i_volumetricFlowRate": "required for a volumetricFlowRate outlet, one value per point",
    "n_outletBoundaryCondition-i_totalPressure": "required for an opening outlet, one value per point",
    "n_outletBoundaryCondition-i_totalTemperature": "required for an opening outlet of a perfect-gas case, one value per point",
    "n_outletBoundaryCondition-i_outletVentResistance": "required for an outletVent outlet, one value per point",
    "n_wallBoundaryCondition-i_fixedTemperature": "required for a fixedTemperature wall, one value per point",
    "n_wallBoundaryCondition-i_ambientTemperature": "required for a fixedHeatTransferCoeff wall, one value per point",
    "n_interfaceCondition-i_pressureJump": "required, one value per point",
    "n_wallBoundaryCondition-power": "required for a fixedPower wall",
    "n_wallBoundaryCondition-heatFlux": "required for a fixedHeatFlux wall",
    "n_wallBoundaryCondition-heatTransferCoeff": "required for a fixedHeatTransferCoeff wall",
    "n_wallBoundaryCondition-thicknessLayers": "required for a fixedHeatTransferCoeff wall",
    "n_wallBoundaryCondition-kappaLayers": "required for a fixedHeatTransferCoeff wall, one per layer",
    "n_outletBoundaryCondition-outletVentP0": "required for an outletVent outlet",
    "n_outletBoundaryCondition-outletVentRelaxation": "required for an outletVent outlet",
    "n_outletBoundaryCondition-outletVentMaxPressure": "required for an outletVent outlet, above outletVentP0",
    "flowDirection": "required with a bounding box",
    "n_refinementRegion-m_type": "required",
    "n_refinementRegion-m_mode": "required",
}

# Defaults the reader takes that depend on the case (the first value is that of a fan with the
# settings below it at their defaults): the Default column.
DEFAULT_TEXT = {
    "transonic": "`no`; `yes` for a compressor or a turbine",
    "transientWindow": "`1_revolutions`; `1_s` for a stator",
    "deltaT": "`1_degrees`; `1e-5_s` for a stator",
    "snapshotFields": "`p U`; `p U T` where the energy is solved",
    "numericalOrder": "`first`",
    "n_componentFrame": "`0`: the first frame that rotates as n_rotatingRegion says",
    "n_referenceFrame-angularVelocity": "`0` on every speedline",
    "n_passiveScalar-name": "`scalar_0` for scalar 1, scalar_<n-1> for scalar n",
    "n_passiveScalar-diffusivityType": "`turbulent`",
    "n_passiveScalar-diffusivity": "`1`",
    "n_passiveScalar-alphaD": "`1`",
    "n_passiveScalar-alphaDt": "`1`",
    "n_outletBoundaryCondition-turbulentKineticEnergy": "`1`",
    "n_outletBoundaryCondition-turbulentDissipation": "`100`",
    "n_outletBoundaryCondition-turbulentDissipationRate": "`100`",
    "n_outletBoundaryCondition-turbulentEddyViscosity": "`0.001`",
    "n_inletBoundaryCondition-turbulentEddyViscosity": "`0.001`",
    "n_inletBoundaryCondition-turbulentDissipation": "`100`",
    "n_inletBoundaryCondition-temperatureBCType": "`totalTemperature`",
    "n_initialTurbulentEddyViscosity": "`0.001`",
    "n_initialTurbulentDissipationRate": "the speedline's n_initialTurbulentDissipation",
    "n_initialPassiveScalar-k": "`0`",
    "n_inletBoundaryCondition-i_passiveScalar-k": "`0`",
    "n_j_patchFrame": "none: a patch no such list names moves with the first stationary frame (frame 1 when every frame rotates)",
    "n_patch-<name>-gapRefinementLevel": "`-1`",
    "n_cylindricalBackgroundMesh": "`no`",
    "n_numberOfRefinementRegions": "`0`",
    "n_meshRegion": "`\"\"`: the whole mesh",
    "numberOfWallBoundaryConditions": "`0`: one adiabatic condition over every wall",
    "numberOfInterfaceConditions": "`0`",
    "numberOfSurfaceSamples": "`0`",
    "numberOfProbes": "`0`",
    "numberOfBladeToBladeViews": "`0`",
    "numberOfCircMeans": "`0`",
    "lowReWalls": "`no`",
    "roughWalls": "`no`",
    "n_probe-fields": "`U`",
    "n_probe-location": "`0 0 0`",
    "n_probe-monitored": "`yes`",
    "n_surfaceSample-fields": "`p`; `p T` where the energy is solved",
    "n_bladeToBladeView-field": "`p`",
    "n_bladeToBladeView-span": "`0.5`",
    "n_circMean-field": "`p`",
    "n_rotatingRegion": "`no`",
    "n_efficiencyProbe-inletPatches": "the inlets of the first component",
    "n_efficiencyProbe-torquePatches": "the blades of the components in the first rotating frame",
    "n_efficiencyProbe-outletPatches": "the outlets of the last component",
    "n_<type>": "none",
    "n_c_<type>-mixingPlanes": "none: n_c_numberOfMixingPlanes",
    "n_m_numberOfMixingPlanes": "`0`: an AMI interface",
    "n_interfaceCondition-type": "`pressureJump`",
    "n_forcesProbe-patches": "all walls",
    "n_forcesProbe-CofR": "`0 0 0`",
    "n_forcesProbe-liftDirection": "`0 0 1`",
    "n_forcesProbe-dragDirection": "`1 0 0`",
    "n_forcesProbe-torqueAxis": "`0 0 1`",
    "n_forcesProbe-pitchAxis": "`0 1 0`",
    "n_forcesProbe-referenceArea": "`1`",
    "n_forcesProbe-referenceLength": "`1`",
    "n_forcesProbe-referenceVelocity": "`1`",
    "n_forcesProbe-monitored": "`yes`",
    "n_surfaceSample-patches": "all walls",
    "n_wallBoundaryCondition-temperatureBCType": "`adiabaticWall`",
    "n_inletBoundaryCondition-patches": "for a single inlet condition, every inlet patch",
    "n_outletBoundaryCondition-patches": "for a single outlet condition, every outlet patch",
    "n_wallBoundaryCondition-patches": "for a single wall condition, every wall",
    "n_inletBoundaryCondition-i_meridionalAngle": "`0`",
    "n_inletBoundaryCondition-i_circumferentialAngle": "`0`",
    "n_bladeLeadingEdge-toInterfaceDistance": "`0`",
    "n_bladeTrailingEdge-toInterfaceDistance": "`0`",
    "n_bladeCap-clearance": "`0`",
    "n_castellate-defaultRefinement": "`-1 -1`: the machine type's levels of each patch type",
    "n_meshPath": "none: STL geometry from n_filePath",
    "n_patch-<name>-refinementSurfaces": "the levels of the patch's type",
    "n_patch-<name>-surfaceLayers": "the layers of the patch's type",
    "reportSections": "the machine type's sections",
    "streamPath": "the shortest path through the outlet interfaces from a component with an inlet to one with an outlet (also where the given path is none of them)",
    "n_refinementRegion-m_box-min": "`0 0 0`",
    "n_refinementRegion-m_box-max": "`1 1 1`",
    "n_refinementRegion-m_sphere-centre": "`0 0 0`",
    "n_refinementRegion-m_sphere-radius": "`1`",
    "n_refinementRegion-m_cylinder-point1": "`0 0 0`",
    "n_refinementRegion-m_cylinder-point2": "`1 1 1`",
    "n_refinementRegion-m_cylinder-radius": "`1`",
    "n_refinementRegion-m_level": "`1`",
    "p_relax": "`0.2`; where the energy is solved `0.3` (perfect gas), `0.8` (transonic), `0.5` (Boussinesq)",
    "U_relax": "`0.5`; where the energy is solved `0.7` (perfect gas), `0.2` (transonic), `0.3` (Boussinesq)",
    "t_relax": "`0.5`; where the energy is solved `0.7` (perfect gas), `0.2` (transonic), `0.3` (Boussinesq); tt_relax where given",
    "rho_relax": "where the energy is solved: `0.01` (perfect gas), `1` (transonic), `0.1` (Boussinesq)",
    "T_relax": "where the energy is solved: `0.7` (perfect gas), `0.2` (transonic), `0.2` (Boussinesq)",
    "pMin": "`-50000`; `-5000` for a pump or hydro turbine; where the energy is solved `50000` (transonic: `10000`)",
    "pMax": "`50000`; `5000` for a pump or hydro turbine; where the energy is solved `200000` (transonic: `1e6`, a transonic turbine `1.5e7`)",
    "TMin": "`200`, lowered towards the coldest temperature of the setup (see the meaning)",
    "TMax": "`400`; `1500` for a transonic compressor or turbine; raised where the setup gives hotter temperatures or heats a wall (see the meaning)",
    "processors": "`1`; a new setup in the setup panel starts with 6",
    "bindToCore": "`yes` (not used: see the parallel runs below)",
    "rhoMin": "`0.1`",
    "rhoMax": "`100`",
}

# What the reader itself checks of a number, beside the panel's range: the Values column says
# "reader:" and one of "any", "above X", "at least X", "X to Y", "above X to Y" (X itself
# refused), each with "whole" for counts that must be whole numbers.
READER_LIMITS = {
    "numberOfSpeedlines": "whole, 1 to 10000",
    "i_numberOfPoints": "whole, 0 to 10000",
    "i_iterations": "whole, at least 1",
    "i_transientTimes": "any",
    "dynamicViscosity": "above 0",
    "referenceDensity": "above 0",
    "referencePressure": "above 0",
    "molarWeight": "above 0",
    "Cp": "above 0",
    "heatCapacityRatio": "above 1",
    "As": "above 0",
    "Ts": "at least 0",
    "Pr": "above 0",
    "multiphaseCavitation-pSat": "above 0",
    "multiphaseCavitation-vapourRho": "above 0",
    "multiphaseCavitation-vapourNu": "above 0",
    "numberOfPassiveScalars": "whole, 0 to 10000",
    "numberOfReferenceFrames": "whole, 1 to 10000",
    "scaleFactor": "above 0",
    "numberOfRegions": "whole, 0 to 10000",
    "n_meshRotation": "any",
    "n_cylindricalBackgroundMeshWarp": "any",
    "n_numberOfRefinementRegions": "whole, 0 to 1000",
    "n_patch-<name>-refinementSurfaces": "whole, at least 0",
    "n_patch-<name>-surfaceLayers": "at least 0",
    "n_patch-<name>-gapRefinementLevel": "whole, at least -1",
    "deltaT": "any",
    "Co": "any",
    "processors": "whole, at least 1",
    "convergenceCheck-tolerance": "any",
    "averagingWindow": "whole, at least 1",
    "transientWindow": "any",
    "p_relax": "above 0 to 1", "U_relax": "above 0 to 1", "t_relax": "above 0 to 1", "rho_relax": "above 0 to 1",
    "T_relax": "above 0 to 1",
    "nonOrthoCorrectors": "whole, any",
    "PIMPLE-nCorrectors": "whole, any",
    "PIMPLE-nOuterCorrectors": "whole, any",
    "PIMPLE-pTolerance": "any", "PIMPLE-UTolerance": "any",
    "UMax": "any", "rhoMin": "any", "rhoMax": "any",
    "p_tolerance": "any", "U_tolerance": "any", "rho_tolerance": "any", "tt_tolerance": "any",
    "p_relTol": "any", "U_relTol": "any", "rho_relTol": "any", "tt_relTol": "any",
    "p_finalTolerance": "any", "U_finalTolerance": "any", "rho_finalTolerance": "any", "tt_finalTolerance": "any",
    "numberOfInletBoundaryConditions": "whole, 0 to 10000",
    "numberOfOutletBoundaryConditions": "whole, 0 to 10000",
    "numberOfWallBoundaryConditions": "whole, 0 to 10000",
    "numberOfInterfaceConditions": "whole, 0 to 10000",
    "n_forcesProbe-referenceArea": "above 0",
    "n_forcesProbe-referenceLength": "above 0",
    "n_forcesProbe-referenceVelocity": "above 0",
    "snapshotInterval": "any",
}

# Units of keywords whose panel editor names none.
UNITS = {
    "i_transientTimes": "s, m (minutes), h, revolutions, degrees; a number alone is in s",
}

# The document's own meaning of keywords that several panel settings write (their help texts
# run together would say less).
MEANINGS = {
    "n_filePath": "The component's STL geometry: a directory whose STL files are its patches, or one STL file whose solids are its patches; relative to the setup's directory. n_meshPath wins where both are given.",
    "n_meshPath": "An external mesh of the component instead of STL geometry: an OpenFOAM case directory, a Fluent mesh file (*.msh) or a CGNS file; relative to the setup's directory.",
    "n_meshRotation": "The rotation of the background mesh: three Euler angles in degrees.",
    "n_bladeLeadingEdge-toInterfaceDistance": "Distance from the blades' leading edges to the interface; where positive, the gap is refined to resolve it.",
    "n_bladeTrailingEdge-toInterfaceDistance": "Distance from the blades' trailing edges to the interface; where positive, the gap is refined to resolve it.",
    "n_bladeCap-clearance": "Clearance between the blade caps and the shroud; where positive, the gap is refined to resolve it.",
    "n_<type>": "The names of component n's patches of this type (see the patch types below), separated by blanks; the paired types list pairs, each patch followed by its partner. For inletInterface and outletInterface it is the older form of n_c_<type> towards component n-1 (inlet) or n+1 (outlet), which wins.",
    "n_j_patchFrame": "The names of component n's patches, separated by blanks, that move with reference frame j. A patch that no such list names moves with the first stationary frame: the walls of a rotating component that turn with it are listed under its frame.",
    "n_<type>-refinementSurfaces": "Surface refinement levels (minimum and maximum) of component n's patches of this type that have none of their own.",
    "n_c_<type>": "The names of component n's interface patches of this type (inletInterface, outletInterface or freestreamInterface) towards component c, separated by blanks.",
    "n_c_<type>-mixingPlanes": "The number of mixing-plane bands of the inletInterface or outletInterface towards component c; it wins over n_c_numberOfMixingPlanes (see there).",
    "n_initialConditionsCase": "The case directory of a finished OpenFOAM calculation (relative to the setup's directory) whose fields start the speedline (a mapped start); without it the speedline starts from the uniform values below.",
    "n_initialTurbulentDissipation": "Initial turbulent dissipation epsilon, m^2/s^3; in a k-omega SST case also the initial specific dissipation rate omega, 1/s, unless n_initialTurbulentDissipationRate gives its own.",
    "i_numberOfPoints": "Number of operating points of speedline i: it sets how many values every per-point list of the speedline (i_iterations, i_transientTimes, the boundary values) gives.",
    "i_iterations": "Solver iterations of each operating point of speedline i, one count per point, in point order.",
    "i_transientTimes": "Run time of the transient run of each operating point of speedline i, one per point, in point order.",
    "averagingWindow": "Number of iterations over which the reported values of a point are averaged: its last ones, never reaching into the point's first half (see the averages under Time management).",
    "n_probe-fields": "Fields sampled at the probe, separated by blanks (`p U`; `p,U` is one field name, refused when the case is written).",
    "n_surfaceSample-fields": "Fields written on the patches, separated by blanks (`p T`).",
    "pMin": "Lower limit of the pressure: in incompressible cases of the kinematic pressure p/ρ (m^2/s^2, relative to referencePressure), else in Pa (absolute).",
    "pMax": "Upper limit of the pressure: in incompressible cases of the kinematic pressure p/ρ (m^2/s^2, relative to referencePressure), else in Pa (absolute); the inlet and outlet pressures must lie below it.",
    "referencePressure": "Reference pressure of the case: the pressures of an incompressible case are relative to it (see the pressures below the table).",
    "multiphaseCavitation": "Cavitation computed with a multiphase model in the transient points of an incompressible water case: no, or the model SchnerrSauer (see the cavitation below the table).",
    "userDefinedFunctions": "Scripts run at chosen points of a case run, as pairs of values: the script (relative to the setup's directory) and its execution points, comma-separated in one value, out of afterWrite, beforeMeshing, afterMeshing, beforeCalculation, afterCalculation, beforeReport, afterReport, beforeEverySpeedline, afterEverySpeedline and beforeTransient (`hooks/mesh.py beforeMeshing,afterMeshing`).",
    "additionalGraphDataFiles": "Data files drawn into the report's charts, as pairs of values: the file (relative to the setup's directory) and, comma-separated in one value, the name of the chart, the column on the horizontal axis and the one on the vertical axis, counted from 1 (1 and 2 where left out): `data/measured.csv Efficiency,1,3`.",
    "lowReWalls": "Low-Reynolds walls (yes): the walls take low-Reynolds wall functions (nutLowReWallFunction, and kLowReWallFunction for k) for a mesh that resolves the boundary layer down to the wall; no: standard wall functions, unless roughWalls is yes.",
    "roughWalls": "Rough walls (yes): the walls take rough-wall functions (nutkRoughWallFunction) with roughWalls-Ks and roughWalls-Cs; yes wins over lowReWalls yes (with a warning). With both no the walls take standard wall functions.",
    "n_patch-<name>-refinementSurfaces": "Surface refinement levels of the patch, minimum and maximum, two whole numbers: `1_patch-blade1-refinementSurfaces 2 3`.",
    "n_bladeToBladeView-span": "Span heights of the views, from 0 (hub) to 1 (shroud), separated by blanks (`0.25 0.5 0.75`).",
}

# Notes under a group's tables (by the group's label).
NOTES = {
    "Solver": """Parallel runs. `processors` is the number of processes of every parallel program; `mpiexec`
starts each with that count on the machine that runs `Duvane`, bound to no core
(`--bind-to none`). `hosts` and `bindToCore` are read and kept in the setup, but the launch uses
neither: a setup that gives `hosts` or `bindToCore yes` gets one warning saying so. The counts of
`hosts` are still checked against `processors` (`hosts a:2 b:2` with `processors 3` is refused).
How to spread a study over several machines through Open MPI is told in the README.

""",
    "Inlet": """Flow angles. Only the `directedMassFlowRate` and `directedVolumetricFlowRate` inlets take
`n_inletBoundaryCondition-i_meridionalAngle` and `-i_circumferentialAngle`; every other inlet type
leaves them unused (a plain `volumetricFlowRate` inlet enters along the patch normal whatever
they say). The setup's circumferential angle counts from the axial direction (0 is straight
inflow); the report's circumferential angles count from the radial direction, so an axial inflow
shows 90° there and a 20° directed inflow 70°.

Turbulence at the inlet. `turbulentIntensityAndHydraulicDiameter` takes each inlet's
`turbulentEnergyIntensity`, `hydraulicDiameter` and `referenceVelocity`;
`turbulentIntensityAndLengthScale` its `turbulentEnergyIntensity`, `turbulentLengthScale` and
`referenceVelocity`; `turbulentIntensityAndViscosityRatio` its `turbulentEnergyIntensity`,
`turbulentViscosityRatio` and `referenceVelocity`; `turbulentViscosityRatio` its
`turbulentViscosityRatio` alone and only with the Spalart-Allmaras models (with another model it is
refused); `modelQuantities` its `turbulentKineticEnergy` and `turbulentDissipation` (or
`turbulentDissipationRate`, `turbulentEddyViscosity`) as given, and a turbulent intensity given
with it is not used (a warning names its keyword).

""",
    "Report": """Report sections. `reportSections` takes these names; left out (or empty), the machine type's
sections of the list below. A name the reader does not know is dropped with a warning, and so is a
section the machine type or the setup cannot make (the temperature sections without a perfect gas,
`ForceCoeffs` without a forces probe, `Vortana` without a circumferential mean or blade-to-blade
view, `CavitationRisk` without the cavitation risk or multiphase cavitation switched on). The setup
panel lists only the sections the setup can have, saves none when every one of them is ticked, and
names a ticked section that a change of the setup takes away.

| Section | What it shows | Machine types |
|---|---|---|
| `Efficiency` | the efficiency (or the total-pressure ratio of a stator) | all but virtualTunnel |
| `Torque` | the torque on the torque patches | all but stator and virtualTunnel |
| `ForceCoeffs` | the forces probes' coefficients | all |
| `TotalPressureDifference` | the rise of total pressure | all but propeller and windTurbine |
| `TotalPressureRatio` | the total-pressure ratio | fan, compressor, turbine, stator, virtualTunnel |
| `TotalPressurePerInterfaces` | total pressure at the inlets, interfaces and outlets | all but propeller and windTurbine |
| `VelocityMagnitudePerInterfaces` | velocity at the inlets, interfaces and outlets | all but propeller and windTurbine |
| `CircumferentialMeridionalAngle` | the flow angles at the inlets, interfaces and outlets | fan, compressor, turbine, pump, hydroTurbine, stator |
| `TotalTemperatureDifference` | the rise of total temperature (perfect gas only) | fan, compressor, turbine, stator |
| `TotalTemperaturePerInterfaces` | total temperature at the inlets, interfaces and outlets (perfect gas only) | fan, compressor, turbine, stator |
| `CavitationRisk` | the NPSH and the cavitation number | pump, hydroTurbine, propeller, stator |
| `Head` | the head Δp0/(ρ·9.81 m/s²), in m | pump, hydroTurbine |
| `FanCharacteristic` | the flow and pressure numbers φ and ψ | fan |
| `PerformanceCurve` | efficiency, thrust and torque coefficients over the advance ratio | propeller |
| `Vortana` | the pictures of the circumferential means and blade-to-blade views | all but virtualTunnel |

The fan's flow number is φ = 8·V̇/(π·ω·D^3) and its pressure number ψ = 8·Δp0/(ρ·ω^2·D^2): V̇ the
inlet's volume flow, Δp0 the rise of total pressure, ω the rotor's angular speed in rad/s and D its
`n_wheelDiameter` (the volume flow over the area of the wheel times its tip speed, and the
total-pressure rise over the dynamic pressure of the tip speed). A pump's or hydro turbine's head
is its total-pressure rise (drop) over ρ·9.81 m/s².

""",
    "GENERAL": """What the report calls the efficiency of a point depends on the machine type (absolute
pressures; in incompressible cases the pressures plus `referencePressure`):

- `fan`: the flow power over the shaft power; the flow power is the specific work
  f·Δp/ρ + Δ(U^2)/2 (Δp the static-pressure rise, f = 1 - 0.36·Δp/p,out) times the mass flow.
- `pump`: the total-pressure rise times the mean volume flow, over the shaft power.
- `hydroTurbine`: the shaft power over the total-pressure drop times the mean volume flow.
- `compressor`: the isentropic total-to-total efficiency, T0,in((p0,out/p0,in)^((κ-1)/κ) - 1)/ΔT0.
- `turbine`: the total-to-static efficiency, (T0,in - T0,out)/(T0,in(1 - (p,out/p0,in)^((κ-1)/κ)));
  the total-to-total one is reported beside it.
- `propeller`: J·CT/(2π·CQ), from the advance ratio and the thrust and torque coefficients. The
  thrust counts along the rotating frame's axis (`n_referenceFrame-axis`): a propeller whose thrust
  points against the axis gets a negative efficiency (and a warning). The same motion written
  with the axis and the speed reversed (`0 0 -1` at `-1500_RPM` for `0 0 1` at `1500_RPM`) turns
  the thrust along the axis.
- `windTurbine`: the shaft power over the Betz limit's power, 0.2965·ρ·A·U^3 (A the area swept by
  the wheel diameter, U the inflow speed).
- `stator` and `virtualTunnel`: no efficiency, but the total-pressure ratio p0,out/p0,in of the
  absolute total pressures, which the report shows in its place (0.9999 for a nearly lossless duct
  at 1 atm).

""",
    "Time management": """A speedline's number of points is `i_numberOfPoints`; `i_iterations`, `i_transientTimes` and every
per-point list of a boundary condition give one value per point, and a list of another length is
an error. `i_transientRevolutions` with one value per point wins over `i_transientTimes`.

Averages. A point's reported values are the means of its last `averagingWindow` iterations, but
never of its first half: where the window is longer than half of a point's n iterations, the
average covers the last (n+1)/2 of them, and the reader warns of it. A point too short to leave out
its first 10 iterations reports the means of its unconverged start, with a warning. The spans such
warnings name ("its iterations 41 to 80") count from the point's start, while the tables of
a run count the run's iterations from its beginning: point 2 of a speedline of 80-iteration points
averages the run's iterations 121 to 160 where the warning says 41 to 80.

""",
    "Fluid properties": """Pressures. In incompressible cases every pressure of the setup (the inlet and outlet pressures, the
initial pressure, `pMin` and `pMax`) is relative to `referencePressure` (gauge pressures, the
outlet's `0_Pa` default is the reference pressure itself); the evaluations add `referencePressure`
where absolute values count (the efficiency's pressure ratios, the cavitation risk), and
multiphase cavitation adds it to make its pressure absolute. In compressible and heat-transfer
cases (perfect gas or Boussinesq) the pressures are absolute: give the inlet, outlet and initial
pressures as such (`1_atm`); the outlet's `0_Pa` default is a vacuum there. `referencePressure`
is then the pressure the forces take as their zero.

The fluid values used when a keyword is left out, by `fluidName` (a custom fluid has none, and a
setup that needs one gets an error naming it):

| Value | air | water |
|---|---|---|
| `dynamicViscosity` | 1.8e-05 Pa.s | 0.001 Pa.s |
| `referenceDensity` | 1.2 kg/m^3 | 998 kg/m^3 |
| `molarWeight` | 28.9 | 18.015 |
| `Cp` | 1004 J/(kg.K) | 4181.8 J/(kg.K) |
| `heatCapacityRatio` | 1.4 | 1.33 |
| `As` | 1.512e-06 | 1.512e-06 |
| `Ts` | 120 | 120 |
| `Pr` | 0.7 | 7 |

`molarWeight` is in g/mol, written as a number alone: `molarWeight 28.96` (`28.96_g/mol` is
refused: the keyword takes no unit). Under `transport sutherland` the viscosity of a compressible
or heat-transfer case follows `As` and `Ts`, and `Pr` is not used; under `transport constant` it is
`dynamicViscosity` with `Pr`. An incompressible case takes `dynamicViscosity` whatever the
transport.

Cavitation. The cavitation risk (`cavitationRisk yes`) needs `referenceTemperature`: without
multiphase cavitation it takes the vapour pressure of water at that temperature (the Antoine
equation) for the NPSH and the cavitation number; with multiphase cavitation the NPSH takes the
model's `multiphaseCavitation-pSat`. Multiphase cavitation runs only in transient points of an
incompressible water case; its program turns a rotor by moving the mesh, so `transient yes` is the
mode that takes it: a static-mesh mode (`semi`, `semiAMI`, `semiMXP`) with a rotating frame is
refused, since its program has no rotating frame in its equations. `multiphaseCavitation-pSat`
above an inlet's total pressure is refused as well.

""",
    "Controls": """Relaxation. A steady point settles onto a flow that depends on `U_relax`: the flux between two cells
keeps a share of the pressure smoothing that grows with it. On the example fan at 1500 RPM the
settled torque falls by 1.8–2.6% (incompressible) and 2.9–3.6% (heat transfer) from `U_relax 0.3`
to `0.7`; a Boussinesq case at its default 0.3 settles within about 300 iterations a point, 3.5–4%
above the torque of the incompressible example (0.5) and within 0.3% of a perfect gas at the same
relaxation. Compare cases at the same `U_relax`. The other factors change only how fast a point
settles, not where.

A compressible transient point iterates each step with the same factors: its outer correctors
relax the momentum by `U_relax` (the last one too) and, all but the last, the pressure by
`p_relax`, so that a step at a Courant number of several converges within a few outer correctors.

""",
    "PatchData": """Mixing planes. An interface between two components (inletInterface on one side, outletInterface on
the other) is a mixing plane when it has a number of mixing planes above 0, else an AMI interface.
The number is the count of bands over the interface's span that are averaged one by one (radial
bands on an interface that spans more radially than axially, else axial ones): 1 averages the whole
interface. One side's count serves both sides; where both give one, the larger counts. In a
transient run only `transient semiMXP` keeps the mixing planes; the other modes run the interfaces
as AMI interfaces.

""",
}

# Keywords the reader takes that the panel does not write, by the group or record they belong to;
# they extend the help tables' list.
READER_ONLY = {
    "Time management": [
        ("i_transientRevolutions", "Older form of i_transientTimes in revolutions (a number per point, any unit read as revolutions); with one value per point it wins over i_transientTimes."),
    ],
    "RegionInfo": [
        ("n_rotatingRegion", "The component rotates: with n_componentFrame 0 it moves with the first rotating frame, else with the first stationary one."),
    ],
    "PatchData": [
        ("n_m_numberOfMixingPlanes", "Number of mixing-plane bands of the interfaces between components n and m (see the mixing planes below); given from either side."),
        ("n_rotatingPatches", "Older form of n_j_patchFrame: patches of component n that move with its rotating frame (in a stationary component, with the only rotating frame); n_j_patchFrame wins."),
    ],
    "EfficiencyProbe": [
        ("n_inletPatches", "Older form of n_efficiencyProbe-inletPatches, which wins."),
        ("n_torquePatches", "Older form of n_efficiencyProbe-torquePatches, which wins."),
        ("n_outletPatches", "Older form of n_efficiencyProbe-outletPatches, which wins."),
    ],
}
