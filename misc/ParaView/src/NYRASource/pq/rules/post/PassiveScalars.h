// Value texts of the passive-scalar widgets: one initial value per scalar, and per scalar the
// inlet values of every speedline and point.
#ifndef NYRASourcePassiveScalars_h
#define NYRASourcePassiveScalars_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// The number of rows for a NumberOfPassiveScalars value: 0 to MaxPassiveScalars.
int passiveScalarRows(int numberOfPassiveScalars);

// The initial values, one per row; a text that ends early gives fewer values.
bool parseInitialScalars(const std::string& value, std::vector<std::string>& values, std::string& error);
std::string initialScalarsValue(const std::vector<std::string>& values);

// The inlet value text cut into one block per scalar, each the two-level text of a speedline
// point data widget (count line first). A text that ends early gives fewer blocks.
bool splitInletScalars(const std::string& value, std::vector<std::string>& blocks, std::string& error);
// The scalars' count, then each row's block unchanged.
std::string inletScalarsValue(const std::vector<std::string>& blocks);
}
}

#endif
