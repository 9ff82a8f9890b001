#pragma once
// The staging folder of a report run: the new pictures, charts and report folders are made in
// ".report-staging" of the case and put in place together once every pass is done, so that an
// interrupted run leaves the earlier report and figures as they were.
#include <set>
#include <string>
#include <vector>

class ReportStaging
{
public:
    // The staging folder's name in the case folder.
    static const char* const name;

    explicit ReportStaging(std::string caseDir);
    // Ends a leftover of a run that was killed (its earlier folders moved back first, when a swap was
    // cut short) and makes the staging folder anew; false after an error naming it.
    bool open(void* session);

    // Where the new picture figures/<picture> is made; from now on the report takes it from there,
    // and it replaces the case's at the commit (it is removed there when it was not made).
    std::string figure(const std::string& picture);
    // The file the report copies figures/<picture> from: the new one when this run renews it, else
    // the case's own.
    std::string figureSource(const std::string& picture) const;

    // The report folder of that name in the staging folder, made as a copy of the case's (so that
    // files the run does not write stay), empty after an error naming it.
    std::string folder(void* session, const std::string& folderName);

    // Removes the staging folder and all it holds: the run was stopped.
    void discard();

    // Puts every renewed picture and every report folder in place and removes the staging folder.
    // Refused (false, nothing moved) when the process is ending.
    bool commit(void* session);

private:
    std::string caseDir_;
    std::string dir_;
    std::set<std::string> renewed_;
    std::vector<std::string> folders_;
};
