// Named entry point of the library; the conditions register themselves when it is loaded.
extern "C" void libNYRAtemperatureBoundaryConditionsLoad()
{}
