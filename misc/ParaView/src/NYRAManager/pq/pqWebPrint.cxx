#include "pqWebPrint.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QUrl>
#include <QWebFrame>

pqWebPrint::pqWebPrint(QObject* parent)
  : QObject(parent)
{
}

void pqWebPrint::setPaths(const QString& htmlPath, const QString& pdfPath, bool openAfter)
{
  this->HtmlPath = htmlPath;
  this->PdfPath = pdfPath;
  this->OpenAfter = openAfter;
}

QString pqWebPrint::pdfBeside(const QString& htmlPath)
{
  QString pdf = htmlPath;
  pdf.replace(".html", ".pdf", Qt::CaseSensitive);
  return pdf;
}

bool pqWebPrint::run(QWebFrame* frame)
{
  this->Running = true;
  Q_EMIT this->printingStarted();
  const QString partial = this->PdfPath + ".part";
  bool written = false;
  if (frame)
  {
    QFile::remove(partial);
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(partial);
      printer.setPageSize(QPageSize(QPageSize::A4));
      frame->print(&printer);
    }
    written = QFileInfo(partial).size() > 0;
    if (written)
    {
      QFile::remove(this->PdfPath);
      written = QFile::rename(partial, this->PdfPath);
    }
    if (!written)
    {
      QFile::remove(partial);
    }
  }
  this->Running = false;
  Q_EMIT this->printingFinished();
  if (written && this->OpenAfter)
  {
    QDesktopServices::openUrl(QUrl::fromLocalFile(this->PdfPath));
  }
  return written;
}
