// The texts that reach ParaView's Output Messages (VTK's output window) while an OutputWarnings
// lives: its warnings, and with errors also its errors (otherwise those go on as before).
#ifndef NYRAOutputWarnings_h
#define NYRAOutputWarnings_h

#include <vtkOutputWindow.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

namespace nyra
{
namespace test
{
class OutputWindowTexts : public vtkOutputWindow
{
public:
  static OutputWindowTexts* New()
  {
    auto* window = new OutputWindowTexts;
    window->InitializeObjectBase();
    return window;
  }
  vtkTypeMacro(OutputWindowTexts, vtkOutputWindow);
  void DisplayWarningText(const char* text) override { texts.emplace_back(text); }
  void DisplayErrorText(const char* text) override
  {
    if (errors)
      texts.emplace_back(text);
    else
      vtkOutputWindow::DisplayErrorText(text);
  }
  std::vector<std::string> texts;
  bool errors = false;
};

struct OutputWarnings
{
  vtkSmartPointer<OutputWindowTexts> output = vtkSmartPointer<OutputWindowTexts>::New();
  vtkSmartPointer<vtkOutputWindow> previous = vtkOutputWindow::GetInstance();
  std::vector<std::string>& texts = output->texts;
  explicit OutputWarnings(bool errors = false)
  {
    output->errors = errors;
    vtkOutputWindow::SetInstance(output);
  }
  ~OutputWarnings() { vtkOutputWindow::SetInstance(previous); }
  OutputWarnings(const OutputWarnings&) = delete;
  OutputWarnings& operator=(const OutputWarnings&) = delete;
  // True when a text holds piece.
  bool has(const std::string& piece) const
  {
    for (const auto& t : texts)
      if (t.find(piece) != std::string::npos)
        return true;
    return false;
  }
  // The texts one after the other.
  std::string all() const
  {
    std::string s;
    for (const auto& t : texts)
      s += t;
    return s;
  }
};
}
}

#endif
