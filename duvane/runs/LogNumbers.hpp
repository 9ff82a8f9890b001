#pragma once
// Numbers of the meshing and solver logs, shared by the runs that write them and the report that reads them.
class NYRAInputfile;

// Programs the meshing of component c (from 0) runs: for surfaces blockMesh, surfaceFeatureExtract
// and snappyHexMesh (with decomposePar and reconstructParMesh on more than one process), the
// hook-up when asked for, then meshStage; an external mesh runs meshStage only.
int meshingRunsOfComponent(const NYRAInputfile& setup, int c);

// Running number of the meshStage log of component c (from 0): "mesh-out-%02d-meshStage-component%d.log".
int meshStageLogNumber(const NYRAInputfile& setup, int c);

// Running number of the solver log "solve-out-%02d-<solver>-<s>.log" of stationary speedline s
// (from 1): per speedline the calculation numbers 3 logs (5 on more than one process, one more
// with writeSurfaceQuantities), the solver's being the second (the third on more than one process).
int stationarySolverLogNumber(const NYRAInputfile& setup, int s);

// Running number of the solver log "solve-out-%02d-<solver>-transient-<s>-<p>.log" of transient
// point p of speedline s (both from 1), counted on after every stationary speedline's logs.
int transientSolverLogNumber(const NYRAInputfile& setup, int s, int p);
