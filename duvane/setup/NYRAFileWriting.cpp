// The keyword table written back from the model.
#include "setup/NYRAFile.hpp"

namespace DUVA {

Inputfile::Log NYRAFile::writeToTokens(const std::string& directory)
{
    // The section writers come with the setup serialisation; until then the table keeps the
    // keywords that were read, so writing gives back the setup as given.
    (void)directory;
    return {};
}

}  // namespace DUVA
