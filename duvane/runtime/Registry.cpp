/*
 * Keeps a separate name-to-routine map for each of the three routine types, which the template
 * argument selects, so one class name can stand in all three. Registration writes into the map of
 * its type, and the getters return that same map by const reference, so a reference taken early
 * also shows later registrations.
 */
#include "runtime/Registry.hpp"

namespace {
template <class Routine>
std::shared_ptr<std::map<std::string, Routine>>& registry()
{
    // A function-local static is created on first use, whatever the order of static initialisers.
    static std::shared_ptr<std::map<std::string, Routine>> map = std::make_shared<std::map<std::string, Routine>>();
    return map;
}

// Returning the routine lets a namespace-scope variable be initialised by the call.
template <class Routine>
Routine register_routine(std::string name, Routine routine)
{
    (*registry<Routine>())[name] = routine;
    return routine;
}
}  // namespace

SetupRoutine RegisterSetupRoutine(std::string name, SetupRoutine routine) { return register_routine(name, routine); }
ExecRoutine RegisterExecRoutine(std::string name, ExecRoutine routine) { return register_routine(name, routine); }
CommandRoutine RegisterCommandRoutine(std::string name, CommandRoutine routine)
{
    return register_routine(name, routine);
}

const std::map<std::string, SetupRoutine>& setup_routines() { return *registry<SetupRoutine>(); }
const std::map<std::string, ExecRoutine>& exec_routines() { return *registry<ExecRoutine>(); }
const std::map<std::string, CommandRoutine>& command_routines() { return *registry<CommandRoutine>(); }
