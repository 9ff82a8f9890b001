#pragma once
// The merged result tables of a report: the per-run tables of the function objects joined into one
// table per speedline below postProcessing/merged-stationary and merged-transient, and one y+
// table per operating point beside them.
#include <string>

class NYRAInputfile;

// mergedDir ends with the separator; the merged table is mergedDir + subdirectory/<n>/series + extension.
void merge_stationary_postprocessing_files(NYRAInputfile& setup, std::string caseDir, std::string subdirectory,
                                           std::string series, std::string extension, std::string mergedDir);
void merge_transient_postprocessing_files(NYRAInputfile& setup, std::string caseDir, std::string subdirectory,
                                          std::string series, std::string extension, std::string mergedDir);

// mergedDir + "yPlus_<n>_<m>.dat" of every stationary point: the rows of the point's end
// iteration from every yPlus*.dat below postProcessing/yPlus/ (the solver writes one file per
// time it post-processes, under names that do not tell the time).
void copy_stationary_yplus(NYRAInputfile& setup, const std::string& caseDir, const std::string& mergedDir);
// mergedDir + "yPlus_<n>_<m>.dat" copied from transient/<n>_<m>/postProcessing/yPlus/<duration>/yPlus.dat.
void copy_transient_yplus(NYRAInputfile& setup, const std::string& caseDir, const std::string& mergedDir);
