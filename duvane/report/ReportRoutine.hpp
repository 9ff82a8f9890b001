#pragma once
// The report routine of case class "nyra" and its stationary and transient passes.
#include <string>

class DuvaneJob;
class NYRAInputfile;
class ReportStaging;

// Items of the report's progress total: per speedline with points the chart rows plus one per
// view (blade-to-blade and circumferential mean) and point, times the efficiency probes (at least
// one), doubled when the transient pass runs.
int reportTotal(const NYRAInputfile& setup, bool transientPass);

// The passes make their pictures and report folder in staging (see rprt_nyra_body).
int rprt_nyra_stationary(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                         unsigned reportKind, ReportStaging* staging = nullptr);
int rprt_nyra_transient(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                        unsigned reportKind, ReportStaging* staging = nullptr);
