#pragma once
// The routines of the case class "nyra": setup (case writer), execution (meshing, calculation,
// report) and commands that steer a running job.
#include <string>

class DuvaneCase;

// Registered for "nyra".
int setup_nyra(DuvaneCase& session, int job, std::string dir);
int exec_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              int flags, void* extra);
int command_nyra(DuvaneCase& session, int job, std::string dir, std::string word);

// The steps that exec_nyra dispatches to.
int mesh_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              void* extra);
int calc_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              void* extra);
int rprt_nyra(DuvaneCase& session, int job, std::string dir, void* extra);
int merge_reports(DuvaneCase& session, int job, std::string dir, void* list);
// Whether merge_reports would refuse the list before writing anything (its errors then say why).
bool merge_refused(const void* list);

// What "next" needs of the case setup: whether the session's setup is the case setup of class
// nyra, and the end iteration of a stationary operating point (both indices from 0).
bool nyra_has_case_setup(DuvaneCase& session);
int nyra_point_end_iteration(DuvaneCase& session, int speedline, int point);

// Progress-record offsets that the commands read.
enum NyraProgress {
    progressMode = 20,
    progressIteration = 24,
    progressSpeedline = 36,
    progressPoint = 56,
    progressTransientSpeedline = 84,
    progressTransientPoint = 100
};
