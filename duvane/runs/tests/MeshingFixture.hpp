/*
 * Prepares a meshing run in a scratch directory and exposes its return code, messages, log names
 * and program calls to a test. The MeshingCase constructor reads the setup, creates folders to
 * match its components and points, registers an empty merged mesh in the session and, unless told
 * otherwise, puts the fake programs in front of the real ones. Control files go into bin before
 * run(), which blocks; trace(), logs() and texts() are read afterwards.
 */
#pragma once
// A meshing case for the meshing-run tests: the fan fixture setup (with keywords changed) read into
// the session's case setup, a case directory with the component, final and transient folders,
// and the fake OpenFOAM programs of fixtures/runsmesh first on the children's PATH.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SetupText.hpp"
#include "SessionMessages.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "input/Inputfile.hpp"
#include "runs/MeshingRun.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/FoamLookup.hpp"
#include "setup/NYRAInputfile.hpp"

namespace meshingtest {

using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/runs/tests/fixtures/runsmesh/"; }

// The fan setup with changes applied (an empty value removes a keyword).
inline std::string setupText(const Changes& changes)
{
    std::ifstream in(fixtureDir() + "fan.nyra");
    return testsupport::changedSetupText(in, changes);
}

const char* const fakePrograms[] = {"surfaceHookUp", "blockMesh", "surfaceFeatureExtract", "decomposePar",
                                    "snappyHexMesh", "reconstructParMesh", "meshStage", "gridUnion",
                                    "changeDictionary"};

struct MeshingCase
{
    // With fakes off, neither the bin directory nor its links are created and PATH stays as
    // foam_environment() gave it, so the run finds installed programs. control() and trace() work
    // on bin and belong to the faked case.
    explicit MeshingCase(const Changes& changes = {}, bool fakes = true) : scratch("duvane-meshing")
    {
        dir = scratch.path() + "/case/";
        bin = scratch.path() + "/bin";
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText(changes));
        auto* nyra = new NYRAInputfile(reader, fixtureDir());
        // Ownership goes to session.files; the two pointers set next only refer to the object and
        // must not delete it.
        session.files["setup-nyra.nyra"].reset(nyra);
        session.setup = nyra;
        setup = nyra;
        job = session.createJob(jobIndex);
        // Clears messages from the preparation, so that the first drain() or texts() of a test
        // starts with the run.
        drain();

        std::filesystem::create_directories(dir + "constant");
        std::filesystem::create_directories(dir + "meshFactory/final/constant");
        // Folder numbers start at 1, as do the transient ones below: two components give
        // component1 and component2, and the second point of the first speedline gives
        // transient/1_2.
        for (size_t c = 1; c <= setup->components.size(); ++c)
            std::filesystem::create_directories(dir + "meshFactory/component" + std::to_string(c) +
                                                "/constant/triSurface");
        for (size_t s = 0; s < setup->iterations.size(); ++s)
            for (size_t p = 0; p < setup->iterations[s].size(); ++p)
                std::filesystem::create_directories(dir + "transient/" + std::to_string(s + 1) + "_" +
                                                    std::to_string(p + 1) + "/constant");
        // The empty merged mesh the case writer registers.
        for (const char* name : {"boundary", "points", "faces", "owner", "neighbour"})
            addFile(std::string("meshFactory/final/constant/polyMesh/") + name, "0()\n");

        env = foam_environment("/usr/share/openfoam", "/usr/bin", "/usr/lib");
        if (fakes) {
            std::filesystem::create_directories(bin);
            for (const char* name : fakePrograms)
                std::filesystem::create_symlink(fixtureDir() + "fakefoam.sh", bin + "/" + name);
            env["PATH"] = bin + ":" + env["PATH"];
        }
    }
    MeshingCase(const MeshingCase&) = delete;
    MeshingCase& operator=(const MeshingCase&) = delete;

    void addFile(const std::string& path, const std::string& text)
    {
        // The text is stored whole as the file's value, not split into dictionary items. An
        // existing entry under the same path is deleted by the reset.
        auto* file = new DUVA::RawFile(path);
        file->value = text;
        session.files[path].reset(file);
    }

    int run(const std::vector<int>& selection = {}, bool all = true)
    {
        // A null pointer asks for everything, so a selection has no effect unless all is false.
        // Only the address is passed, not the length: the vector must hold as many entries as the
        // run reads, and an empty one may yield null as well.
        return mesh_nyra_run(session, jobIndex, dir, env, all ? nullptr : selection.data());
    }

    // Marks a control file of the fake programs (see fakefoam.sh).
    void control(const std::string& name, const std::string& text = "") const
    {
        testsupport::write_file(bin + "/" + name, text);
    }

    // The fake programs' calls: "<program> <working dir relative to the case> <args>".
    std::vector<std::string> trace() const
    {
        std::vector<std::string> calls;
        std::istringstream lines(testsupport::read_file(bin + "/trace.log"));
        std::string line;
        const std::string root = dir.substr(0, dir.size() - 1);
        while (std::getline(lines, line)) {
            // Searching again from the start replaces each occurrence in the line, such as a
            // working directory and a path argument. It ends because "<case>" does not contain the
            // root path.
            for (size_t at; (at = line.find(root)) != std::string::npos;) line.replace(at, root.size(), "<case>");
            calls.push_back(line);
        }
        return calls;
    }

    // Messages of the run so far (level, text), emptying the queue.
    std::vector<std::pair<int, std::string>> drain() { return testsupport::drain(session); }
    std::vector<std::string> texts(int level)
    {
        std::vector<std::string> out;
        for (const auto& message : drain())
            if (message.first == level || level == 0) out.push_back(message.second);
        return out;
    }

    // The logRun file names, sorted.
    std::vector<std::string> logs() const
    {
        std::vector<std::string> names;
        // Before a run has created logRun the list is simply empty; iterating a missing directory
        // would throw. The sort is needed because directory order is unspecified.
        if (std::filesystem::is_directory(dir + "logRun"))
            for (const auto& entry : std::filesystem::directory_iterator(dir + "logRun"))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared first so that it is constructed before, and destroyed after, the session whose
    // files belong to this directory.
    testsupport::ScratchDir scratch;
    std::string dir;
    std::string bin;
    DuvaneCase session;
    NYRAInputfile* setup = nullptr;
    int jobIndex = -1;
    DuvaneJob* job = nullptr;
    std::map<std::string, std::string> env;
};

inline bool contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace meshingtest
