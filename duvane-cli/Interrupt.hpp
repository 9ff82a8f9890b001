#pragma once
// Ctrl+C and termination signals, served by one dedicated thread (never in a signal handler).
// Outside the calculation a signal ends every child process group and then the program by the
// signal's default action; during the calculation Ctrl+C runs the command handler instead.
#include <cstddef>
#include <functional>
#include <string>

namespace cli {

// Blocks the served signals in the calling thread, so every thread started later inherits the
// mask, and starts the serving thread. Call first in main, before any other thread exists.
void start_signal_service();

// From now on Ctrl+C runs handler on the serving thread; presses during a run are ignored. With
// stop, SIGTERM and SIGHUP run stop instead of ending the program at once, again every half second
// until end_interruptible is called (a minute at most), and then end the program by the signal: a
// stopped calculation says which points it left before the program ends.
void begin_interruptible(std::function<void()> handler, std::function<void()> stop = nullptr);
// Ctrl+C ends the program again; waits for a handler run still in progress, whose wait for a
// command line (read_command_line) it ends.
void end_interruptible();

// A line said on standard output when a signal ends the program from now on (null: none), so that
// a step cut short says so. The text must live until it is replaced.
void set_end_notice(const char* text);

// Whether standard input is a terminal, at which a person can type commands.
bool input_is_terminal();

enum class LineRead { Line, EndOfInput, Ended };
// One line of standard input (its line end included) of at most limit characters, for the
// handler: Ended when the interruptible call returned meanwhile, EndOfInput when nothing more
// can be read.
LineRead read_command_line(std::string& line, std::size_t limit);

// Makes the caller the one that ends the program: a signal served later waits forever, and a
// caller that comes after a served signal waits here until the signal has ended the program.
void claim_exit();

}  // namespace cli
