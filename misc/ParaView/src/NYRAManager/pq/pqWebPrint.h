// Turns a report page into a PDF file on a thread of its own, with the PDF converter (headless
// Chromium, found on PATH), optionally opened with the desktop's PDF viewer. The converter writes
// beside the target; finish() (GUI thread) puts the file in place only when it was written, so a
// failed conversion never leaves an old PDF to be opened.
#ifndef pqWebPrint_h
#define pqWebPrint_h

#include "NYRAManagerClientModule.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class NYRAMANAGERCLIENT_EXPORT pqWebPrint : public QThread
{
  Q_OBJECT

public:
  pqWebPrint(QObject* parent = nullptr);
  // A running conversion is stopped and waited for.
  ~pqWebPrint() override;

  // Only while the thread is not running.
  void setPaths(const QString& htmlPath, const QString& pdfPath, bool openAfter);
  QString htmlPath() const { return this->HtmlPath; }
  QString pdfPath() const { return this->PdfPath; }
  bool openAfter() const { return this->OpenAfter; }

  // After printingFinished(), on the GUI thread: moves the converted file to the PDF path and opens
  // it when asked; false (with error()) when no PDF was written.
  bool finish();
  QString error() const { return this->Error; }
  // After finish() in the open mode: whether the desktop started a viewer for the PDF.
  bool opened() const { return this->Opened; }

  // Ends a running conversion (its converter is killed); the thread then finishes on its own.
  void cancel() { this->Cancelled = true; }

  // The PDF beside a report: every ".html" in the path becomes ".pdf".
  static QString pdfBeside(const QString& htmlPath);
  // The converter's program and arguments for one page (the page as a file:// URL).
  static QStringList converterCommand(const QString& htmlPath, const QString& pdfPath, const QString& profile);

Q_SIGNALS:
  void printingStarted();
  void printingFinished();

protected:
  void run() override;

private:
  QString partialPath() const { return this->PdfPath + ".part"; }

  QString HtmlPath;
  QString PdfPath;
  bool OpenAfter = false;
  QString Error;
  bool Opened = false;
  std::atomic<bool> Cancelled{ false };
};

#endif
