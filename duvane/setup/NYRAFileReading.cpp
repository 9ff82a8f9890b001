// The reading sequence of the setup model.
#include "setup/NYRAFile.hpp"

namespace DUVA {

Inputfile::Log NYRAFile::readFromTokens()
{
    // The section readers come with the reading sequence; until then the model keeps the values
    // it holds.
    return {};
}

}  // namespace DUVA
