// Turns the page a web view shows into a PDF file (Qt's PDF printer on the GUI thread), optionally
// opened with the desktop's PDF viewer. The PDF is first written beside its target and only then
// replaces it, so a failed export never leaves an old PDF to be opened.
#ifndef pqWebPrint_h
#define pqWebPrint_h

#include "NYRAManagerClientModule.h"

#include <QObject>
#include <QString>

class QWebFrame;

class NYRAMANAGERCLIENT_EXPORT pqWebPrint : public QObject
{
  Q_OBJECT

public:
  pqWebPrint(QObject* parent = nullptr);

  void setPaths(const QString& htmlPath, const QString& pdfPath, bool openAfter);
  QString htmlPath() const { return this->HtmlPath; }
  QString pdfPath() const { return this->PdfPath; }
  bool isRunning() const { return this->Running; }

  // Prints the frame to the PDF path; false when the PDF could not be written.
  bool run(QWebFrame* frame);

  // The PDF beside a report: every ".html" in the path becomes ".pdf".
  static QString pdfBeside(const QString& htmlPath);

Q_SIGNALS:
  void printingStarted();
  void printingFinished();

private:
  QString HtmlPath;
  QString PdfPath;
  bool OpenAfter = false;
  bool Running = false;
};

#endif
