// Named entry point of the library; the periodic interface classes register themselves when it
// is loaded.
extern "C" void libNYRAtransientBoundaryConditionsLoad()
{}
