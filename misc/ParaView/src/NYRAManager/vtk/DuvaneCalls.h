// The case processor's exported calls that the case manager makes, behind one table so that a
// scripted library can stand in for libDuvane, with the poll intervals of the manager's threads.
#ifndef DuvaneCalls_h
#define DuvaneCalls_h

#include "runtime/Duvane.h"

#include <cstddef>

struct DuvaneCalls
{
  int (*version)();
  int (*init)();
  DuvaneCase* (*new_session)();
  int (*close_session)(DuvaneCase*);
  int (*setup_from_string)(DuvaneCase*, const char* text, const char* dir, int* job, int flags);
  int (*exec_case)(DuvaneCase*, int* job, const char* dir, const char* foamRoot, int flags, void* extra);
  int (*check_completition)(DuvaneCase*, int job);
  int (*wait_for_completition)(DuvaneCase*, int job);
  int (*progress)(DuvaneCase*, int job, void* out);
  int (*command)(DuvaneCase*, int job, const char* dir, const char* word);
  int (*set_file_entry)(DuvaneCase*, const char* file, const char* entry, const char* value, int kind);
  int (*write_file)(DuvaneCase*, const char* file, const char* dir);
  int (*edit_case_file)(DuvaneCase*, const char* dir, const char* file, const char* entry, const char* value);
  int (*write_case)(DuvaneCase*, const char* baseDir, char** dirName);
  int (*clean)(DuvaneCase*, const char* dir);
  int (*get_next_message)(DuvaneCase*, size_t size, char* buf);
  int (*get_monitored_quantities)(DuvaneCase*, int job, size_t* count, char* names, size_t namesSize,
    float* values, size_t maxValues);
  int (*get_residuals)(DuvaneCase*, int job, size_t* count, char* names, size_t namesSize, float* values,
    size_t maxValues);

  // Poll intervals of the set-up and report jobs, of meshing and calculation, and the length of
  // a minute of the report interval, in milliseconds.
  int shortPollMs = 100;
  int longPollMs = 1000;
  int minuteMs = 60000;
  // ParaView's interpreter is started before the library, which then runs its scripts in it.
  bool startPython = true;
};

// libDuvane itself.
const DuvaneCalls& duvaneLibrary();

#endif
