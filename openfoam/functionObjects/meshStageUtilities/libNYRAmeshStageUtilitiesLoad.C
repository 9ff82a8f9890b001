// Loading the library registers its utilities; this function only gives it a plain symbol.
extern "C" void libNYRAmeshStageUtilitiesLoad()
{}
