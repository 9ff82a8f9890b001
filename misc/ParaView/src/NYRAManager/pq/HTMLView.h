// The view "HTMLView": shows the pages of a report table (column 0 the name, column 1 the URL)
// with a selector, and exports the shown page as PDF.
#ifndef HTMLView_h
#define HTMLView_h

#include "NYRAManagerClientModule.h"

#include <pqView.h>

#include <QPair>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QMovie;
class QPushButton;
class QWebView;
class pqRepresentation;
class pqWebPrint;
class vtkTable;

class NYRAMANAGERCLIENT_EXPORT HTMLView : public pqView
{
  Q_OBJECT
  typedef pqView Superclass;

public:
  HTMLView(const QString& type, const QString& group, const QString& name, vtkSMViewProxy* proxy, pqServer* server,
    QObject* parent = nullptr);
  HTMLView(const QString& group, const QString& name, vtkSMProxy* proxy, pqServer* server, QObject* parent = nullptr);
  ~HTMLView() override;

  QWidget* getWidget();
  QComboBox* selector() const { return this->Selector; }
  QWebView* page() const { return this->Page; }
  QPushButton* saveButton() const { return this->SavePDF; }
  QPushButton* openButton() const { return this->OpenPDF; }
  const std::vector<std::pair<QString, QString>>& urls() const { return this->Urls; }
  pqWebPrint* printer() const { return this->Printer; }

  QLabel* busyLabel() const { return this->BusyLabel; }
  QMovie* busyAnimation() const { return this->Busy; }

  // Starts the PDF conversion of the shown page in the background (buttons disabled, animation
  // playing); false, with a warning box titled after the button, when it cannot start.
  bool startPDF(const QString& pdfPath, bool openAfter, const QString& title);
  // startPDF and a wait for its end with the event loop running; false when no PDF was written.
  bool exportPDF(const QString& pdfPath, bool openAfter, const QString& title);
  // The file name offered by "Save as PDF": the report's own name with ".pdf".
  static QString offeredPDFName(const QString& htmlPath);

public Q_SLOTS:
  void setUrls(std::vector<std::pair<QString, QString>> urls = {}, bool force = false);
  void reportSelectionChanged(int index);
  void reload();
  // Writes the shown page to the given PDF; an empty path asks for one in a file dialog that
  // offers the report's name.
  void savePDF(const QString& pdfPath = QString());
  void openPDF();
  void pdfStarted();
  void pdfFinished();
  void loadFinished(bool success);
  void onRepresentationAdded(pqRepresentation* representation);
  void onRepresentationRemoved(pqRepresentation* representation);
  void onRepresentationDataChanged();
  void onRepresentationVisibilityChanged(pqRepresentation* representation, bool visible);
  void updateUrls(vtkTable* table);

protected:
  QWidget* createWidget() override;

private:
  void connectSignals();
  // The local file of the shown page; a warning box titled after the button when there is none
  // or a conversion runs.
  QString shownFile(const QString& title);
  void showNoReport();

  std::vector<std::pair<QString, QString>> Urls;
  QComboBox* Selector = nullptr;
  QPushButton* SavePDF = nullptr;
  QPushButton* OpenPDF = nullptr;
  QMovie* Busy = nullptr;
  QLabel* BusyLabel = nullptr;
  QWebView* Page = nullptr;
  QPointer<QWidget> Widget;
  pqWebPrint* Printer;
  int ScrollPosition = 0;
  // Title of the button whose conversion runs, and whether the last conversion wrote its PDF.
  QString PrintTitle;
  bool LastWritten = false;
};

#endif
