/* The exported interface of libDuvane: C linkage, plain arguments, integer results.
 * A session is an opaque DuvaneCase pointer; texts are NUL-terminated UTF-8. */
#ifndef DUVANE_H
#define DUVANE_H

#include <stddef.h>

#define DUVANE_API __attribute__((visibility("default")))

#ifdef __cplusplus
class DuvaneCase;
extern "C" {
#else
typedef struct DuvaneCase DuvaneCase;
#endif

/* Library lifecycle and sessions */
DUVANE_API int duva_version(void);
DUVANE_API int duva_init(void);
DUVANE_API int duva_close(void);
DUVANE_API DuvaneCase* duva_new_session(void);
DUVANE_API int duva_close_session(DuvaneCase* session);

/* Setup, execution and completion. flags: 0x04 mesh, 0x08 calculate, 0x10 report, 0x20 caller's thread;
 * of a setup also 0x40: a setup that describes no case (a nyra setup without "type") is refused;
 * of an execution 0x10 | 0x40: a merge of the report pages that extra lists (";"-separated). */
DUVANE_API int duva_setup_from_string(DuvaneCase* session, const char* text, const char* dir, int* job, int flags);
DUVANE_API int duva_setup_from_file(DuvaneCase* session, const char* path, int* job, int flags);
DUVANE_API int duva_exec_case(DuvaneCase* session, int* job, const char* dir, const char* foamRoot, int flags,
                              void* extra);
DUVANE_API int duva_check_completition(DuvaneCase* session, int job);
DUVANE_API int duva_wait_for_completition(DuvaneCase* session, int job);
DUVANE_API int duva_progress(DuvaneCase* session, int job, void* out);
DUVANE_API int duva_command(DuvaneCase* session, int job, const char* dir, const char* word);
DUVANE_API int duva_command_file(DuvaneCase* session, int job, const char* dir, const char* name);

/* Case files, messages and monitored values. kind: 0 plain entry, '/' block, ':' list */
DUVANE_API int duva_set_file_entry(DuvaneCase* session, const char* file, const char* entry, const char* value,
                                   int kind);
DUVANE_API int duva_rename_file_entry(DuvaneCase* session, const char* file, const char* entry,
                                      const char* newName, int kind);
DUVANE_API int duva_delete_file_entry(DuvaneCase* session, const char* file, const char* entry);
DUVANE_API int duva_write_file(DuvaneCase* session, const char* file, const char* dir);
/* One entry of the case file below dir set in the file itself; the rest of the file stays as it is. */
DUVANE_API int duva_edit_case_file(DuvaneCase* session, const char* dir, const char* file, const char* entry,
                                   const char* value);
/* *dirName null: a new "nyracase<i>" below baseDir, returned in malloc'ed storage the caller frees. */
DUVANE_API int duva_write_case(DuvaneCase* session, const char* baseDir, char** dirName);
DUVANE_API int duva_clean(DuvaneCase* session, const char* dir);
/* A file or directory that cleaning must keep (the setup file a program was given, read or not). */
DUVANE_API int duva_keep_path(DuvaneCase* session, const char* path);
/* The oldest message's level (1-5) and text; 0 when none is queued, -1 when buf is too small. */
DUVANE_API int duva_get_next_message(DuvaneCase* session, size_t size, char* buf);
DUVANE_API int duva_get_monitored_quantities(DuvaneCase* session, int job, size_t* count, char* names,
                                             size_t namesSize, float* values, size_t maxValues);
DUVANE_API int duva_get_residuals(DuvaneCase* session, int job, size_t* count, char* names, size_t namesSize,
                                  float* values, size_t maxValues);

#ifdef __cplusplus
}
#endif

#endif
