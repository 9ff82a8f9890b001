#pragma once
// The fixed texts of the command-line program: banner, command-line echo and usage.
#include <ostream>

namespace cli {

constexpr int buildNumber = 1934;

// The seven-line banner box with the program's and the library's build numbers.
void print_banner(std::ostream& out, int libraryVersion);
// An empty line, "Command line used:" and every argument followed by a blank.
void print_command_line(std::ostream& out, int argc, char** argv);
// An empty line, then the usage text with the options and examples.
void print_usage(std::ostream& out);

}  // namespace cli
