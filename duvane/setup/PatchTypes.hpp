#pragma once
// Patch types (indices into NYRAFile::PatchNames) and the property bits of NYRAFile::PatchProperties.
#include <string>

#include "setup/NYRAFile.hpp"

namespace DUVA {
namespace patchtypes {

constexpr int inletSide = 1;
constexpr int outletSide = 2;
constexpr int sliding = 4;  // paired sliding patch
constexpr int wallLike = 8;
constexpr int blade = 0x10;
constexpr int interfacePatch = 0x20;

constexpr int inletType = 0;
constexpr int outletType = 1;
constexpr int translationAMIType = 3;
constexpr int rotationAMIType = 4;
constexpr int emptyType = 5;
constexpr int symmetryType = 6;
constexpr int wallType = 7;
constexpr int wallSlipType = 8;
constexpr int hubType = 9;
constexpr int shroudType = 10;
constexpr int bladeLeadingEdgeType = 14;
constexpr int bladeTrailingEdgeType = 15;
constexpr int bladeCapType = 18;
constexpr int inletInterfaceType = 20;
constexpr int outletInterfaceType = 21;
constexpr int freestreamInterfaceType = 22;

// The partner of a paired sliding patch that has none in the setup; written back as it was read.
inline const std::string invalidPartner = ":invalid:";

// The property bits of a patch type; none for a type outside the table.
inline int properties(int patchType)
{
    return patchType >= 0 && patchType < static_cast<int>(NYRAFile::PatchProperties.size())
               ? NYRAFile::PatchProperties[patchType]
               : 0;
}

inline bool hasProperty(int patchType, int bit) { return (properties(patchType) & bit) != 0; }

}  // namespace patchtypes
}  // namespace DUVA
