// The "NYRA Output" dock: per case manager and per comparison source in the pipeline, a page of the
// library's messages ("Duvane output") and one of the solver output ("Solver output").
#ifndef pqNYRAManagerLogWindow_h
#define pqNYRAManagerLogWindow_h

#include "NYRAManagerClientModule.h"

#include <QDockWidget>
#include <QMap>
#include <QPair>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class pqPipelineSource;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerLogWindow : public QDockWidget
{
  Q_OBJECT
  typedef QDockWidget Superclass;

public:
  pqNYRAManagerLogWindow(QWidget* parent = nullptr);
  ~pqNYRAManagerLogWindow() override;

  // The proxy labels of the sources that get pages.
  static const QStringList knownSources;

  // The pages of a source (library, solver); none for a source without pages.
  QPair<QPlainTextEdit*, QPlainTextEdit*> pages(pqPipelineSource* source) const;
  QComboBox* sourceSelector() const { return this->Sources; }
  QComboBox* streamSelector() const { return this->Streams; }
  QPushButton* saveButton() const { return this->Save; }
  QPushButton* cleanButton() const { return this->Clean; }
  // Writes the shown page to the file (what "Save output to file..." does after its dialog);
  // a warning box when the file cannot be written. False without a shown page or on failure.
  bool saveShownPage(const QString& file);

public Q_SLOTS:
  void duvaLogUpdate(pqPipelineSource* source, int streamID, QString line);
  void foamLogUpdate(pqPipelineSource* source, QString line);
  void makeVisible();
  void saveLogText();
  void cleanLogText();
  void pipelineSourceAdded(pqPipelineSource* source);
  void pipelineSourceRemoved(pqPipelineSource* source);
  void updateProxySelectionList();
  void managerSelectionChanged(int);
  void logSelectionChanged(int);

private:
  void showSelectedPage();
  QPlainTextEdit* shownPage() const;
  void rebuildSelector(pqPipelineSource* leavingOut);
  QPlainTextEdit* newPage();
  // Writes the page's text to the file; false when the file cannot be written.
  static bool writeText(const QString& file, const QString& text);

  QWidget* Container;
  QGridLayout* Layout;
  QComboBox* Sources;
  QComboBox* Streams;
  QPushButton* Save;
  QPushButton* Clean;
  QMap<pqPipelineSource*, QPair<QPlainTextEdit*, QPlainTextEdit*>> Pages;
};

#endif
