/*
 * Checks the transport, thermophysical and turbulence dictionaries that the case writer puts into
 * the constant directories. Each test builds a setup from a list of changes, calls one setup
 * function and reads the generated files back from the session by their path, without writing a
 * case to disk. The main file serves the steady case, and each transient point has its counterpart
 * under transient/, named by speedline and point. Depending on the dictionary and the model, that
 * counterpart is a link, an equal copy or a file with different content, and the tests pin down
 * which.
 */
#include <gtest/gtest.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace fieldstest;

namespace {

// Keeps the paths that start with transient/ and end with the given object, in the order in which
// the session lists them. The main file of the steady case drops out by the prefix.
std::vector<std::string> transientPaths(Built& b, const std::string& object)
{
    std::vector<std::string> paths;
    for (const auto& path : b.paths())
        if (path.rfind("transient/", 0) == 0 && path.size() > object.size() &&
            path.compare(path.size() - object.size(), object.size(), object) == 0)
            paths.push_back(path);
    return paths;
}

// The speedlines have different numbers of points, 2 and 3, so that a mix-up of speedline and
// point shows in the directory names: 2_3 has to exist and 1_3 must not. The lists of iterations,
// times and pressures hold one value per point and have to be changed together with the numbers of
// points.
const Changes twoAndThreePoints = {{"transient", "yes"},
                                   {"numberOfSpeedlines", "2"},
                                   {"1_numberOfPoints", "2"},
                                   {"1_iterations", "100 100"},
                                   {"2_numberOfPoints", "3"},
                                   {"2_iterations", "100 100 100"},
                                   {"1_transientTimes", "0.01_s 0.01_s"},
                                   {"2_transientTimes", "0.01_s 0.01_s 0.01_s"},
                                   {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar"},
                                   {"1_inletBoundaryCondition-2_totalPressure", "1_bar 1_bar 1_bar"},
                                   {"1_outletBoundaryCondition-1_fixedPressure", "0 0"},
                                   {"1_outletBoundaryCondition-2_fixedPressure", "0 0 0"}};

}  // namespace

TEST(TransportProperties, SteadyWritesOnlyTheMainFile)
{
    Built b(Changes{{"referenceDensity", "1000_kg/m^3"}, {"dynamicViscosity", "0.001_Pa.s"}});
    ASSERT_EQ(joined(b.take(3)), "");
    // Set on a setup without transient points, where it must have no effect: the main file stays
    // single-phase.
    b.setup->multiphaseCavitation = true;
    ASSERT_TRUE(setupTransportProperties(b.session, *b.setup));
    EXPECT_EQ(b.paths(), std::vector<std::string>{"constant/transportProperties"});
    // The viscosity is written in kinematic form, 0.001 / 1000 = 1e-06 m2/s.
    EXPECT_EQ(entries(b.file("constant/transportProperties")),
              "transportModel Newtonian;\nnu [0 2 -1 0 0 0 0] 1e-06;\n");
}

TEST(TransportProperties, TransientPointsLinkTheMainFile)
{
    Built b(twoAndThreePoints);
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_TRUE(setupTransportProperties(b.session, *b.setup));
    // One path for each point, 2 + 3 = 5, speedline by speedline.
    EXPECT_EQ(transientPaths(b, "/constant/transportProperties"),
              (std::vector<std::string>{"transient/1_1/constant/transportProperties",
                                        "transient/1_2/constant/transportProperties",
                                        "transient/2_1/constant/transportProperties",
                                        "transient/2_2/constant/transportProperties",
                                        "transient/2_3/constant/transportProperties"}));
    // The cast gives null for an ordinary file, so the assertion proves that the point holds a
    // link and no copy, and guards the access to its target.
    auto* link = dynamic_cast<DUVA::FileLink*>(b.file("transient/2_3/constant/transportProperties"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->target, "constant/transportProperties");
}

TEST(TransportProperties, CavitatingPointsGetTheTwoPhaseMixture)
{
    Built b(cavitation + Changes{{"referenceDensity", "1000_kg/m^3"}, {"dynamicViscosity", "0.001_Pa.s"}});
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_TRUE(setupTransportProperties(b.session, *b.setup));
    // Here the point needs a file of its own, since the main file describes one phase only. The
    // liquid takes its values from the setup, nu = 0.001 / 1000 and rho = 1000. The comparison is
    // literal, so the doubled names in the coefficients and the two spaces after the dimensions of
    // sigma belong to the expected text.
    EXPECT_EQ(entries(b.file("transient/1_1/constant/transportProperties")),
              "phases ( water vapour );\nphaseChangeTwoPhaseMixture SchnerrSauer;\npSat [1 -1 -2 0 0 0 0] 2300;\n"
              "sigma [1 0 -2 0 0 0 0]  0.07;\n"
              "water\n{\n    transportModel Newtonian;\n    nu [0 2 -1 0 0 0 0] 1e-06;\n    rho [1 -3 0 0 0 0 0] 1000;\n}\n"
              "vapour\n{\n    transportModel Newtonian;\n    nu [0 2 -1 0 0 0 0] 0.0004273;\n"
              "    rho [1 -3 0 0 0 0 0] 0.02308;\n}\n"
              "SchnerrSauerCoeffs\n{\n    n n [0 -3 0 0 0 0 0] 1.6e+08;\n    dNuc dNuc [0 1 0 0 0 0 0] 2e-06;\n"
              "    Cc Cc [0 0 0 0 0 0 0] 1;\n    Cv Cv [0 0 0 0 0 0 0] 1;\n}\n");
}

TEST(ThermophysicalProperties, IncompressibleWritesNone)
{
    Built b(transient);
    // Having nothing to write counts as success: the function returns true and leaves the session
    // empty, even with a transient point.
    ASSERT_TRUE(setupThermophysicalProperties(b.session, *b.setup));
    EXPECT_TRUE(b.session.files.empty());
}

TEST(ThermophysicalProperties, CompressiblePerfectGasAndItsTransientCopies)
{
    Built b(compressible + transient);
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_TRUE(setupThermophysicalProperties(b.session, *b.setup));
    DUVA::File* main = b.file("constant/thermophysicalProperties");
    const std::string mixture = "mixture\n{\n    specie\n    {\n        nMoles 1;\n        molWeight 28.9;\n    }\n"
                                "    thermodynamics\n    {\n        Hf 0;\n        Cp 1004;\n    }\n"
                                "    transport\n    {\n        As 1.512e-06;\n        Ts 120;\n    }\n}\n";
    EXPECT_EQ(entries(main), "thermoType\n{\n    type hePsiThermo;\n    mixture pureMixture;\n    transport sutherland;\n"
                             "    thermo hConst;\n    equationOfState perfectGas;\n    specie specie;\n"
                             "    energy sensibleEnthalpy;\n}\n" + mixture);
    DUVA::File* copy = b.file("transient/1_1/constant/thermophysicalProperties");
    ASSERT_NE(copy, nullptr);
    // This is where the copy departs from the main file: the transient point uses the internal
    // energy where the steady case uses the enthalpy. The location in the header has to follow the
    // directory of the copy, while the gas data stay the same.
    EXPECT_EQ(value(copy, "thermoType/energy"), "sensibleInternalEnergy");
    EXPECT_EQ(value(copy, "FoamFile/location"), "\"transient/1_1/constant\"");
    EXPECT_EQ(value(copy, "mixture/thermodynamics/Cp"), "1004");
}

TEST(ThermophysicalProperties, BoussinesqHeatTransferAndOtherTransport)
{
    // The setup says constant, but the dictionary has to say const, the name under which OpenFOAM
    // knows this transport model.
    Built b(heatTransfer + transient + Changes{{"transport", "constant"}});
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_TRUE(setupThermophysicalProperties(b.session, *b.setup));
    for (const std::string path : {"constant/thermophysicalProperties", "transient/1_1/constant/thermophysicalProperties"}) {
        DUVA::File* file = b.file(path);
        EXPECT_EQ(value(file, "thermoType/type"), "heRhoThermo") << path;
        EXPECT_EQ(value(file, "thermoType/transport"), "const") << path;
        // The enthalpy without pressure work, steady and transient
        EXPECT_EQ(value(file, "thermoType/energy"), "sensibleEnthalpy") << path;
        EXPECT_EQ(value(file, "dpdt"), "no") << path;
        // The density law is described by a reference density, a reference temperature and an
        // expansion coefficient: at 303.15 K, 10 K above T0, it gives 998 * (1 - 0.0003 * 10) =
        // 995.006.
        EXPECT_EQ(entries(find(file, "mixture/equationOfState")), "rho0 998;\nT0 293.15;\nbeta 0.0003;\n") << path;
        EXPECT_EQ(entries(find(file, "mixture/transport")), "mu 0.001;\nPr 7;\n") << path;
    }
    // A transport model that the writer has no entries for: the thermoType then names no
    // transport, and the transport block of the mixture is present but empty.
    b.setup->transport = "powerLaw";
    setupThermophysicalProperties(b.session, *b.setup);
    // Fetched again, because the second call generated the dictionary anew under the same path.
    DUVA::File* file = b.file("constant/thermophysicalProperties");
    EXPECT_EQ(find(file, "thermoType/transport"), nullptr);
    ASSERT_NE(find(file, "mixture/transport"), nullptr);
    EXPECT_EQ(entries(find(file, "mixture/transport")), "");
}

TEST(TurbulenceProperties, CoefficientsOfEachModel)
{
    // Model names of the setup with the complete text expected for each. Laminar has no RAS block.
    // SpalartAllmarasDDES expects the same text as SpalartAllmaras, because the steady case cannot
    // run the detached-eddy model. The value 0.555556 of gamma1 is 5/9 at six significant digits.
    const std::vector<std::pair<std::string, std::string>> models = {
        {"laminar", "simulationType laminar;\n"},
        {"SpalartAllmaras", "simulationType RAS;\nRAS\n{\n    RASModel SpalartAllmaras;\n    turbulence on;\n"
                            "    printCoeffs on;\n}\n"},
        {"SpalartAllmarasDDES", "simulationType RAS;\nRAS\n{\n    RASModel SpalartAllmaras;\n    turbulence on;\n"
                                "    printCoeffs on;\n}\n"},
        {"realizableKE", "simulationType RAS;\nRAS\n{\n    RASModel realizableKE;\n    turbulence on;\n    printCoeffs on;\n"
                         "    realizableKECoeffs\n    {\n        A0 4;\n        C2 1.9;\n        sigmak 1;\n"
                         "        sigmaEps 1.2;\n    }\n}\n"},
        {"kEpsilon", "simulationType RAS;\nRAS\n{\n    RASModel kEpsilon;\n    turbulence on;\n    printCoeffs on;\n"
                     "    kEpsilonCoeffs\n    {\n        Cmu 0.09;\n        C1 1.44;\n        C2 1.92;\n        C3 -0.33;\n"
                     "        sigmak 1;\n        sigmaEps 1.3;\n    }\n}\n"},
        {"RNGkEpsilon", "simulationType RAS;\nRAS\n{\n    RASModel RNGkEpsilon;\n    turbulence on;\n    printCoeffs on;\n"
                        "    RNGkEpsilonCoeffs\n    {\n        Cmu 0.0845;\n        C1 1.42;\n        C2 1.68;\n"
                        "        C3 0;\n        sigmak 0.71942;\n        sigmaEps 0.71942;\n        eta0 4.38;\n"
                        "        beta 0.012;\n    }\n}\n"},
        {"kOmegaSST", "simulationType RAS;\nRAS\n{\n    RASModel kOmegaSST;\n    turbulence on;\n    printCoeffs on;\n"
                      "    kOmegaSSTCoeffs\n    {\n        alphaK1 0.85;\n        alphaK2 1;\n        alphaOmega1 0.5;\n"
                      "        alphaOmega2 0.856;\n        beta1 0.075;\n        beta2 0.0828;\n        betaStar 0.09;\n"
                      "        gamma1 0.555556;\n        gamma2 0.44;\n        a1 0.31;\n        b1 1;\n        c1 10;\n"
                      "        F3 true;\n    }\n}\n"}};
    for (const auto& model : models) {
        // The F3 switch is passed to every model, but only the kOmegaSST text may contain it. A
        // new setup for each model keeps the file count below at one.
        Built b(Changes{{"turbulence", model.first}, {"kOmegaSST-F3", "yes"}});
        ASSERT_EQ(joined(b.take(3)), "") << model.first;
        ASSERT_TRUE(setupTurbulenceProperties(b.session, *b.setup));
        EXPECT_EQ(entries(b.file("constant/turbulenceProperties")), model.second) << model.first;
        EXPECT_EQ(b.session.files.size(), 1u);
    }
}

TEST(TurbulenceProperties, TransientCopiesAndTheDetachedEddyLES)
{
    Built sst(transient);
    ASSERT_TRUE(setupTurbulenceProperties(sst.session, *sst.setup));
    EXPECT_EQ(entries(sst.file("transient/1_1/constant/turbulenceProperties")),
              entries(sst.file("constant/turbulenceProperties")));
    Built des(transient + Changes{{"turbulence", "SpalartAllmarasDDES"}, {"LESDelta-cubeRootVol-delta", "0.8"}});
    ASSERT_EQ(joined(des.take(3)), "");
    ASSERT_TRUE(setupTurbulenceProperties(des.session, *des.setup));
    // Only the transient point switches to LES; its delta coefficient is the 0.8 from the changes.
    EXPECT_EQ(entries(des.file("transient/1_1/constant/turbulenceProperties")),
              "simulationType LES;\nLES\n{\n    LESModel SpalartAllmarasDDES;\n    delta cubeRootVol;\n"
              "    turbulence on;\n    printCoeffs on;\n    cubeRootVolCoeffs\n    {\n        deltaCoeff 0.8;\n    }\n}\n");
}

TEST(TurbulenceProperties, AModelOutsideTheListIsNotWritten)
{
    Built b(Changes{});
    // The name is placed in the finished setup and begins with a valid model, so comparing only
    // the beginning would accept it. It would go into the dictionary as text, where the part after
    // the semicolon would be read as a new entry.
    b.setup->turbulenceModel = "kOmegaSST;#codeStream";
    EXPECT_FALSE(setupTurbulenceProperties(b.session, *b.setup));
    EXPECT_TRUE(b.session.files.empty());
    // The refusal is reported once, besides the false return value and the absence of files.
    EXPECT_EQ(b.take(3).size(), 1u);
}
