// A setup file through the real proxies: read by the bridge, pushed into a panel-built setup
// source, applied, saved through NYRAWriter next to the original, and pulled back.
#include "NYRAPanelHarness.h"
#include "PatchRecords.h"

#include "NYRADefaults.h"

#include <pqPipelineSource.h>
#include <pqProxyWidget.h>

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMWriterProxy.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
// Takes a setup file through model, proxies and writer, then back into fresh models, comparing
// keywords and text with the first model at each stage. Two pushes and an apply must come before
// the save, since the writer works from the source's applied state. The token text taken from the
// first model is the reference for both later comparisons. The helper below returns a whole file
// as one string, empty if it cannot be opened.
std::string readText(const fs::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void save(vtkSMProxy* source, const fs::path& file)
{
  vtkSMSessionProxyManager* pxm = source->GetSessionProxyManager();
  vtkSmartPointer<vtkSMProxy> writer;
  writer.TakeReference(pxm->NewProxy("writers", "NYRAWriter"));
  // ASSERT returns from this helper only; the test itself goes on and stops at its check that the
  // saved file exists.
  ASSERT_NE(writer, nullptr);
  vtkSMPropertyHelper(writer, "Input").Set(source, 0);
  vtkSMPropertyHelper(writer, "FileName").Set(file.c_str());
  // Input and file name have to reach the writer's VTK object before the pipeline update, which
  // does the writing.
  writer->UpdateVTKObjects();
  vtkSMWriterProxy::SafeDownCast(writer)->UpdatePipeline();
}

// Keywords missing, extra or with other values, one per line; empty when the maps are equal.
std::string differences(
  const std::map<std::string, std::vector<std::string>>& got, const std::map<std::string, std::vector<std::string>>& want)
{
  // Each token gets a leading space, so the result can follow a keyword directly.
  auto join = [](const std::vector<std::string>& v) {
    std::string out;
    for (const auto& t : v)
      out += " " + t;
    return out;
  };
  std::string out;
  // Two passes are needed: this one finds missing and changed keywords, the next finds extra ones.
  // With want a=1 and got a=2, b=3 the result is "changed a 2 (want 1)" and "extra b 3".
  for (const auto& [key, values] : want)
  {
    auto it = got.find(key);
    if (it == got.end())
      out += "missing " + key + join(values) + "\n";
    else if (it->second != values)
      out += "changed " + key + join(it->second) + " (want" + join(values) + ")\n";
  }
  for (const auto& [key, values] : got)
    if (!want.count(key))
      out += "extra " + key + join(values) + "\n";
  return out;
}

class SetupRoundTrip : public ::testing::TestWithParam<const char*>
{
};
}

TEST_P(SetupRoundTrip, FileToPanelToFileAndBack)
{
  const fs::path source_file = fs::path(sourceRoot()) / GetParam();
  const fs::path dir = temporaryDirectory("nyra-roundtrip");
  const fs::path original = dir / source_file.filename();
  fs::copy_file(source_file, original);
  // Same directory as the original under another name, e.g. panel-axialFan.nyra, so saving does
  // not overwrite the file that was read.
  const fs::path saved = dir / ("panel-" + source_file.filename().string());

  NYRASourceSetup model;
  model.readFromFile(original.string());
  // Guards against a file that was read as nearly empty, which could pass the later comparisons
  // without testing much.
  ASSERT_GE(model.components.size(), 2u);

  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  EXPECT_TRUE(model.pushToServerManager(proxy, dir.string()).empty());
  settle();
  // Placed between two pushes, so the second push meets a source that already has its patch
  // records.
  createPatchRecords(proxy, model);
  EXPECT_TRUE(model.pushToServerManager(proxy, dir.string()).empty());
  settle();
  // Set after both pushes, so neither can replace it, and written as an applied value directly.
  vtkSMPropertyHelper(proxy, "SetupFile").Set(saved.c_str());
  panel->apply();
  // Standing in for the patch table and the list widgets: their records applied as they would.
  for (unsigned int i = 0; i < listSize(proxy, "RegionInfoList"); ++i)
  {
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", i);
    // Innermost records first: patches, then their component, then the source's other lists, and
    // the source itself last.
    for (unsigned int k = 0; k < listSize(component, "Patches"); ++k)
      applyUnchecked(listProxy(component, "Patches", k));
    component->UpdateVTKObjects();
  }
  for (const char* list : { "Efficiencies", "Forces", "BladeToBladeViews", "CircMeans", "AdditionalDataFiles",
         "SurfaceSamples", "Probes", "Scripts" })
    for (unsigned int k = 0; k < listSize(proxy, list); ++k)
      applyUnchecked(listProxy(proxy, list, k));
  proxy->UpdateVTKObjects();
  vtkSMSourceProxy::SafeDownCast(proxy)->UpdatePipeline();
  save(proxy, saved);
  ASSERT_TRUE(fs::exists(saved));
  const std::string text = readText(saved);

  // The file's keywords are the model's own.
  model.writeToTokens(dir.string());
  DUVA::NYRAFile written;
  written.readFromFile(saved.string());
  EXPECT_EQ(differences(written.keywordMap(), model.keywordMap()), "");
  // Taken before anything is read back, as the reference for the two text comparisons below.
  const std::string expected = model.tokensToText();

  // Read again and written: the same text.
  written.writeToTokens(dir.string());
  // The tokens were just regenerated from the settings read, so this tests the reading; the
  // comparison before it tested the saved file.
  EXPECT_EQ(differences(written.keywordMap(), model.keywordMap()), "");
  EXPECT_EQ(written.tokensToText(), expected);

  // Pulled into a fresh model: the same text.
  NYRASourceSetup pulled;
  const auto log = pulled.pullFromServerManager(proxy, "");
  EXPECT_TRUE(log.empty()) << (log.empty() ? "" : log.front().second);
  pulled.writeToTokens(dir.string());
  EXPECT_EQ(differences(pulled.keywordMap(), model.keywordMap()), "");
  EXPECT_EQ(pulled.tokensToText(), expected);

  // The directory is kept after a failure so the files can be compared by hand. A failed ASSERT
  // returns earlier and keeps it too.
  if (!HasFailure())
    fs::remove_all(dir);
  else
    std::cout << "kept " << dir << std::endl;
}

// Test names must be unique within a suite, and each index but 0 is named EveryList, so a third
// file needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Setups, SetupRoundTrip,
  ::testing::Values("examples/axialFan/axialFan.nyra",
    "misc/ParaView/src/NYRASource/tests/panel/fixtures/every-list.nyra"),
  [](const ::testing::TestParamInfo<const char*>& info) { return info.index == 0 ? "AxialFan" : "EveryList"; });
