// Named entry point of the library; the patch and conditions register themselves when it is loaded.
extern "C" void libNYRAmixingPlaneBoundaryConditionsLoad()
{}
