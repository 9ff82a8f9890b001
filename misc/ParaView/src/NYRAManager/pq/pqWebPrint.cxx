/*
 * Converts an HTML page to PDF by running headless Chromium as a child process of a worker thread.
 * run() lets the converter write a ".part" file beside the target and leaves its outcome in Error;
 * finish() waits for the thread, then renames that file to the target and opens it if asked. The
 * paths are set before the thread starts and read by both steps. Only Cancelled is atomic, since
 * it is the one member meant to change from outside during a conversion.
 */
#include "pqWebPrint.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace
{
const char* const Converter = "chromium";
// A converter that hangs is ended after this long.
const int ConverterLimitMs = 10 * 60 * 1000;

// Chromium refuses to start its sandbox for the superuser; the owner of /proc/self is the
// process's effective user.
bool superuser()
{
  return QFileInfo("/proc/self").ownerId() == 0;
}
}

pqWebPrint::pqWebPrint(QObject* parent)
  : QThread(parent)
{
}

pqWebPrint::~pqWebPrint()
{
  this->cancel();
  this->wait();
}

void pqWebPrint::setPaths(const QString& htmlPath, const QString& pdfPath, bool openAfter)
{
  if (this->isRunning())
  {
    return;
  }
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

QStringList pqWebPrint::converterCommand(const QString& htmlPath, const QString& pdfPath, const QString& profile)
{
  QStringList command{ Converter, "--headless", "--disable-gpu", "--no-pdf-header-footer",
    "--user-data-dir=" + profile, "--print-to-pdf=" + pdfPath };
  if (superuser())
  {
    command << "--no-sandbox";
  }
  // An argument list, never a shell: any character of a path reaches the converter unchanged.
  command << QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath()).toString(QUrl::FullyEncoded);
  return command;
}

void pqWebPrint::run()
{
  this->Cancelled = false;
  this->Error.clear();
  Q_EMIT this->printingStarted();
  const QString partial = this->partialPath();
  // A partial file left by an earlier run would otherwise pass the size check below as this run's
  // output.
  QFile::remove(partial);
  const QString program = QStandardPaths::findExecutable(Converter);
  // A profile of its own keeps this Chromium apart from a browser the user has open; the directory
  // is deleted when run() returns.
  QTemporaryDir profile(QDir::tempPath() + "/nyra-pdf-XXXXXX");
  if (program.isEmpty())
  {
    this->Error = QString("The PDF converter \"%1\" was not found on PATH.").arg(Converter);
  }
  else if (!QFileInfo(this->HtmlPath).isFile())
  {
    this->Error = QString("The report \"%1\" does not exist.").arg(this->HtmlPath);
  }
  else
  {
    QStringList command = converterCommand(this->HtmlPath, partial, profile.path());
    // QProcess takes the program separately, here as the full path found on PATH, so the bare name
    // at the front is dropped.
    command.removeFirst();
    QProcess converter;
    // Merged channels let the error message below quote what the converter wrote to stderr.
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(program, command);
    QElapsedTimer clock;
    clock.start();
    bool ended = converter.waitForStarted(30000);
    if (!ended)
    {
      this->Error = QString("The PDF converter \"%1\" could not be started.").arg(program);
    }
    // Waiting in slices of 200 ms lets a cancel or the time limit take effect soon without a busy
    // loop.
    while (ended && !converter.waitForFinished(200))
    {
      if (this->Cancelled || clock.elapsed() > ConverterLimitMs)
      {
        converter.kill();
        converter.waitForFinished(5000);
        this->Error = this->Cancelled ? QString("The PDF conversion was stopped.")
                                      : QString("The PDF converter did not finish within %1 minutes.")
                                          .arg(ConverterLimitMs / 60000);
        ended = false;
      }
    }
    // An exit code of 0 is not enough: a missing or empty file has size 0 and counts as a failure
    // too.
    if (ended && (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0 ||
                   QFileInfo(partial).size() == 0))
    {
      const QStringList output = QString::fromLocal8Bit(converter.readAll()).trimmed().split('\n');
      this->Error = QString("The PDF converter ended with code %1: %2")
                      .arg(converter.exitCode())
                      .arg(output.isEmpty() ? QString() : output.last().trimmed());
    }
  }
  if (!this->Error.isEmpty())
  {
    QFile::remove(partial);
  }
  Q_EMIT this->printingFinished();
}

bool pqWebPrint::finish()
{
  this->wait();
  const QString partial = this->partialPath();
  if (this->Error.isEmpty())
  {
    // QFile::rename() does not overwrite, so an existing PDF has to go first.
    QFile::remove(this->PdfPath);
    if (!QFile::rename(partial, this->PdfPath))
    {
      this->Error = QString("The converted file could not be moved to \"%1\".").arg(this->PdfPath);
      QFile::remove(partial);
    }
  }
  if (!this->Error.isEmpty())
  {
    return false;
  }
  this->Opened = false;
  if (this->OpenAfter)
  {
    this->Opened = QDesktopServices::openUrl(QUrl::fromLocalFile(this->PdfPath));
  }
  return true;
}
