#pragma once
// One entry of an OpenFOAM dictionary changed in its text, every other character kept: comments,
// directives, layout and entries this library does not know stay as they were.
#include <string>

namespace DUVA {

// Sets the entry at path (keys separated by '/', a quoted key such as "(k|omega)" matched as it is
// written, quotes included) to value; a missing entry, and missing sub-dictionaries on the way, are
// added at the end of their dictionary. False, text unchanged and error set, when the text cannot
// be read as a dictionary or the path names a sub-dictionary.
bool setEntryInText(std::string& text, const std::string& path, const std::string& value, std::string& error);

}  // namespace DUVA
