/*
 * Shows the log output of each known source in a dock window, with two text pages per source, one
 * for each entry of the stream selector. Pages maps a source to its pair; pipelineSourceAdded()
 * and pipelineSourceRemoved() keep it in step with the server manager model and then rebuild the
 * source selector. The two update methods append lines to a page whether or not it is on display.
 * Selection changes all end in showSelectedPage(), which leaves at most one page visible, and
 * saving and cleaning act on that page.
 */
#include "pqNYRAManagerLogWindow.h"

#include "LogLine.hpp"

#include <pqApplicationCore.h>
#include <pqFileDialog.h>
#include <pqPipelineSource.h>
#include <pqServerManagerModel.h>
#include <vtkSMProxy.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include "NYRAPanelDebug.h"
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>


// Compared with the XML label of a source's proxy, not with the name the user sees in the
// pipeline, so renaming a source does not drop its log.
const QStringList pqNYRAManagerLogWindow::knownSources = { "NYRA Manager", "NYRA Compare" };

namespace
{
bool known(pqPipelineSource* source)
{
  return source && source->getProxy() && source->getProxy()->GetXMLLabel() &&
    pqNYRAManagerLogWindow::knownSources.contains(QString::fromUtf8(source->getProxy()->GetXMLLabel()));
}
}

pqNYRAManagerLogWindow::pqNYRAManagerLogWindow(QWidget* parent)
  : Superclass(parent)
  , Container(new QWidget(this))
  , Layout(new QGridLayout(this->Container))
  , Sources(new QComboBox(this->Container))
  , Streams(new QComboBox(this->Container))
  , Save(new QPushButton("Save output to file...", this->Container))
  , Clean(new QPushButton("Clean window", this->Container))
{
  this->setWindowTitle("NYRA Output");
  this->setObjectName("pqNYRAManagerLogWindow");
  // The position matters: showSelectedPage() takes index 0 for the first page of a pair and index
  // 1 for the second.
  this->Streams->addItem("Duvane output");
  this->Streams->addItem("Solver output");
  this->Layout->addWidget(this->Sources, 0, 0, Qt::AlignTop);
  this->Layout->addWidget(this->Streams, 0, 1, Qt::AlignTop);
  this->Layout->addWidget(this->Save, 0, 2, Qt::AlignTop);
  this->Layout->addWidget(this->Clean, 0, 3, Qt::AlignTop);
  this->setWidget(this->Container);

  connect(this->Save, &QPushButton::clicked, this, &pqNYRAManagerLogWindow::saveLogText);
  connect(this->Clean, &QPushButton::clicked, this, &pqNYRAManagerLogWindow::cleanLogText);
  connect(this->Sources, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &pqNYRAManagerLogWindow::managerSelectionChanged);
  connect(this->Streams, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &pqNYRAManagerLogWindow::logSelectionChanged);

  if (pqApplicationCore* core = pqApplicationCore::instance())
  {
    pqServerManagerModel* model = core->getServerManagerModel();
    connect(model, &pqServerManagerModel::sourceAdded, this, &pqNYRAManagerLogWindow::pipelineSourceAdded);
    // This signal comes before the removal, while the source's proxy can still be asked for its
    // label. The source is then still listed in the model, which is why rebuildSelector() is told
    // to leave it out.
    connect(model, &pqServerManagerModel::preSourceRemoved, this, &pqNYRAManagerLogWindow::pipelineSourceRemoved);
  }
}

pqNYRAManagerLogWindow::~pqNYRAManagerLogWindow() = default;

QPair<QPlainTextEdit*, QPlainTextEdit*> pqNYRAManagerLogWindow::pages(pqPipelineSource* source) const
{
  // value() returns the pair of nulls for an unknown source without adding an entry to the map.
  return this->Pages.value(source, qMakePair<QPlainTextEdit*, QPlainTextEdit*>(nullptr, nullptr));
}

QPlainTextEdit* pqNYRAManagerLogWindow::newPage()
{
  auto* page = new QPlainTextEdit(this->Container);
  page->setReadOnly(true);
  QFont font("Courier");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  page->setFont(font);
  // Past a million lines the page drops its oldest ones, which bounds the memory a long run takes.
  page->setMaximumBlockCount(1000000);
  return page;
}

void pqNYRAManagerLogWindow::duvaLogUpdate(pqPipelineSource* source, int streamID, QString line)
{
  auto it = this->Pages.find(source);
  // A line can name a source that has no pages, such as one already removed; it is reported and
  // dropped.
  if (it == this->Pages.end())
  {
    NYRA_DEBUG_PANELS() << "Invalid pipeline source pointer (" << source
                               << ") passed to pqNYRAManagerLogWindow::duvaLogUpdate.";
    return;
  }
  QPlainTextEdit* page = it->first;
  // appendPlainText() writes in the current format, so the format is put back afterwards, or the
  // colour of one line would carry over to the next.
  const QTextCharFormat saved = page->currentCharFormat();
  QTextCharFormat coloured = saved;
  switch (nyramanager::logLevelColour(streamID))
  {
    case nyramanager::LogColourPaletteText:
      // Read for each line, so new lines follow a changed palette while those already written keep
      // their colour.
      coloured.setForeground(QApplication::palette().color(QPalette::Text));
      break;
    case nyramanager::LogColourDarkYellow:
      coloured.setForeground(QColor(Qt::darkYellow));
      break;
    case nyramanager::LogColourRed:
      coloured.setForeground(QColor(Qt::red));
      break;
    case nyramanager::LogColourMagenta:
      coloured.setForeground(QColor(Qt::magenta));
      break;
    case nyramanager::LogColourUnchanged:
      break;
  }
  page->setCurrentCharFormat(coloured);
  page->appendPlainText(line);
  page->setCurrentCharFormat(saved);
}

void pqNYRAManagerLogWindow::foamLogUpdate(pqPipelineSource* source, QString line)
{
  auto it = this->Pages.find(source);
  if (it == this->Pages.end())
  {
    NYRA_DEBUG_PANELS() << "Invalid pipeline source pointer (" << source
                               << ") passed to pqNYRAManagerLogWindow::foamLogUpdate.";
    return;
  }
  it->second->appendPlainText(line);
}

void pqNYRAManagerLogWindow::makeVisible()
{
  if (this->isVisible())
  {
    this->raise();
  }
}

void pqNYRAManagerLogWindow::showSelectedPage()
{
  // The selector stores the source as a bare pointer. It is only compared with the map's keys here
  // and never followed. An empty selector gives null, which hides every page.
  pqPipelineSource* selected = this->Sources->count() > 0
    ? static_cast<pqPipelineSource*>(this->Sources->currentData(Qt::UserRole).value<void*>())
    : nullptr;
  const int stream = this->Streams->currentIndex();
  for (auto it = this->Pages.begin(); it != this->Pages.end(); ++it)
  {
    const bool mine = selected && it.key() == selected;
    it->first->setVisible(mine && stream == 0);
    it->second->setVisible(mine && stream == 1);
  }
}

void pqNYRAManagerLogWindow::managerSelectionChanged(int)
{
  this->showSelectedPage();
}

void pqNYRAManagerLogWindow::logSelectionChanged(int)
{
  this->showSelectedPage();
}

void pqNYRAManagerLogWindow::pipelineSourceAdded(pqPipelineSource* source)
{
  if (!known(source))
  {
    return;
  }
  auto old = this->Pages.find(source);
  if (old != this->Pages.end())
  {
    // A source announced twice gets fresh pages. The old ones are closed at once but deleted later
    // by the event loop, and insert() below replaces their pair.
    old->first->close();
    old->second->close();
    old->first->deleteLater();
    old->second->deleteLater();
  }
  QPlainTextEdit* library = this->newPage();
  QPlainTextEdit* solver = this->newPage();
  // The two pages have a layout row each and span the four controls above. A hidden widget takes
  // no room, so the visible one fills the space.
  this->Layout->addWidget(library, 1, 0, 1, 4);
  this->Layout->addWidget(solver, 2, 0, 1, 4);
  library->show();
  solver->show();
  this->Pages.insert(source, qMakePair(library, solver));
  this->showSelectedPage();
  // Comes after the insert, because the rebuild selects a source and shows its page, which must be
  // in the map by then.
  this->updateProxySelectionList();
}

void pqNYRAManagerLogWindow::pipelineSourceRemoved(pqPipelineSource* source)
{
  if (!known(source))
  {
    return;
  }
  auto it = this->Pages.find(source);
  if (it == this->Pages.end())
  {
    return;
  }
  it->first->close();
  it->second->close();
  it->first->deleteLater();
  it->second->deleteLater();
  // Erased before the rebuild, whose showSelectedPage() walks the map and would otherwise touch
  // the closed pages.
  this->Pages.erase(it);
  this->rebuildSelector(source);
}

void pqNYRAManagerLogWindow::updateProxySelectionList()
{
  this->rebuildSelector(nullptr);
}

void pqNYRAManagerLogWindow::rebuildSelector(pqPipelineSource* leavingOut)
{
  pqPipelineSource* remembered = this->Sources->count() > 0
    ? static_cast<pqPipelineSource*>(this->Sources->currentData(Qt::UserRole).value<void*>())
    : nullptr;
  // A removed source cannot stay selected. With null passed in, this changes nothing.
  if (remembered == leavingOut)
  {
    remembered = nullptr;
  }
  // clear() and the first addItem() change the current index; unblocked, each would switch pages
  // on a half-filled list.
  this->Sources->blockSignals(true);
  this->Sources->clear();
  int index = 0;
  if (pqApplicationCore* core = pqApplicationCore::instance())
  {
    for (pqPipelineSource* source : core->getServerManagerModel()->findItems<pqPipelineSource*>())
    {
      if (source == leavingOut || !known(source))
      {
        continue;
      }
      // With nothing remembered the first known source is taken. For sources A, B and C with B
      // selected, removing B selects A at index 0, while removing A keeps B, now at index 0.
      if (!remembered)
      {
        remembered = source;
      }
      if (source == remembered)
      {
        index = this->Sources->count();
      }
      this->Sources->addItem(QIcon(), source->getSMName(), QVariant::fromValue<void*>(source));
    }
  }
  this->Sources->blockSignals(false);
  this->Sources->setCurrentIndex(this->Sources->count() > 0 ? index : -1);
  // Called explicitly because setCurrentIndex() emits nothing when the index stays the same, even
  // though another source may now stand there.
  this->showSelectedPage();
}

QPlainTextEdit* pqNYRAManagerLogWindow::shownPage() const
{
  for (auto it = this->Pages.begin(); it != this->Pages.end(); ++it)
  {
    // isVisibleTo() asks whether the page would show if this window did, so the selected page is
    // found even while the window is closed.
    if (it->first->isVisibleTo(this))
    {
      return it->first;
    }
    if (it->second->isVisibleTo(this))
    {
      return it->second;
    }
  }
  return nullptr;
}

void pqNYRAManagerLogWindow::saveLogText()
{
  // Tested before the dialog, so nobody picks a file name when there is no page to save.
  if (!this->shownPage())
  {
    return;
  }
  // The null server makes the dialog browse the local file system, where writeText() creates the
  // file.
  pqFileDialog dialog(nullptr, this, "Save log", QString(), "Text files (*.txt);;All files (*)");
  dialog.setFileMode(pqFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.getSelectedFiles().isEmpty())
  {
    return;
  }
  this->saveShownPage(dialog.getSelectedFiles().first());
}

bool pqNYRAManagerLogWindow::saveShownPage(const QString& file)
{
  QPlainTextEdit* shown = this->shownPage();
  if (!shown)
  {
    return false;
  }
  if (!writeText(file, shown->toPlainText()))
  {
    QMessageBox::warning(this, "Save log", QString("The log could not be written to \"%1\".").arg(file));
    return false;
  }
  return true;
}

bool pqNYRAManagerLogWindow::writeText(const QString& file, const QString& text)
{
  QFile out(file);
  // An existing file is emptied first, so no remainder of a longer old log is left behind the new
  // text.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
  {
    return false;
  }
  QTextStream stream(&out);
  stream.setCodec("UTF-8");
  stream << text;
  // Pushes the buffered text out before the result is read; otherwise a write that fails, on a
  // full disk for instance, would still be reported as success.
  stream.flush();
  return stream.status() == QTextStream::Ok && out.error() == QFileDevice::NoError;
}

void pqNYRAManagerLogWindow::cleanLogText()
{
  for (auto it = this->Pages.begin(); it != this->Pages.end(); ++it)
  {
    // Only the page on display is emptied; the other stream and the other sources keep their text.
    if (it->first->isVisibleTo(this))
    {
      it->first->clear();
    }
    if (it->second->isVisibleTo(this))
    {
      it->second->clear();
    }
  }
}
