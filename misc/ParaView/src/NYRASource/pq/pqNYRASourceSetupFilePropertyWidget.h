// The setup file of the case: loads a file into the panel's proxies, reloads it, saves the panel
// into it or into a newly chosen one, and checks the setup; problems go to the output window and
// the first error to its property in the panel. Without a file the panel keeps the values the
// source was created with.
#ifndef pqNYRASourceSetupFilePropertyWidget_h
#define pqNYRASourceSetupFilePropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class QPushButton;
class pqLineEdit;
class pqNYRASourceBalloonToolTip;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSetupFilePropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString FileName READ getFileName WRITE setFileName)
  typedef pqPropertyWidget Superclass;

public:
  using Log = std::vector<std::pair<char, std::string>>;

  pqNYRASourceSetupFilePropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceSetupFilePropertyWidget() override;

  QString getFileName() const;
  void setFileName(const QString& name);
  void showProblems(Log log);

  // What the Load and Save As dialogs do once a file is chosen (tests call them directly).
  void openFile(const QString& path);
  void saveAsFile(const QString& path);
  // Where Save As... opens: the folder of the named setup file; empty without a name.
  QString saveAsDirectory() const;

  QPushButton* saveButton() const { return this->SaveButton; }
  pqLineEdit* fileNameEdit() const { return this->Edit; }

Q_SIGNALS:
  void fileNameChanged();
  void delayedSaveNYRAFile();

public Q_SLOTS:
  void openNYRAFile();
  void loadNYRAFile();
  void saveNYRAFile();
  void saveAsNYRAFile();
  void applyPanel();
  void resetRepresentation();
  void setupChanged();
  void queueSetupFileChanged();
  void setupFileChanged();
  // Pushes the case-processing library's default set-up into the panel (pending values). Only on
  // request: the library's defaults are not the source's, so building the panel never does it.
  void loadDefaults();
  void checkCase();

private Q_SLOTS:
  void queueProblemRecheck();
  void recheckShownProblem();

private:
  // The problems the check finds in the panel's values (the first stage that reports any).
  Log checkedProblems();
  // The first error of the check as "message|location", empty when it finds none.
  std::string currentFirstError();
  // The balloon shown is closed once the panel's values no longer have its problem.
  void watchShownProblem();
  // Every value of the source and its records back at its definition's default (the file's name
  // kept): what a load starts from.
  void resetToFreshSource();
  // The property widget the location names, found from the panel holding this widget.
  pqPropertyWidget* locate(const std::vector<std::pair<std::string, int>>& segments, bool validSegments);

  QGridLayout* Layout;
  pqLineEdit* Edit;
  QPushButton* LoadButton;
  QPushButton* ReloadButton;
  QPushButton* SaveAsButton;
  QPushButton* SaveButton;
  QPushButton* CheckButton;
  vtkSMProperty* Property;
  vtkSMProxy* Proxy;
  QString RememberedName;
  QPointer<pqNYRASourceBalloonToolTip> ShownBalloon;
  std::string ShownProblem;
  bool RecheckQueued = false;
  bool LoadingFile = false;
};

#endif
