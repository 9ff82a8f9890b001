/*
 * Builds the program's banner, command-line echo and help text on whichever stream the caller
 * passes. No state is kept between calls: main prints the banner and the echo once the options
 * have parsed, and adds the usage text when help is asked for or no action is chosen. Columns come
 * from strings filled up with blanks, not from the stream's width settings. Lines end in a plain
 * newline, which leaves flushing to the caller.
 */
#include "ConsoleText.hpp"

#include <cstdio>
#include <string>

namespace cli {

namespace {

std::string padded(std::string text, std::size_t width)
{
    // The sizes are unsigned, so without this test a text longer than width would wrap the
    // difference to a huge count. Such a text is returned whole, never cut.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// A fan wheel: hub, blades and shroud.
const char* const logo[5] = {
    "      .-'''-.",
    "     / \\ | / \\    ____  _  ___   __",
    "    |---(O)---|  |  _ \\| | | \\ \\ / /",
    "     \\ / | \\ /   | |_| | |_| |\\ V /",
    "      '-...-'    |____/ \\___/  \\_/",
};

// The text column starts at 23: four blanks plus a field of 19, or 23 blanks on later lines.
// "-setup <filepath>" has 17 characters and so gets two blanks after it; a field of 19 or more
// would touch its text. An empty list prints nothing, not even the field.
void option(std::ostream& out, const char* field, std::initializer_list<const char*> lines)
{
    bool first = true;
    for (const char* line : lines) {
        out << (first ? "    " + padded(field, 19) : std::string(23, ' ')) << line << '\n';
        first = false;
    }
}

}  // namespace

void print_banner(std::ostream& out, int libraryVersion)
{
    char title[64];
    // %04d sets a minimum width, so 7 prints as 0007. Even the longest int makes a title of 36
    // characters, which fits both the buffer and the 37-character column.
    std::snprintf(title, sizeof title, "   Duvane (v 2.%04d / 2.%04d)", buildNumber, libraryVersion);
    out << "/*" << std::string(75, '-') << "*\\\n";
    // The inner width is 37 + 1 + 37 = 75, matching the dashes above and below. The widest logo
    // row has 36 characters; one beyond 37 would push the right border out.
    for (int line = 0; line < 5; ++line)
        out << " *" << padded(logo[line], 37) << "|" << padded(line == 1 ? title : "", 37) << "* \n";
    out << "\\*" << std::string(75, '-') << "*/\n";
}

void print_command_line(std::ostream& out, int argc, char** argv)
{
    out << "\nCommand line used:\n   ";
    // Arguments are not quoted: a directory given as "my case" shows as two words.
    for (int i = 0; i < argc; ++i) out << argv[i] << ' ';
    out << '\n';
}

// This is text only. The options are recognised by string comparisons in main, so a new or renamed
// option has to be changed in both places.
void print_usage(std::ostream& out)
{
    out << "\n"
        << "This program will set up an OpenFOAM case using settings from a text file.\n"
        << "The format of the configuration file is given in the documentation (docs/setup-format.md).\n"
        << "It is also possible to execute the calculation.\n"
        << "\n"
        << "A setup file is a program: its \"userDefinedFunctions\" run Python scripts, and its \"solverSteadyState\"\n"
        << "and \"solverTransient\" name the programs that run the calculation. Run only setups you trust.\n"
        << "\n"
        << "A setup file's keywords are taken as they are written. A keyword that is a regular expression stands for\n"
        << "other keys only in the installation's defaults file (etc/DuvaneDefaults.nyra); in a setup file it is unused.\n"
        << "\n"
        << "\"processors\" sets the number of processes of every parallel program. \"hosts\" and \"bindToCore\" are kept\n"
        << "in the setup but not used for the launch (a warning says so): every parallel run starts its processes on\n"
        << "this machine, bound to no core. The counts of \"hosts\" must still add up to \"processors\". Open MPI's\n"
        << "hostfile (OMPI_MCA_orte_default_hostfile) or a scheduler's allocation spreads a study over several machines.\n"
        << "\n"
        << "Usage:\n"
        << "\n"
        << "        > Duvane [options]\n"
        << "\n"
        << "Options:\n"
        << "\n";
    option(out, "-help", {"Display this help."});
    option(out, "-setup <filepath>", {"File that will be used to setup the case."});
    // Neighbouring literals join into one printed line and only a comma starts the next: these
    // five literals give three lines.
    option(out, "-dir <name>",
           {"Optional name of the case directory. If none specified, \"nyracaseX\" with lowest unused integer X "
            "will be used.",
            "A name that is or passes through a symbolic link is resolved once, at the start: every step works in "
            "the folder it led to then.",
            "Only its last level is made: the folders above it must exist."});
    option(out, "-write",
           {"Write out the OpenFOAM dictionaries, potentially overwriting content of a manually specified folder."});
    option(out, "-mesh",
           {"Run the first stage of a calculation: the creation of mesh. The case must be already written."});
    option(out, "-calc",
           {"Run the second stage of a calculation: the solution of fields. The case must be written and a valid "
            "mesh must be present."});
    option(out, "-exec", {"Combines the options \"-mesh\" and \"-calc\"."});
    // Both report options set the same variable in main, as does "-allrun", so the last one given
    // decides.
    option(out, "-lightReport", {"Compose basic report from the calculation (fast)."});
    option(out, "-report", {"Compose full report from the calculation (may take some time)."});
    option(out, "-allrun", {"Combines \"-write\", \"-mesh\", \"-calc\" and \"-report\"."});
    // Wherever it stands among the arguments, main cleans after writing and before meshing.
    option(out, "-clean",
           {"Keep only such files in a case that have been written by this program. An auxiliary file "
            "\"case-files.txt\" in root of the case",
            "is used to keep track of files that should not be deleted by this option.",
            "It keeps as well what the folder held before the case was first written into it, the case's newest log",
            "and the files its own output goes to; older logs and the files of earlier writes are removed."});
    option(out, "-foam <dirpath>",
           {"Optional path to an OpenFOAM 'distribution'. A 'distribution' is a directory that contains \"bin\", "
            "\"etc\" and \"lib\" subdirectories",
            "with compiled OpenFOAM tools and libraries. This is generally not needed, as this program can locate "
            "common OpenFOAM releases",
            "using the environment variables."});
    out << "\n"
        << "Examples:\n"
        << "\n";
    // The size is fixed: with fewer than four pairs the rest would be null pointers, which the
    // loop below must not stream.
    const char* const examples[4][2] = {
        {"Write a new OpenFOAM setup to a new directory \"fan-case\":", "> Duvane -setup fan.nyra -dir fan-case -write"},
        {"Write a case and execute it:", "> Duvane -setup fan.nyra -dir fan-case -write -exec"},
        {"Only create mesh for an existing OpenFOAM setup:", "> Duvane -setup fan.nyra -dir fan-case -mesh"},
        {"Only run calculation for an existing OpenFOAM setup and mesh:",
         "> Duvane -setup fan.nyra -dir fan-case -calc"},
    };
    for (const auto& example : examples) out << "    " << example[0] << "\n        " << example[1] << "\n\n";
}

}  // namespace cli
