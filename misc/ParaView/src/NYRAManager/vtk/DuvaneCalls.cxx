/*
 * Builds one shared, read-only table of the library's functions on first use.
 */
#include "DuvaneCalls.h"

const DuvaneCalls& duvaneLibrary()
{
  // Entries bind by position, so follow the struct's order; omitted trailing members keep their
  // defaults.
  static const DuvaneCalls calls{ duva_version, duva_init, duva_new_session, duva_close_session,
    duva_setup_from_string, duva_exec_case, duva_check_completition, duva_wait_for_completition,
    duva_progress, duva_command, duva_set_file_entry, duva_write_file, duva_edit_case_file, duva_write_case, duva_clean,
    duva_get_next_message, duva_get_monitored_quantities, duva_get_residuals };
  return calls;
}
