#pragma once
// Numbers of the meshing logs, shared by the meshing run that writes them and the report that reads them.
class NYRAInputfile;

// Programs the meshing of component c (from 0) runs: for surfaces blockMesh, surfaceFeatureExtract
// and snappyHexMesh (with decomposePar and reconstructParMesh on more than one process), the
// hook-up when asked for, then meshStage; an external mesh runs meshStage only.
int meshingRunsOfComponent(const NYRAInputfile& setup, int c);

// Running number of the meshStage log of component c (from 0): "mesh-out-%02d-meshStage-component%d.log".
int meshStageLogNumber(const NYRAInputfile& setup, int c);
