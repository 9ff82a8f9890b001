#pragma once
// The report routine of case class "nyra" and its stationary and transient passes.
#include <string>

class DuvaneJob;
class NYRAInputfile;

// Items of the report's progress total: per speedline the chart rows plus two per blade-to-blade
// view and point, times the efficiency probes (at least one), doubled with transient runs.
int reportTotal(const NYRAInputfile& setup);

int rprt_nyra_stationary(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                         unsigned reportKind);
int rprt_nyra_transient(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                        unsigned reportKind);
