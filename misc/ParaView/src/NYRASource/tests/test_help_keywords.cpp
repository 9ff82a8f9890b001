// The setup keywords that the help texts of the proxy document name: every one, with the record
// its numbers count, is what the setup writer writes for setups that use the setting.
#include "setup/NYRAFile.hpp"

#include <vtkNew.h>
#include <vtkPVXMLElement.h>
#include <vtkPVXMLParser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// One documented property as read from the proxy XML. The value flag decides how strict the test
// is: an entry with the flag set must either name a setup keyword or say that it is not written,
// while one without it may stay silent.
struct Help
{
  std::string where; // proxy.property
  std::string text;
  bool value;        // a setting of its own, not a list of records or what the panel reads back
};

// The help texts of the setup source's properties and of its record proxies.
std::vector<Help> helpTexts()
{
  // A document that cannot be parsed gives an empty list rather than an error here; the size check
  // at the start of the test turns that into a failure.
  vtkNew<vtkPVXMLParser> parser;
  parser->SetFileName(NYRA_XML);
  if (!parser->Parse())
    return {};
  std::vector<Help> out;
  vtkPVXMLElement* root = parser->GetRootElement();
  // Three levels are walked: proxy groups, the proxies of a group, the properties of a proxy.
  // Groups other than "utilities" are passed over.
  for (unsigned g = 0; g < root->GetNumberOfNestedElements(); ++g)
  {
    vtkPVXMLElement* group = root->GetNestedElement(g);
    if (std::string(group->GetAttributeOrEmpty("name")) != "utilities")
      continue;
    for (unsigned p = 0; p < group->GetNumberOfNestedElements(); ++p)
    {
      vtkPVXMLElement* proxy = group->GetNestedElement(p);
      const std::string cls = proxy->GetAttributeOrEmpty("class");
      // The representations of the previews carry no setup keyword.
      if (cls.find("Representation") != std::string::npos)
        continue;
      for (unsigned i = 0; i < proxy->GetNumberOfNestedElements(); ++i)
      {
        vtkPVXMLElement* property = proxy->GetNestedElement(i);
        vtkPVXMLElement* doc = property->FindNestedElementByName("Documentation");
        // A property without help text gives no entry, so the later checks apply to documented
        // properties.
        if (!doc || !doc->GetCharacterData())
          continue;
        // Two kinds of element do not count as settings: a ProxyProperty, which stands for the
        // list of records, and a property marked information_only="1". Their help is still
        // collected, so a keyword named there is checked like the others.
        const bool value = std::string(property->GetName()) != "ProxyProperty" &&
          std::string(property->GetAttributeOrEmpty("information_only")) != "1";
        // The proxy and property names joined by a dot identify the help in the problem messages
        // and tie a keyword back to its help in documentedKeywords.
        out.push_back({ std::string(proxy->GetAttributeOrEmpty("name")) + "." + property->GetAttributeOrEmpty("name"),
          doc->GetCharacterData(), value });
      }
    }
  }
  return out;
}

// A documented keyword: its text and the meaning of each number in it.
struct Documented
{
  std::string where;
  // As written in the help, with its placeholders still in it. A keyword that may take its values
  // from a CSV table has a second entry with -p_csv at its end.
  std::string keyword;
  // The meaning has to be worded exactly as countOf knows it, because it is looked up there as a
  // key.
  std::map<char, std::string> numbers; // placeholder letter -> "the component's number" ...
};

// The pattern of a keyword: each placeholder letter between separators a number, <name> and
// <type> (written as text, &lt;name&gt;, in the help's markup) a word; the letters of the numbers
// in order.
std::regex patternOf(const Documented& d, std::vector<char>& letters)
{
  // Letters are appended in the order of the capture groups, so letters[g] belongs to group g + 1.
  // For example c_refinementRegion-r_level, with c and r explained, becomes
  // ^([0-9]+)_refinementRegion-([0-9]+)_level$ and the letters c, r. The caller passes an empty
  // vector, otherwise the indices would shift.
  std::string re = "^";
  const std::string& k = d.keyword;
  for (size_t i = 0; i < k.size();)
  {
    // The escaped text is 12 characters long, four each for the opening bracket, the word and the
    // closing bracket. A name starts with a letter and holds letters and digits, so an underscore
    // or a hyphen ends it.
    if (k.compare(i, 12, "&lt;name&gt;") == 0)
    {
      re += "[A-Za-z][A-Za-z0-9]*";
      i += 12;
      continue;
    }
    if (k.compare(i, 12, "&lt;type&gt;") == 0)
    {
      // The known patch names become the alternatives of one group. The group does not capture: a
      // capturing one would take a group number and break the pairing of letters with groups.
      std::string types;
      for (const std::string& type : DUVA::NYRAFile::PatchNames)
        types += (types.empty() ? "" : "|") + type;
      re += "(?:" + types + ")";
      i += 12;
      continue;
    }
    // A placeholder stands alone between separators. It may follow an underscore or a hyphen, but
    // must be followed by an underscore or the end of the keyword, so the k that begins a longer
    // word after a hyphen is left as text.
    const bool starts = i == 0 || k[i - 1] == '_' || k[i - 1] == '-';
    const bool ends = i + 1 == k.size() || k[i + 1] == '_';
    // Standing alone is not enough, the help must also explain the letter. The last n of
    // multiphaseCavitation-SchnerrSauer-n is matched as a literal n as long as its help gives no
    // meaning for n.
    if (starts && ends && d.numbers.count(k[i]))
    {
      re += "([0-9]+)";
      letters.push_back(k[i]);
      ++i;
      continue;
    }
    // Characters with a meaning in a regular expression are escaped so that they match themselves;
    // the rest of the keyword is copied as it is.
    if (std::string("^$.|?*+()[]{}\\").find(k[i]) != std::string::npos)
      re += "\\";
    re += k[i++];
  }
  return std::regex(re + "$");
}

// Reads the "Setup keyword" clause of each help and returns one entry per keyword in it, all
// sharing the meanings given in the clause's parentheses. A help without such a clause adds
// nothing. An explained letter that appears in no keyword of the same help is added to problems.
std::vector<Documented> documentedKeywords(const std::vector<Help>& helps, std::vector<std::string>& problems)
{
  std::vector<Documented> out;
  // Matches, for instance, "Setup keywords: <b>c_first</b>, <b>c_second</b> (c the component's
  // number)." Group 1 is the list of bold keywords and group 2 the text in parentheses, which may
  // be absent. The full stop is part of the clause. The first such clause of a help is the one
  // used.
  const std::regex clause(R"(Setup keywords?: ((?:<b>[^<]+</b>(?:, )?)+)(?: \(([^)]*)\))?\.)");
  const std::regex bold(R"(<b>([^<]+)</b>)");
  // Meanings are separated by semicolons: "c the component's number; i the inlet condition's
  // number" gives c and i, each with the text from "the" up to the semicolon or the end.
  const std::regex meaning(R"(([a-z]) (the [^;]+))");
  for (const Help& help : helps)
  {
    std::smatch m;
    if (!std::regex_search(help.text, m, clause))
      continue;
    std::map<char, std::string> numbers;
    // The group is copied into a named string because the regex iterator keeps iterators into it;
    // a temporary would be gone before the loop ends. Without parentheses the copy is empty and no
    // meaning is found. The list below is copied for the same reason.
    const std::string defs = m[2];
    for (std::sregex_iterator it(defs.begin(), defs.end(), meaning), end; it != end; ++it)
      numbers[(*it)[1].str()[0]] = (*it)[2];
    const std::string list = m[1];
    for (std::sregex_iterator it(list.begin(), list.end(), bold), end; it != end; ++it)
    {
      Documented d{ help.where, (*it)[1], numbers };
      // Per-point values may come from a CSV table: the keyword followed by -p_csv.
      out.push_back(d);
      // The plain keyword has already been stored, so this adds a second entry and does not
      // replace the first. The letter p goes into the copy held by d, not into the shared
      // meanings, so the check for unused letters below does not ask for it.
      if (help.text.find("followed by -p_csv, p the point's number") != std::string::npos)
      {
        d.keyword += "-p_csv";
        d.numbers['p'] = "the point's number";
        out.push_back(d);
      }
    }
    std::set<char> carried;
    // The entries of this help were appended last, so the search looks at the final 64 and
    // compares where to leave out those of earlier helps. The min keeps the subtraction from
    // wrapping: with 10 entries it starts at 0, with 100 at 36.
    for (size_t k = out.size() - std::min<size_t>(out.size(), 64); k < out.size(); ++k)
      if (out[k].where == help.where)
      {
        // patternOf is called here just for the letters it recognises as placeholders, so this
        // check and the later matching follow the same rule; the pattern itself is dropped.
        std::vector<char> letters;
        patternOf(out[k], letters);
        carried.insert(letters.begin(), letters.end());
      }
    for (const auto& [letter, what] : numbers)
      if (!carried.count(letter))
        problems.push_back(help.where + ": explains " + std::string(1, letter) + " that no keyword carries");
  }
  return out;
}

using Keywords = std::map<std::string, std::vector<std::string>>;

// The first value of a counter keyword as an integer. A counter that is absent or has no value
// counts as 0 records; a value that does not start with a number makes std::stoi throw.
int count(const Keywords& written, const std::string& key)
{
  auto it = written.find(key);
  return it == written.end() || it->second.empty() ? 0 : std::stoi(it->second[0]);
}

// How many records the written setup holds of the kind that a number counts; -1 for a kind the
// test does not know.
int countOf(const Keywords& written, const std::string& what)
{
  // Maps the wording of a help to the keyword holding the number of such records. A component and
  // its neighbour are both counted by numberOfRegions. A new kind of numbered record needs an
  // entry here, or its keywords are reported as having an unknown kind of number.
  static const std::map<std::string, std::string> counters = {
    { "the component's number", "numberOfRegions" }, { "the neighbouring component's number", "numberOfRegions" },
    { "the reference frame's number", "numberOfReferenceFrames" },
    { "the speedline's number", "numberOfSpeedlines" },
    { "the inlet condition's number", "numberOfInletBoundaryConditions" },
    { "the outlet condition's number", "numberOfOutletBoundaryConditions" },
    { "the wall condition's number", "numberOfWallBoundaryConditions" },
    { "the interface condition's number", "numberOfInterfaceConditions" },
    { "the passive scalar's number", "numberOfPassiveScalars" },
    { "the efficiency probe's number", "numberOfEfficiencyProbes" },
    { "the forces probe's number", "numberOfForcesProbes" }, { "the probe's number", "numberOfProbes" },
    { "the view's number", "numberOfBladeToBladeViews" }, { "the mean's number", "numberOfCircMeans" },
    { "the sample's number", "numberOfSurfaceSamples" } };
  auto it = counters.find(what);
  if (it != counters.end())
    return count(written, it->second);
  // Counted per component or speedline: the largest of them.
  const char* per = what == "the refinement region's number" ? "_numberOfRefinementRegions"
    : what == "the point's number"                           ? "_numberOfPoints"
                                                             : nullptr;
  // -1 is kept apart from 0, which means a known kind of which the setup has no records.
  if (!per)
    return -1;
  int most = 0;
  // A counter here has a leading number and ends in the suffix, and the length is compared first
  // so that the subtraction cannot wrap. With 1_numberOfRefinementRegions 0 and
  // 2_numberOfRefinementRegions 3 the result is 3. A region or point number is therefore measured
  // against the largest count in the setup, not against the count of its own component.
  for (const auto& [key, values] : written)
    if (key.size() > std::strlen(per) && key.compare(key.size() - std::strlen(per), std::string::npos, per) == 0 &&
      std::isdigit(static_cast<unsigned char>(key[0])) && !values.empty())
      most = std::max(most, std::stoi(values[0]));
  return most;
}

// Setups that together use every documented setting: the fixture with every list, and variants
// of it, each line of a variant replacing the fixture's line of the same keyword ("-keyword"
// removes it) or added.
std::vector<std::pair<std::string, std::vector<std::string>>> variants()
{
  // A setup holds one value per keyword, so settings that depend on different choices of the same
  // type, such as the second inlet's, need separate variants. Each variant starts again from the
  // fixture. A newly documented keyword must be written by at least one of them, and its numbers
  // must there reach the highest record, as 3_numberOfPoints 3 does beside numberOfSpeedlines 3.
  // The name of a variant appears in the message when its setup comes out too small.
  return {
    { "every list", {} },
    { "more frames than components and speedlines, more speedlines than components",
      { "numberOfReferenceFrames 3", "3_referenceFrame-rotating yes", "3_referenceFrame-name third",
        "2_referenceFrame-angularVelocity 1500_RPM 1800_RPM 2000_RPM",
        "3_referenceFrame-angularVelocity 100_RPM 200_RPM 300_RPM", "numberOfSpeedlines 3",
        "3_numberOfPoints 3", "3_iterations 100 200 300",
        "1_inletBoundaryCondition-3_massFlowRate 1_kg/s 2_kg/s 3_kg/s",
        "2_inletBoundaryCondition-3_totalPressure 1_Pa 2_Pa 3_Pa",
        "1_outletBoundaryCondition-3_fixedPressure 0_Pa 0_Pa 0_Pa", "3_initialPressure 0_Pa",
        "1_outletBoundaryCondition-3_fixedPressure-3_csv table.csv",
        "1_outletBoundaryCondition-1_fixedPressure-2_csv table.csv",
        "1_interfaceCondition-3_pressureJump-3_csv table.csv", "1_interfaceCondition-1_pressureJump-2_csv table.csv",
        "1_interfaceCondition-3_pressureJump 1_Pa 2_Pa 3_Pa", "2_3_patchFrame hub" } },
    { "compressible transient, k-epsilon, directed mass flow, outlet vent, walls at a temperature",
      { "type compressor", "physicalModel compressible", "transonic 1", "equationOfState perfectGas",
        "transport sutherland", "As 1.512e-06", "Ts 120", "molarWeight 28.9", "Cp 1004",
        "heatCapacityRatio 1.4", "transient yes", "timeStep constant", "deltaT 1e-05",
        "1_transientTimes 0.01_s 0.02_s", "2_transientTimes 0.01_s", "transientWindow 0.005_s",
        "snapshotInterval 0.001_s", "snapshotFields p U", "turbulence kEpsilon",
        "turbulenceInletQuantities modelQuantities", "lowReWalls yes", "bindToCore no",
        "2_inletBoundaryCondition-type directedMassFlowRate",
        "2_inletBoundaryCondition-1_massFlowRate 1_kg/s 1_kg/s",
        "2_inletBoundaryCondition-2_massFlowRate 1_kg/s",
        "2_inletBoundaryCondition-1_massFlowRate-2_csv table.csv",
        "2_inletBoundaryCondition-2_massFlowRate-1_csv table.csv",
        "2_inletBoundaryCondition-1_meridionalAngle 10", "2_inletBoundaryCondition-2_meridionalAngle 10",
        "2_inletBoundaryCondition-1_circumferentialAngle 5",
        "2_inletBoundaryCondition-2_circumferentialAngle 5",
        "2_inletBoundaryCondition-temperatureBCType totalTemperature",
        "2_inletBoundaryCondition-1_totalTemperature 300_K 300_K",
        "2_inletBoundaryCondition-2_totalTemperature 300_K",
        "2_inletBoundaryCondition-1_totalTemperature-2_csv table.csv",
        "2_inletBoundaryCondition-2_totalTemperature-1_csv table.csv",
        "2_inletBoundaryCondition-turbulentKineticEnergy 0.1",
        "2_inletBoundaryCondition-turbulentDissipation 10", "1_outletBoundaryCondition-type outletVent",
        "1_outletBoundaryCondition-1_outletVentResistance 2 2",
        "1_outletBoundaryCondition-2_outletVentResistance 2",
        "1_outletBoundaryCondition-1_outletVentResistance-2_csv table.csv",
        "1_outletBoundaryCondition-2_outletVentResistance-1_csv table.csv",
        "1_outletBoundaryCondition-outletVentP0 0_Pa", "1_outletBoundaryCondition-outletVentRelaxation 0.5",
        "1_outletBoundaryCondition-outletVentMaxPressure 100000_Pa",
        "2_wallBoundaryCondition-temperatureBCType fixedTemperature",
        "2_wallBoundaryCondition-1_fixedTemperature 300_K 300_K",
        "2_wallBoundaryCondition-2_fixedTemperature 300_K",
        "2_wallBoundaryCondition-1_fixedTemperature-2_csv table.csv",
        "2_wallBoundaryCondition-2_fixedTemperature-1_csv table.csv", "1_initialTemperature 300_K",
        "2_initialTemperature 300_K", "2_initialTurbulentEnergy 0.1", "2_initialTurbulentDissipation 10",
        "initialTurbConditionsFromInlet no" } },
    { "Boussinesq heat transfer, realizable k-epsilon, volumetric inlet, mass-flow outlet, heat transfer walls",
      { "physicalModel heatTransfer", "equationOfState Boussinesq", "Boussinesq-beta 0.003",
        "transport constant", "Pr 0.7", "calcComfort yes", "comfort-clothing 0.5", "comfort-metabolicRate 1.2",
        "comfort-externalWork 0", "comfort-relativeHumidity 50", "turbulence realizableKE",
        "transient semiAMI", "timeStep adaptive", "Co 2",
        "turbulenceInletQuantities turbulentIntensityAndLengthScale",
        "2_inletBoundaryCondition-turbulentLengthScale 0.01",
        "2_inletBoundaryCondition-type volumetricFlowRate",
        "2_inletBoundaryCondition-1_volumetricFlowRate 1_m^3/s 1_m^3/s",
        "2_inletBoundaryCondition-2_volumetricFlowRate 1_m^3/s",
        "2_inletBoundaryCondition-1_volumetricFlowRate-2_csv table.csv",
        "2_inletBoundaryCondition-2_volumetricFlowRate-1_csv table.csv",
        "2_inletBoundaryCondition-temperatureBCType fixedTemperature",
        "2_inletBoundaryCondition-1_fixedTemperature 300_K 300_K",
        "2_inletBoundaryCondition-2_fixedTemperature 300_K",
        "2_inletBoundaryCondition-1_fixedTemperature-2_csv table.csv",
        "2_inletBoundaryCondition-2_fixedTemperature-1_csv table.csv",
        "1_outletBoundaryCondition-type massFlowRate",
        "1_outletBoundaryCondition-1_massFlowRate 1_kg/s 1_kg/s",
        "1_outletBoundaryCondition-2_massFlowRate 1_kg/s",
        "1_outletBoundaryCondition-1_massFlowRate-2_csv table.csv",
        "1_outletBoundaryCondition-2_massFlowRate-1_csv table.csv",
        "2_wallBoundaryCondition-temperatureBCType fixedHeatTransferCoeff",
        "2_wallBoundaryCondition-heatTransferCoeff 10",
        "2_wallBoundaryCondition-1_ambientTemperature 300_K 300_K",
        "2_wallBoundaryCondition-2_ambientTemperature 300_K",
        "2_wallBoundaryCondition-1_ambientTemperature-2_csv table.csv",
        "2_wallBoundaryCondition-2_ambientTemperature-1_csv table.csv",
        "2_wallBoundaryCondition-thicknessLayers 0.01", "2_wallBoundaryCondition-kappaLayers 1" } },
    { "pump with cavitation, RNG k-epsilon, fixed-velocity inlet, volumetric outlet, powered walls",
      { "type pump", "fluidName water", "transient yes", "cavitationRisk yes",
        "multiphaseCavitation SchnerrSauer", "multiphaseCavitation-pSat 2300_Pa",
        "multiphaseCavitation-sigma 0.07", "multiphaseCavitation-vapourRho 0.023_kg/m^3",
        "multiphaseCavitation-vapourNu 0.0004", "multiphaseCavitation-SchnerrSauer-n 1.6e8",
        "multiphaseCavitation-SchnerrSauer-dNuc 2e-6", "multiphaseCavitation-SchnerrSauer-Cc 1",
        "multiphaseCavitation-SchnerrSauer-Cv 1", "turbulence RNGkEpsilon", "roughWalls yes",
        "roughWalls-Ks 1e-5", "roughWalls-Cs 0.5",
        "turbulenceInletQuantities turbulentIntensityAndViscosityRatio",
        "2_inletBoundaryCondition-turbulentViscosityRatio 10", "2_inletBoundaryCondition-type fixedVelocity",
        "2_inletBoundaryCondition-1_fixedVelocity 0 0 1 0 0 1",
        "2_inletBoundaryCondition-2_fixedVelocity 0 0 1",
        "2_inletBoundaryCondition-1_fixedVelocity-2_csv table.csv",
        "2_inletBoundaryCondition-2_fixedVelocity-1_csv table.csv",
        "1_outletBoundaryCondition-type volumetricFlowRate",
        "1_outletBoundaryCondition-1_volumetricFlowRate 1_m^3/s 1_m^3/s",
        "1_outletBoundaryCondition-2_volumetricFlowRate 1_m^3/s",
        "1_outletBoundaryCondition-1_volumetricFlowRate-2_csv table.csv",
        "1_outletBoundaryCondition-2_volumetricFlowRate-1_csv table.csv", "physicalModel heatTransfer",
        "2_wallBoundaryCondition-temperatureBCType fixedPower", "2_wallBoundaryCondition-power 100" } },
    { "stator in a box, Spalart-Allmaras DDES, fan pressure in, opening out, heat flux walls",
      { "type stator", "boundingBox yes", "boundingBox-point1 -1 -1 -1", "boundingBox-point2 1 1 1",
        "flowDirection plusZ", "turbulence SpalartAllmarasDDES", "transient yes",
        "LESDelta-cubeRootVol-delta 1", "turbulenceInletQuantities modelQuantities",
        "2_inletBoundaryCondition-turbulentEddyViscosity 0.001", "2_inletBoundaryCondition-type fanPressure",
        "2_inletBoundaryCondition-fanPressureFile fan.dat", "2_inletBoundaryCondition-fanPressureP0 0_Pa",
        "1_outletBoundaryCondition-type opening", "1_outletBoundaryCondition-1_totalPressure 0_Pa 0_Pa",
        "1_outletBoundaryCondition-2_totalPressure 0_Pa",
        "1_outletBoundaryCondition-1_totalPressure-2_csv table.csv",
        "1_outletBoundaryCondition-2_totalPressure-1_csv table.csv",
        "1_outletBoundaryCondition-turbulentEddyViscosity 0.001", "2_initialTurbulentEddyViscosity 0.001",
        "initialTurbConditionsFromInlet no", "physicalModel heatTransfer",
        "2_wallBoundaryCondition-temperatureBCType fixedHeatFlux", "2_wallBoundaryCondition-heatFlux 10" } },
    { "velocity profile in, fan pressure out, mapped start, an external mesh",
      { "2_inletBoundaryCondition-type velocityProfile",
        "2_inletBoundaryCondition-velocityProfileFile profile.csv",
        "2_inletBoundaryCondition-velocityProfileDirection 0 0 1",
        "1_outletBoundaryCondition-type fanPressure", "1_outletBoundaryCondition-fanPressureFile fan.dat",
        "1_outletBoundaryCondition-fanPressureP0 0_Pa", "2_initialConditionsCase previous",
        "2_initialConditionsTime 100", "-2_filePath", std::string("2_meshPath ") + NYRA_MESH_FIXTURES + "/fluent/ordered-ascii.msh",
        "2_meshRegion fluid" } },
    { "compressible k-epsilon opening, total pressure inlet tables, cylindrical meshes, regions of the wheel",
      { "physicalModel compressible", "turbulence kEpsilon", "transient yes",
        "1_outletBoundaryCondition-type opening", "1_outletBoundaryCondition-1_totalTemperature 300_K 300_K",
        "1_outletBoundaryCondition-2_totalTemperature 300_K",
        "1_outletBoundaryCondition-1_totalTemperature-2_csv table.csv",
        "1_outletBoundaryCondition-2_totalTemperature-1_csv table.csv",
        "1_outletBoundaryCondition-turbulentKineticEnergy 0.1",
        "1_outletBoundaryCondition-turbulentDissipation 10",
        "2_inletBoundaryCondition-1_totalPressure-2_csv table.csv",
        "2_inletBoundaryCondition-2_totalPressure-1_csv table.csv", "2_cylindricalBackgroundMesh yes",
        "2_cylindricalBackgroundMeshRadii 0.1 0.2 0.3", "2_cylindricalBackgroundMeshGrading 1 1",
        "2_cylindricalBackgroundMeshWarp 0.5", "2_bladeCap-clearance 0.001",
        "2_bladeLeadingEdge-toInterfaceDistance 0.01", "2_bladeTrailingEdge-toInterfaceDistance 0.01",
        "2_numberOfRefinementRegions 3", "2_refinementRegion-1_type sphere",
        "2_refinementRegion-1_sphere-centre 0 0 0", "2_refinementRegion-1_sphere-radius 0.1",
        "2_refinementRegion-1_level 2", "2_refinementRegion-1_mode inside",
        "2_refinementRegion-3_type cylinder", "2_refinementRegion-3_cylinder-point1 0 0 0",
        "2_refinementRegion-3_cylinder-point2 0 0 1", "2_refinementRegion-3_cylinder-radius 0.1",
        "2_refinementRegion-2_level 2", "2_refinementRegion-2_type box", "2_refinementRegion-2_box-min 0 0 0",
        "2_refinementRegion-2_box-max 1 1 1", "2_refinementRegion-3_level 3",
        "2_refinementRegion-3_mode outside", "2_passiveScalar-diffusivityType constant",
        "2_passiveScalar-diffusivity 1e-05" } },
    { "k-omega SST opening, mass flow at the second inlet, fixed-velocity outlet, second inlet's angles",
      { "turbulenceInletQuantities modelQuantities", "2_inletBoundaryCondition-turbulentKineticEnergy 0.1",
        "2_inletBoundaryCondition-turbulentDissipationRate 100", "2_initialTurbulentDissipationRate 100", "initialTurbConditionsFromInlet no",
        "1_numberOfRefinementRegions 0", "2_numberOfRefinementRegions 1", "2_refinementRegion-1_type box",
        "2_refinementRegion-1_box-min 0 0 0", "2_refinementRegion-1_box-max 1 1 1", "2_refinementRegion-1_level 1",
        "2_inletBoundaryCondition-type directedVolumetricFlowRate",
        "2_inletBoundaryCondition-1_volumetricFlowRate 1_m^3/s 1_m^3/s",
        "2_inletBoundaryCondition-2_volumetricFlowRate 1_m^3/s",
        "2_inletBoundaryCondition-1_volumetricFlowRate-2_csv table.csv",
        "2_inletBoundaryCondition-2_volumetricFlowRate-1_csv table.csv",
        "1_outletBoundaryCondition-type fixedVelocity",
        "1_outletBoundaryCondition-1_fixedVelocity 0 0 1 0 0 1",
        "1_outletBoundaryCondition-2_fixedVelocity 0 0 1",
        "1_outletBoundaryCondition-1_fixedVelocity-2_csv table.csv",
        "1_outletBoundaryCondition-2_fixedVelocity-1_csv table.csv" } },
    { "k-omega SST opening out",
      { "2_patch-blade-gapRefinementLevel 5", "1_outletBoundaryCondition-type opening", "1_outletBoundaryCondition-turbulentKineticEnergy 0.1",
        "1_outletBoundaryCondition-turbulentDissipationRate 100", "2_inletBoundaryCondition-type massFlowRate",
        "2_inletBoundaryCondition-1_massFlowRate-2_csv table.csv",
        "2_inletBoundaryCondition-2_massFlowRate-1_csv table.csv" } },
  };
}

// Applies the changes of one variant, in their order, to the text of the fixture. A later change
// also sees the lines that earlier ones added, so the last of two changes to the same keyword
// wins.
std::string setupText(const std::string& base, const std::vector<std::string>& changes)
{
  std::vector<std::string> lines;
  std::istringstream in(base);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // The keyword is the text up to the first space, or the whole line when there is none:
  // "2_meshRegion fluid" gives 2_meshRegion.
  auto keyOf = [](const std::string& line) { return line.substr(0, line.find(' ')); };
  for (const std::string& change : changes)
  {
    // A leading hyphen marks a removal and the rest of the entry is the bare keyword:
    // "-2_filePath" takes out the line of 2_filePath.
    const bool remove = change[0] == '-';
    const std::string key = remove ? change.substr(1) : keyOf(change);
    bool replaced = false;
    for (auto& line : lines)
      if (keyOf(line) == key)
      {
        // A removed line is blanked instead of erased, which leaves the vector unchanged while the
        // loop runs over it. The loop goes on after a hit, so repeated lines of the keyword are
        // all changed.
        line = remove ? std::string() : change;
        replaced = true;
      }
    // A keyword the fixture lacks is added at the end; removing one it lacks has no effect.
    if (!replaced && !remove)
      lines.push_back(change);
  }
  std::string out;
  for (const auto& line : lines)
    out += line + "\n";
  return out;
}
}

TEST(HelpKeywords, EveryDocumentedKeywordIsWrittenWithTheNumbersItsHelpNames)
{
  const std::vector<Help> helps = helpTexts();
  // The lower bounds here and on the number of keywords stop the test from passing on nothing, for
  // example when the XML was not found or the wording of the clauses no longer fits the pattern.
  ASSERT_GT(helps.size(), 300u);
  std::vector<std::string> problems;
  const std::vector<Documented> documented = documentedKeywords(helps, problems);
  ASSERT_GT(documented.size(), 250u);

  // Every value setting's help names its keyword or says that it is not written.
  for (const Help& help : helps)
    if (help.value && help.text.find("Setup keyword") == std::string::npos &&
      help.text.find("ot written") == std::string::npos)
      problems.push_back(help.where + ": names no keyword");

  // A fixture that cannot be opened leaves the text empty, which the assertion below catches
  // before any variant is built on it.
  std::ifstream file(NYRA_EVERY_LIST);
  std::stringstream base;
  base << file.rdbuf();
  ASSERT_FALSE(base.str().empty());
  // The setups are written once and kept, since each documented keyword is searched for in all of
  // them.
  std::vector<Keywords> setups;
  for (const auto& [name, changes] : variants())
  {
    // A new model for each variant, so that no setting of the one before carries over. The keyword
    // map is taken after writeToTokens because the helps are compared with what the writer puts
    // out, not with the text that was read.
    DUVA::NYRAFile model;
    model.readFromString(setupText(base.str(), changes));
    model.writeToTokens(NYRA_FIXTURE_DIR);
    setups.push_back(model.keywordMap());
    // An expectation and not an assertion: a variant that yields too few keywords is reported by
    // name and the others are still checked.
    EXPECT_GT(setups.back().size(), 100u) << name;
  }

  for (const Documented& d : documented)
  {
    std::vector<char> letters;
    const std::regex pattern = patternOf(d, letters);
    bool found = false;
    // Filled over all setups: it is enough that a number reaches the count of its kind in one of
    // them.
    std::map<char, bool> reachesCount;
    for (const Keywords& written : setups)
      for (const auto& [key, values] : written)
      {
        std::smatch m;
        if (!std::regex_match(key, m, pattern))
          continue;
        found = true;
        for (size_t g = 0; g < letters.size(); ++g)
        {
          // The lookup cannot fail, because patternOf returns only letters that have a meaning in
          // d.numbers.
          const std::string& what = d.numbers.at(letters[g]);
          // The count comes from the same setup as the key. Record numbers run from 1 to that
          // count, so a wrong meaning shows up when the number is too large: with 3 reference
          // frames and 2 components, a frame number explained as the component's number is written
          // as 3 and reported.
          const int records = countOf(written, what);
          const int number = std::stoi(m[g + 1]);
          if (records < 0)
            problems.push_back(d.where + ": " + d.keyword + ": unknown kind of number \"" + what + "\"");
          else if (number < 1 || number > records)
            problems.push_back(d.where + ": " + d.keyword + " written as " + key + ", but the setup has " +
              std::to_string(records) + " of " + what);
          else if (number == records)
            reachesCount[letters[g]] = true;
        }
      }
    // The range check alone would accept a meaning whose kind has more records than the number can
    // reach. If a number goes up to 2 and its help names a kind with 3 records in every setup, it
    // stays in range but never equals the count, and is reported here.
    if (!found)
      problems.push_back(d.where + ": " + d.keyword + " is not written by any setup");
    else
      for (char letter : letters)
        if (!reachesCount[letter])
          problems.push_back(d.where + ": " + d.keyword + ": " + std::string(1, letter) + " never reaches the count of " +
            d.numbers.at(letter));
  }
  // The same finding can come from several setups. std::unique removes only neighbouring
  // duplicates, so the list has to be sorted first.
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  std::string all;
  for (const auto& p : problems)
    all += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}
