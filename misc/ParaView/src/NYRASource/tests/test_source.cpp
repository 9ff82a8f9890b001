// The setup source and its records without ParaView's server manager: setters, record lists,
// finalization with default selections, the Settings table and the writer.
#include "NYRADefaults.h"
#include "NYRASettingsTable.h"
#include "vtkNYRASourceGeometry.h"
#include "vtkNYRASource.h"
#include "vtkNYRASourceRecords.h"
#include "vtkNYRAWriter.h"

#include <vtkCommand.h>
#include <vtkErrorCode.h>
#include <vtkFieldData.h>
#include <vtkNew.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkVariantArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Counts the VTK errors an object reports.
struct ErrorCount : vtkCommand
{
  // vtkNew calls a static New, and the created command starts with one reference that the vtkNew
  // holder releases at the end of the test.
  static ErrorCount* New() { return new ErrorCount; }
  void Execute(vtkObject*, unsigned long, void* data) override
  {
    // VTK hands an ErrorEvent its message as a char pointer, so this cast suits observers of that
    // event. The count runs on over every object the command observes.
    ++this->count;
    this->last = data ? static_cast<const char*>(data) : "";
  }
  int count = 0;
  std::string last;
};

// MTime moves only when a setter changes something.
template <class Object, class Call>
bool modifies(Object* object, Call call)
{
  const vtkMTimeType before = object->GetMTime();
  call();
  return object->GetMTime() != before;
}

std::string tempDir()
{
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable array and
  // not a pointer to a literal. The caller removes the directory.
  char pattern[] = "/tmp/nyrasource-XXXXXX";
  return mkdtemp(pattern);
}

std::string readFile(const std::string& path)
{
  // Binary mode keeps line ends and UTF-8 bytes as written, which the exact text comparison needs.
  // A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

vtkTable* settings(vtkNYRASource* source)
{
  // Update runs the pipeline so that setters called before it show in the table. The returned
  // pointer is borrowed from the source, and it is null if the output is no vtkTable.
  source->Update();
  return vtkTable::SafeDownCast(source->GetOutputDataObject(0));
}

std::string row(vtkTable* table, const std::string& keyword)
{
  for (vtkIdType r = 0; r < table->GetNumberOfRows(); ++r)
    if (table->GetValue(r, 0).ToString() == keyword)
      return table->GetValue(r, 1).ToString();
  return "<none>";
}
}

TEST(SourceSetters, SameValueKeepsTheModificationTime)
{
  vtkNew<vtkNYRASource> s;
  s->SetReferencePressure("1_bar");
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetReferencePressure("1_bar"); }));
  // 1 bar equals 100000 Pa, yet swapping the quantity with a unit for the plain number has to
  // count as a change. Bad text and null afterwards must leave the 100000 in place.
  EXPECT_TRUE(modifies(s.Get(), [&] { s->SetReferencePressure("100000"); }));
  EXPECT_EQ(s->referencePressure.unit(), 0);
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetReferencePressure("3_xyz"); })) << "bad quantity ignored";
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetReferencePressure(nullptr); }));
  EXPECT_EQ(s->referencePressure.value(), 100000);

  s->SetGravitationalAcceleration(0, 0, -9.81);
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetGravitationalAcceleration(0, 0, -9.81); }));
  s->SetType("fan");
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetType("fan"); }));
  s->SetConvergenceCheck(1);
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetConvergenceCheck(1); }));
  EXPECT_TRUE(modifies(s.Get(), [&] { s->SetConvergenceCheck(0); }));
}

TEST(SourceSetters, NaNAlwaysChanges)
{
  vtkNew<vtkNYRASource> s;
  s->SetCourantNumber(std::nan(""));
  // NaN is unequal to itself, so a setter that compares old and new values sees a change on every
  // call, even with the same argument.
  EXPECT_TRUE(modifies(s.Get(), [&] { s->SetCourantNumber(std::nan("")); }));
  vtkNew<vtkNYRASourceProbe> probe;
  probe->SetLocation(std::nan(""), 0, 0);
  EXPECT_TRUE(modifies(probe.Get(), [&] { probe->SetLocation(std::nan(""), 0, 0); }));
}

TEST(SourceSetters, ListFamilies)
{
  vtkNew<vtkNYRASource> s;
  s->SetStreamPath("1,2,3");
  EXPECT_EQ(s->streamPath, (std::vector<int>{ 1, 2, 3 }));
  // One piece that is no number rejects the whole list, so 1, 2, 3 stays. An empty text, in
  // contrast, is a valid empty list and clears the field.
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetStreamPath("1,2,x"); }));
  s->SetStreamPath("");
  EXPECT_TRUE(s->streamPath.empty());

  // The first line is the number of values: "2" announces 3 and 4. Nested lists put an outer count
  // before that, so "1, 2, 500, 800" is one list holding two values.
  s->SetSpeedlinePoints("2\n3\n4");
  EXPECT_EQ(s->numberOfPoints, (std::vector<int>{ 3, 4 }));
  s->SetIterations("1\n2\n500\n800");
  EXPECT_EQ(s->iterations, (std::vector<std::vector<int>>{ { 500, 800 } }));

  s->SetTransientTimes("1\n1\n1_min");
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetTransientTimes("1\n1\n60_s"); })) << "same time in seconds";

  // One setter writes the relative tolerance of two solvers, so the unchanged case requires both
  // of them to match already.
  s->SetTempTurbRelativeTolerance(0.05);
  EXPECT_EQ(s->turbulenceSolver.relTol, 0.05);
  EXPECT_EQ(s->TSolver.relTol, 0.05);
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetTempTurbRelativeTolerance(0.05); }));
}

TEST(SourceSetters, DecoderErrorsAndUncarriableTextsAreReported)
{
  vtkNew<vtkNYRASource> s;
  vtkNew<ErrorCount> errors;
  s->AddObserver(vtkCommand::ErrorEvent, errors);
  // A good list goes in first, so that the rejected texts after it can be shown to keep p and U.
  // "x" is no count and "-1" is a negative one; both report an error.
  s->SetSnapshotFields("2\np\nU");
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetSnapshotFields("x\np"); }));
  EXPECT_EQ(errors->count, 1);
  EXPECT_NE(errors->last.find("SnapshotFields"), std::string::npos) << errors->last;
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetIterations("-1"); }));
  EXPECT_EQ(errors->count, 2);
  EXPECT_EQ(s->snapshotFields, (std::vector<std::string>{ "p", "U" }));

  s->SetType("fan");
  // A double quote and a line break are refused with one error each, which takes the running count
  // from 2 to 4.
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetType("fan\"x"); }));
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetSolverSteadyState("a\nb"); }));
  EXPECT_EQ(errors->count, 4);
  EXPECT_EQ(s->machineType, "fan");

  vtkNew<vtkNYRASourcePatchData> patch;
  // The same command now watches a second object, so its error is the fifth in the shared count.
  patch->AddObserver(vtkCommand::ErrorEvent, errors);
  patch->SetPatchName("a,b");
  EXPECT_EQ(errors->count, 5) << "a comma in a name";
  EXPECT_EQ(patch->name, "");
}

TEST(RecordSetters, FamiliesOfThePostProcessingRecords)
{
  vtkNew<vtkNYRASourceEfficiencyProbe> probe;
  probe->SetInletPatches("1:in");
  // The label stands for the default selection and is stored as an empty list, which Finalize of
  // the source later fills. Setting it again therefore changes nothing.
  EXPECT_TRUE(modifies(probe.Get(), [&] { probe->SetInletPatches("Inlets of first component"); }));
  EXPECT_TRUE(probe->inletPatches.empty());
  EXPECT_FALSE(modifies(probe.Get(), [&] { probe->SetInletPatches("Inlets of first component"); }));

  vtkNew<vtkNYRASourceForcesProbe> forces;
  // The empty piece between two commas is kept, so positions in the list match positions in the
  // text.
  forces->SetForcesPatches("blade1,,blade2");
  EXPECT_EQ(forces->patches, (std::vector<std::string>{ "blade1", "", "blade2" }));
  // Every nonzero integer counts as true; 5 is used to show that the flag isn't compared with 1.
  forces->SetMonitored(5);
  EXPECT_TRUE(forces->monitored);

  vtkNew<vtkNYRASourceBladeToBladeView> view;
  view->SetHeights("0.1,0.5,0.9");
  EXPECT_FALSE(modifies(view.Get(), [&] { view->SetHeights("0.1,x"); }));
  EXPECT_EQ(view->spans.size(), 3u);
  // Labels are translated to field names through the table in NYRASourceSetup. "p" fails because
  // its label is "pressure (p)", while "Uat" works because its label and name are the same.
  view->SetField("velocity (U) with LIC");
  EXPECT_EQ(view->field, "U,LIC");
  EXPECT_FALSE(modifies(view.Get(), [&] { view->SetField("p"); })) << "a bare field name is no label";
  view->SetField("Uat");
  EXPECT_EQ(view->field, "Uat");

  vtkNew<vtkNYRASourceUserDefinedFunction> udf;
  // The hooks are combined as bits: 66 is 2 for afterWrite plus 64 for beforeReport. With a space
  // after the comma the second piece matches no hook name, which leaves 2.
  udf->SetExecutionPoints("afterWrite,beforeReport");
  EXPECT_EQ(udf->locations, 66);
  udf->SetExecutionPoints("afterWrite, beforeReport");
  EXPECT_EQ(udf->locations, 2);

  vtkNew<vtkNYRASourceWallBoundaryCondition> wall;
  // Three pairs are announced and just the last one, 0.01:40, is kept. Thickness and kappa are
  // dropped together, so the two vectors stay equally long.
  EXPECT_TRUE(modifies(wall.Get(), [&] { wall->SetWallLayers("3\n0.002:0.5\nx:1\n0.01:40"); }));
  EXPECT_EQ(wall->thicknessLayers, (std::vector<double>{ 0.01 }));
  EXPECT_EQ(wall->kappaLayers, (std::vector<double>{ 40 }));

  vtkNew<vtkNYRASourceInletBoundaryCondition> inlet;
  // The text holds a nested list of values followed by a nested list of names. Values alone are
  // incomplete and leave the record alone; the trailing "1, 1, empty line" is one list with one
  // empty name.
  EXPECT_FALSE(modifies(inlet.Get(), [&] { inlet->SetMassFlowRate("1\n1\n2_kg/s"); })) << "values without names";
  EXPECT_TRUE(modifies(inlet.Get(), [&] { inlet->SetMassFlowRate("1\n1\n2_kg/s\n1\n1\n\n"); }));
  EXPECT_FALSE(modifies(inlet.Get(), [&] { inlet->SetMassFlowRate("1\n1\n2_kg/s\n1\n1\n\n"); }));
  EXPECT_TRUE(modifies(inlet.Get(), [&] { inlet->SetMassFlowRate("1\n1\n2_kg/s\n1\n1\nflow.csv\n"); }))
    << "names compared too";
  EXPECT_EQ(inlet->massFlowRateCSV[0][0], "flow.csv");
}

TEST(RecordSetters, ComponentPathsOnePerGeometrySource)
{
  vtkNew<vtkNYRASourceRegionInfo> c;
  // Both paths are set while source 2 is chosen. Finalize then picks by the source in force at
  // that moment, so switching back and forth must lose neither path.
  c->SetGeometrySource(2);
  c->SetExternalOpenFOAMMesh("/case");
  c->SetSTLDirectory("/stl");
  c->SetGeometrySource(0);
  c->Finalize(c);
  EXPECT_EQ(c->filePath, "/stl");
  c->SetGeometrySource(2);
  c->Finalize(c);
  EXPECT_EQ(c->meshPath, "/case");
}

TEST(SourceLists, FinalizeCopiesRecordsAndFillsDefaultSelections)
{
  vtkNew<vtkNYRASource> s;
  vtkNew<vtkNYRASourceReferenceFrame> still, rotor;
  rotor->SetRotating(1);
  s->AddReferenceFrame(still);
  s->AddReferenceFrame(rotor);
  // Builds a component from its reference frame index, counted from 0, and pairs of patch name and
  // type. The caller receives the one reference from New and has to release it.
  auto component = [](int frame, std::vector<std::pair<std::string, int>> patches) {
    vtkNYRASourceRegionInfo* c = vtkNYRASourceRegionInfo::New();
    c->SetReferenceFrame(frame);
    for (auto& p : patches)
    {
      // The vtkNew holder drops its reference at the end of each pass, so the patch lives on
      // through the one the component's list takes.
      vtkNew<vtkNYRASourcePatchData> patch;
      patch->SetPatchName(p.first.c_str());
      patch->SetPatchType(p.second);
      c->AddPatchData(patch);
    }
    return c;
  };
  vtkNYRASourceRegionInfo* comps[] = { component(0, { { "in", 0 }, { "in2", 0 } }),
    component(1, { { "b1", 11 }, { "h1", 9 } }), component(0, { { "out", 1 } }) };
  for (auto* c : comps)
  {
    // Adding takes a reference, so Delete gives up the creator's share without destroying the
    // component.
    s->AddRegionInfo(c);
    c->Delete();
  }
  vtkNew<vtkNYRASourceEfficiencyProbe> probe;
  vtkNew<vtkNYRASourceBladeToBladeView> view;
  vtkNew<vtkNYRASourceSurfaceSample> sample;
  s->AddEfficiencyProbe(probe);
  s->AddBladeToBladeView(view);
  s->AddSurfaceSample(sample);
  s->SetNumberOfRegions(7); // finalization follows the list, not the count
  s->Finalize(s);
  ASSERT_EQ(s->components.size(), 3u);
  // Default selections are written as component number, colon, patch name, with components counted
  // from 1. The two patches of type 0 become inlets, b1 on the rotating second component gives the
  // torque, and the type 1 patch is the outlet.
  EXPECT_EQ(s->efficiencyProbes[0].inletPatches, (std::vector<std::string>{ "1:in", "1:in2" }));
  EXPECT_EQ(s->efficiencyProbes[0].torquePatches, (std::vector<std::string>{ "2:b1" }));
  EXPECT_EQ(s->efficiencyProbes[0].outletPatches, (std::vector<std::string>{ "3:out" }));
  EXPECT_EQ(s->bladeToBladeViews[0].meshes, (std::vector<std::string>{ "2" }));
  EXPECT_EQ(s->bladeToBladeViews[0].hubs, (std::vector<std::string>{ "2:h1" }));
  EXPECT_TRUE(s->bladeToBladeViews[0].shrouds.empty());
  EXPECT_EQ(s->surfaceSamples[0].patches, (std::vector<std::string>{ "2:b1", "2:h1" }));
  EXPECT_TRUE(probe->inletPatches.empty()) << "defaults go into the model only";

  // Given outlet patches stay; the other fields still get their defaults.
  probe->SetOutletPatches("1:in");
  // Finalizing again must rebuild the model from the records instead of appending, or the inlet
  // list would hold its two names twice.
  s->Finalize(s);
  EXPECT_EQ(s->efficiencyProbes[0].outletPatches, (std::vector<std::string>{ "1:in" }));
  EXPECT_EQ(s->efficiencyProbes[0].inletPatches, (std::vector<std::string>{ "1:in", "1:in2" }));

  // A held record's change marks the source; removing the list empties the section.
  EXPECT_TRUE(modifies(s.Get(), [&] { probe->SetMonitored(1); }));
  s->RemoveAllEfficiencyProbe();
  EXPECT_FALSE(modifies(s.Get(), [&] { probe->SetMonitored(0); })) << "no command left on a released record";
  s->Finalize(s);
  EXPECT_TRUE(s->efficiencyProbes.empty());
}

TEST(SourceLists, RepeatedPushesKeepOneCommandAndNoneOutlivesTheSource)
{
  // The probe is declared outside the inner scope so that it outlives the source, which is what
  // the checks after the scope depend on.
  vtkNew<vtkNYRASourceProbe> probe;
  {
    vtkNew<vtkNYRASource> s;
    for (int push = 0; push < 3; ++push)
    {
      s->RemoveAllProbe();
      s->AddProbe(probe);
    }
    // Toggling the current value makes sure that the setter has something to change, so a missing
    // observer can't hide behind an unchanged value.
    EXPECT_TRUE(modifies(s.Get(), [&] { probe->SetMonitored(probe->monitored ? 0 : 1); }));
    s->AddProbe(nullptr);
  }
  EXPECT_EQ(probe->GetReferenceCount(), 1);
  probe->SetMonitored(probe->monitored ? 0 : 1); // would touch the destroyed source
  EXPECT_FALSE(probe->HasObserver(vtkCommand::ModifiedEvent));
}

TEST(SettingsTable, RowsFieldDataAndWords)
{
  vtkNew<vtkNYRASource> s;
  vtkTable* table = settings(s);
  ASSERT_TRUE(table);
  EXPECT_STREQ(table->GetColumnName(0), "keyword");
  EXPECT_STREQ(table->GetColumnName(1), "value");
  EXPECT_EQ(table->GetFieldData()->GetAbstractArray("SetupFileDir"), nullptr);
  // Strictly less than between neighbours shows two things at once: the rows are sorted by keyword
  // and no keyword occurs twice.
  for (vtkIdType r = 1; r < table->GetNumberOfRows(); ++r)
    EXPECT_LT(table->GetValue(r - 1, 0).ToString(), table->GetValue(r, 0).ToString());

  const struct
  {
    int word;
    const char* written;
  } transient[] = { { 10, " \"semiMXP\"" }, { 5, " \"yes\"" }, { 6, " \"semiAMI\"" }, { 0, "<none>" } };
  for (const auto& t : transient)
  {
    s->SetTransient(t.word);
    EXPECT_EQ(row(settings(s), "transient"), t.written) << t.word;
  }

  s->SetTurbulenceModel("laminar");
  // With the laminar model neither wall keyword may appear, even though a wall treatment is set.
  s->SetWallTurbulentBC(2);
  EXPECT_EQ(row(settings(s), "roughWalls"), "<none>");
  EXPECT_EQ(row(settings(s), "lowReWalls"), "<none>");

  // The directory is what stands before the last separator, and a backslash counts as one.
  // "fan.nyra" has none and gives an empty string, but the field data array still exists.
  const struct
  {
    const char* file;
    const char* dir;
  } files[] = { { "C:\\cases\\fan.nyra", "C:\\cases" }, { "fan.nyra", "" }, { "/a/b/", "/a/b" } };
  for (const auto& f : files)
  {
    s->SetSetupFile(f.file);
    auto* dir = vtkStringArray::SafeDownCast(settings(s)->GetFieldData()->GetAbstractArray("SetupFileDir"));
    ASSERT_TRUE(dir) << f.file;
    EXPECT_EQ(dir->GetValue(0), f.dir) << f.file;
  }
  EXPECT_FALSE(modifies(s.Get(), [&] { s->SetSetupFile("/a/b/"); }));
  EXPECT_TRUE(modifies(s.Get(), [&] { s->SetSetupFile(nullptr); }));
}

TEST(SettingsTable, WriterLinesAndFailures)
{
  vtkNew<vtkTable> table;
  // The keywords go in unsorted and come out in byte order, so the capital "A" precedes "a" and
  // "b".
  writeToVTKTable({ { "b", { "x y" } }, { "a", {} }, { "A", { "1", "ü" } } }, table);
  ASSERT_EQ(table->GetNumberOfRows(), 3);
  EXPECT_EQ(table->GetValue(0, 0).ToString(), "A");

  const std::string dir = tempDir();
  vtkNew<vtkNYRAWriter> writer;
  writer->SetInputData(table);
  writer->SetFileName((dir + "/s.nyra").c_str());
  writer->Write();
  // A line is keyword, one space and value. Values start with a space themselves, hence two spaces
  // after "A", and "a" without words ends in a single one. The two escaped bytes are ü in UTF-8.
  EXPECT_EQ(readFile(dir + "/s.nyra"), "A  \"1\" \"\xc3\xbc\"\na \nb  \"x y\"\n");

  vtkNew<ErrorCount> errors;
  writer->AddObserver(vtkCommand::ErrorEvent, errors);
  // The parent directory doesn't exist, and the writer has to report that through one error event
  // and its error code instead of creating it.
  writer->SetFileName((dir + "/missing/s.nyra").c_str());
  writer->Write();
  EXPECT_EQ(errors->count, 1);
  EXPECT_EQ(writer->GetErrorCode(), vtkErrorCode::CannotOpenFileError);
  EXPECT_FALSE(std::ifstream(dir + "/missing/s.nyra").good());

  vtkNew<vtkNYRASource> s;
  EXPECT_EQ(s->CanReadFile((dir + "/s.nyra").c_str()), 1);
  EXPECT_EQ(s->CanReadFile(dir.c_str()), 0);
  EXPECT_EQ(s->CanReadFile((dir + "/none").c_str()), 0);
  // rmdir removes empty directories only, so the file has to go first.
  std::remove((dir + "/s.nyra").c_str());
  rmdir(dir.c_str());
}

TEST(GeometryRecord, PatchListAndItsMessages)
{
  vtkNew<vtkNYRASourceGeometry> g;
  vtkNew<vtkNYRASourcePatchData> a, b;
  g->AddPatchData(a);
  g->AddPatchData(b);
  EXPECT_EQ(a->GetReferenceCount(), 2);
  // These messages go to standard output and not through ErrorEvent, so they are captured there.
  // Index 5 lies past the two patches, while the null object comes with a valid index.
  testing::internal::CaptureStdout();
  g->SetPatchData(5, a);
  g->SetPatchData(0, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid index\nInvalid object\n");
  // Shrinking the list from two to one releases the dropped patch, which leaves b with the
  // reference of its vtkNew holder.
  g->SetNumberOfPatchData(1);
  EXPECT_EQ(b->GetReferenceCount(), 1);
  g->SetOpenFOAMMeshDirectory("/case");
  EXPECT_STREQ(g->GetOpenFOAMMeshDirectory(), "/case");
  g->RemoveAllPatchData();
  EXPECT_EQ(a->GetReferenceCount(), 1);
}

TEST(PluginTables, DefaultSetupAndBladeToBladeFields)
{
  EXPECT_EQ(NYRASourceSetup::BladeToBladeViewFields.size(), 18u);
  EXPECT_EQ(NYRASourceSetup::FieldLabel("URel"), "relative velocity (URel)");
  EXPECT_EQ(NYRASourceSetup::FieldLabel("unknown"), "unknown");
  std::string field;
  EXPECT_TRUE(NYRASourceSetup::FieldName("velocity (U) with LIC", field));
  EXPECT_EQ(field, "U,LIC");
  EXPECT_FALSE(NYRASourceSetup::FieldName("p", field));
  // With no keyword in the installation defaults every query gives the caller's default.
  DUVA::Inputfile::Log log;
  std::vector<std::string> tokens;
  NYRADefaults.optional(std::string("1_castellate-maxGlobalCells"), tokens, log, std::vector<std::string>{ "given" });
  EXPECT_EQ(tokens, (std::vector<std::string>{ "given" }));
}
