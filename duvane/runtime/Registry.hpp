#pragma once
// Case-class registry: the setup, execution and command routines of each case class by name,
// filled by static initialisers while the library is loaded and only read afterwards.
#include <map>
#include <memory>
#include <string>

class DuvaneCase;

using SetupRoutine = int (*)(DuvaneCase& session, int job, std::string dir);
using ExecRoutine = int (*)(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin,
                            std::string lib, int flags, void* extra);
using CommandRoutine = int (*)(DuvaneCase& session, int job, std::string dir, std::string word);

// Execution flags.
// A report request with ExecMerge is a merge of the reports that extra lists.
enum ExecFlags { ExecMesh = 0x04, ExecCalc = 0x08, ExecReport = 0x10, ExecSync = 0x20, ExecMerge = 0x40 };
// Setup flags: ExecSync as above; SetupNeedsCase refuses a setup that describes no case.
enum SetupFlags { SetupNeedsCase = 0x40 };

// Each sets the routine of name (replacing an earlier one) and returns it.
SetupRoutine RegisterSetupRoutine(std::string name, SetupRoutine routine);
ExecRoutine RegisterExecRoutine(std::string name, ExecRoutine routine);
CommandRoutine RegisterCommandRoutine(std::string name, CommandRoutine routine);

// The registries, created on first use so that any static initialiser finds them.
const std::map<std::string, SetupRoutine>& setup_routines();
const std::map<std::string, ExecRoutine>& exec_routines();
const std::map<std::string, CommandRoutine>& command_routines();
