#pragma once
// The folders of a case that a step, or a program it starts, writes into, empties or removes: none
// of them may be a symbolic link, so that nothing outside the case is changed through one.
#include <string>

class DuvaneCase;
class NYRAInputfile;

// The first such folder below the case folder dir (or on the way down to it from dir) that is a
// symbolic link, as dir joined with the parts up to the link; "" when there is none. Below dir and
// each of its meshing and transient cases: "0", "constant", "constant/polyMesh", "system",
// "logRun", "logs", "postProcessing" and its entries, "figures", the processor, time and report
// folders.
std::string linked_case_folder(const std::string& dir, const NYRAInputfile& setup);

// True, with the error sent naming the link and the step (as "mesh"), when linked_case_folder
// finds one: the step then changes nothing.
bool refuse_linked_case_folder(DuvaneCase& session, const std::string& dir, const NYRAInputfile& setup,
                               const char* step);
