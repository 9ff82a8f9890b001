#pragma once
// The folders of a case that a step, or a program it starts, writes into, empties or removes: none
// of them may be a symbolic link, so that nothing outside the case is changed through one.
#include <string>
#include <vector>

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

// The entries of case folder dir that the programs of a step write, at every depth: "0",
// "constant", "system", "postProcessing", "figures", "logRun", "logs", "meshFactory", "transient",
// the time, processor and report folders; with whole, every entry of dir (a merged report's folder).
std::vector<std::string> program_folders(const std::string& dir, bool whole);

// Before a program of a step starts in case folder dir: a symbolic link at any depth of
// program_folders that leads out of the case, or any link below a "postProcessing" folder (the
// tables the report reads), refuses the program naming the link and where it leads; each file
// there with other names (hard links) becomes the case's own copy, so that no write of the program
// reaches another name of it. False, with the error sent, when the program must not start.
bool ready_for_program(DuvaneCase& session, const std::string& dir, bool whole, const char* step,
                       const std::string& program);

// After the program: the same folders looked at again. A link found there fails the step, named
// with where it leads (what the program wrote through it may lie there). False with the error sent.
bool checked_after_program(DuvaneCase& session, const std::string& dir, bool whole, const char* step,
                           const std::string& program);

// True, with the error sent naming it and where it leads, when ready_for_program's rule finds a link
// in case folder dir (whole as there): the step then reads and writes nothing through it, and changes nothing.
bool refuse_deep_link(DuvaneCase& session, const std::string& dir, const char* step, bool whole = false);
