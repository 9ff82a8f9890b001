// The keyword table written back from the model: the order of the steps, the general, fluid,
// frame and speedline keywords, run control, numerics and report keywords.
#include <sstream>

#include "runtime/MessageStream.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/NYRAFileWriters.hpp"

namespace DUVA {

namespace {

using setupwriting::word;

// Renders a quantity through its own stream operator into one string, so that it enters the
// keyword as a single value.
template <class Q>
std::string quantityText(const Q& quantity)
{
    std::ostringstream text;
    text << quantity;
    return text.str();
}

// Setup text carries a value between double quotes up to the next quote and ends a line at "#"
// or a line break; a value holding one of these cannot come back as it was.
const char* unwritable(const std::string& value)
{
    // The first match decides the reason: a value holding both a double quote and "#" is reported
    // for the quote. A null result means the value can be written.
    if (value.find('"') != std::string::npos) return "a double quote";
    if (value.find('#') != std::string::npos) return "\"#\"";
    if (value.find_first_of("\r\n") != std::string::npos) return "a line break";
    return nullptr;
}

}  // namespace

// Rebuilds the whole keyword table from the model, then removes what setup text cannot hold. Paths
// are made relative to directory. The returned log has one 'E' entry for each removed keyword and
// is empty when all were kept. The call also changes the model, since writePhysicalModel and
// writeEquationOfState set flags.
Inputfile::Log NYRAFile::writeToTokens(const std::string& directory)
{
    const std::string& base = directory;
    NYRAFile& self = *this;
    // Starting from an empty table means that a keyword left out by a condition below is truly
    // absent, not left over from an earlier state.
    keywords.clear();

    self("type") << machineType;
    self("scaleFactor") << scaleFactor;
    self("numberOfRegions") << static_cast<unsigned long>(components.size());

    // Must come before the first test of solveEnergy, because it derives that flag from
    // physicalModel; the equation of state then refines perfectGas.
    writePhysicalModel();
    if (solveEnergy) writeEquationOfState();

    if (boundingBox) {
        self("boundingBox") << "yes";
        self("boundingBox-point1") << boundingBoxPoint1;
        self("boundingBox-point2") << boundingBoxPoint2;
        static const char* const directions[] = {"plusX", "minusX", "plusY", "minusY", "plusZ", "minusZ"};
        // Directions count from 0, so 3 gives "minusY"; a number outside 0 to 5 leaves the keyword
        // out rather than reading past the array.
        if (flowDirection >= 0 && flowDirection < 6) self("flowDirection") << directions[flowDirection];
    }

    // The component index passed here starts at 0, unlike the keyword numbers given to self(n,
    // ...), which start at 1.
    for (int c = 0; c < static_cast<int>(components.size()); ++c) setupwriting::writeComponent(self, c, base);

    self("fluidName") << fluidName;
    self("dynamicViscosity") << quantityText(dynamicViscosity);
    self("referenceDensity") << referenceDensity;
    if (solveEnergy) {
        // Model 3 also solves energy and so enters this block, but only model 2 gets the transonic
        // switch.
        if (physicalModel == 2) self("transonic") << (transonic ? "1" : "0");
        self("molarWeight") << molarWeight;
        self("Cp") << quantityText(Cp);
        self("transport") << transport;
        self("heatCapacityRatio") << heatCapacityRatio;
        // Each transport model brings its own constants; a name other than these two is written
        // without any.
        if (transport == "sutherland") {
            self("As") << As;
            self("Ts") << Ts;
        } else if (transport == "constant") {
            self("Pr") << Pr;
        }
    }
    self("referencePressure") << referencePressure;
    self("referencePressurePoint") << referencePressurePoint;
    self("referenceTemperature") << referenceTemperature;
    self("gravitationalAcceleration") << gravitationalAcceleration;
    self("numberOfSpeedlines") << numberOfSpeedlines;
    self("numberOfReferenceFrames") << numberOfReferenceFrames;
    // Bounded by both the stated count and the vector: a count of 3 with two stored frames writes
    // two blocks, and a count of 1 with two frames writes one.
    for (int k = 1; k <= numberOfReferenceFrames && k <= static_cast<int>(referenceFrames.size()); ++k) {
        const ReferenceFrame& frame = referenceFrames[k - 1];
        self(k, "referenceFrame-name") << frame.name;
        self(k, "referenceFrame-axis") << frame.axis;
        self(k, "referenceFrame-origin") << frame.origin;
        self(k, "referenceFrame-rotating") << (frame.rotating ? "1" : "0");
        if (frame.rotating) {
            // All speeds of a rotating frame go into one keyword as successive values; a frame at
            // rest has no such keyword.
            Entry speeds = self(k, "referenceFrame-angularVelocity");
            for (const DimensionedAngularVelocity& speed : frame.angularVelocity) speeds << quantityText(speed);
        }
    }

    writeComfort();
    writeAge();
    writePassiveScalars();

    // The point count is taken from the list itself, so the two keywords agree. A first list of
    // 500 and 300 gives numberOfPoints 2 and iterations 500 300, both under number 1.
    for (int s = 1; s <= static_cast<int>(iterations.size()); ++s) {
        self(s, "numberOfPoints") << static_cast<unsigned long>(iterations[s - 1].size());
        Entry counts = self(s, "iterations");
        for (int count : iterations[s - 1]) counts << count;
    }

    setupwriting::writeInletBoundaryConditions(self, base);
    setupwriting::writeOutletBoundaryConditions(self, base);

    // Wall conditions are written only when energy is solved; interface conditions are written
    // either way.
    if (solveEnergy) writeAllWallBoundaryConditions(base);
    writeInterfaceConditions(base);

    const bool transient = transientMode != 0;
    writeTransientSettings();
    // Step control and times are left out of a steady setup, even if the model still holds values
    // for them.
    if (transient) {
        writeTimeStep();
        for (int s = 1; s <= static_cast<int>(transientTimes.size()); ++s) {
            Entry times = self(s, "transientTimes");
            for (const DimensionedTime& time : transientTimes[s - 1]) times << time;
        }
    }

    writeTurbulenceSetup();
    // "bindToCore yes", the default, asks for a binding no launch makes: only "no" is written.
    if (!bindToCore) self("bindToCore") << word(bindToCore);
    // Both conditions must hold, and the fluid is matched by its exact name. For any other machine
    // or fluid not even the cavitationRisk flag is written.
    if ((machineType == "propeller" || machineType == "pump" || machineType == "hydroTurbine"
         || machineType == "stator")
        && fluidName == "water")
        writeCavitation();

    self("convergenceCheck") << word(convergenceCheck);
    if (convergenceCheck) self("convergenceCheck-tolerance") << convergenceCheckTolerance;
    self("processors") << processors;
    // The host list is part of the run set-up: a setup written back keeps it.
    if (!hosts.empty()) self("hosts") << hosts;
    // The order is reduced to two spellings: "second" and "2" both give "2", and anything else, an
    // empty text included, gives "1". The || is evaluated before the ?:.
    self("numericalOrder") << (numericalOrder == "second" || numericalOrder == "2" ? "2" : "1");
    self("averagingWindow") << averagingWindow;
    if (transient) {
        self("transientWindow") << transientWindow;
        self("snapshotInterval") << snapshotInterval;
        self("snapshotFields") << snapshotFields;
    }
    // Modes other than 1 and 2 write no wall keyword. Only the exact name "laminar" skips the
    // block, so an empty model name still enters it.
    if (turbulenceModel != "laminar") {
        if (wallTreatmentMode == 1) {
            self("lowReWalls") << "yes";
        } else if (wallTreatmentMode == 2) {
            self("roughWalls") << "yes";
            self("roughWalls-Ks") << roughWallsKs;
            self("roughWalls-Cs") << roughWallsCs;
        }
    }

    writeInitialConditions();

    self("nonOrthoCorrectors") << nonOrthoCorrectors;
    if (transient) {
        self("PIMPLE-nCorrectors") << pimpleNCorrectors;
        self("PIMPLE-nOuterCorrectors") << pimpleNOuterCorrectors;
        self("PIMPLE-pTolerance") << pimplePTolerance;
        self("PIMPLE-UTolerance") << pimpleUTolerance;
    }
    self("SIMPLE-consistent") << word(simpleConsistent);
    self("solverTransient") << solverTransient;
    self("solverSteadyState") << solverSteadyState;
    writeRelaxationFactors();
    writeSolverTolerances();
    writeSolverMinMax();

    // The machine's defaults are written as an empty list, which reads back as those defaults;
    // written out, they would be checked as a list of the user's and lose sections.
    if (reportSections == getReportSectionsDefaults())
        self("reportSections");
    else
        self("reportSections") << reportSections;
    self("writeCGNS") << word(writeCGNS);
    self("writeSurfaceQuantities") << word(writeSurfaceQuantities);
    self("reportQuantity") << reportQuantity;
    self("reportUnit-pressure") << reportUnitPressure;
    self("reportUnit-temperature") << reportUnitTemperature;
    self("reportUnit-massFlowRate") << reportUnitMassFlowRate;
    self("reportUnit-volumetricFlowRate") << reportUnitVolumetricFlowRate;
    self("reportUnit-velocity") << reportUnitVelocity;
    {
        Entry path = self("streamPath");
        for (int component : streamPath) path << component;
    }

    writeEfficiencyProbes();
    writeForcesProbes();
    writeBladeToBladeViews();
    writeCircMeans();
    writeAdditionalDataFiles(base);
    writeSurfaceSamples();
    writeProbes();
    writePythonScripts(base);

    // A value that setup text cannot carry is refused rather than written corrupted.
    Log log;
    // Runs after all writers so that it sees each keyword once, complete. The loop header has no
    // increment, because a kept entry steps on by itself and a removed one continues from the
    // iterator that erase returns.
    for (auto it = keywords.begin(); it != keywords.end();) {
        const std::string& key = it->first;
        std::string text;
        // An empty keyword is refused here too and gets the same message. A name such as "my key"
        // fails on the blank.
        if (key.empty() || key.find_first_of(" \t\v\f\"'#\r\n") != std::string::npos) {
            text = "The keyword \"" + key + "\" holds a blank, a quote or \"#\", which a setup file cannot hold; "
                   "it is not written.";
        } else {
            // One bad value removes the whole keyword, its good values included, and only the
            // first bad one is named in the message.
            for (const std::string& value : it->second)
                if (const char* reason = unwritable(value)) {
                    text = "The value \"" + value + "\" of the keyword \"" + key + "\" holds " + reason
                           + ", which a setup file cannot hold; the keyword is not written.";
                    break;
                }
        }
        // An empty text is the sign that no problem was found.
        if (text.empty()) {
            ++it;
            continue;
        }
        // The problem is both returned to the caller and shown in the session. The text is a copy,
        // so erasing the entry, which ends the life of key, does not affect it.
        log.emplace_back('E', text);
        Error(caseSession) << text;
        it = keywords.erase(it);
    }

    // Called once the table is final; earlier, the refused keywords would still be in it.
    rebuildRegularExpressions();
    return log;
}

}  // namespace DUVA
