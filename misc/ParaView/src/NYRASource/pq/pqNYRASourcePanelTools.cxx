/*
 * Helpers that adjust Qt and ParaView widgets once a panel has been built, mostly by walking the
 * children of a given root. Event filters look after column widths and the wheel, while the
 * walkers change focus policies, tool tips, file filters and dialog start folders in place and
 * accept a null root. The walkers can run again on the same root, since each recognises what it
 * has already treated. dialogStart and panelSearchBox look upwards instead, to what encloses a
 * proxy or widget.
 */
#include "pqNYRASourcePanelTools.h"

#include "NYRASourcePropertyLookup.h"

#include <pqFileChooserWidget.h>
#include <pqFileDialog.h>
#include <pqInteractivePropertyWidget.h>
#include <pqPropertiesPanel.h>
#include <pqPropertyWidget.h>
#include <pqSearchBox.h>
#include <vtkSMProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdlib>

#include "NYRAPanelDebug.h"

bool nyraDebugPanels()
{
  // Read once, on the first call: a later change of the environment has no effect, and a variable
  // set to an empty text still counts as on.
  static const bool on = std::getenv("PV_DEBUG_PANELS") != nullptr;
  return on;
}

pqNYRASourceGridLayoutSizeLock::pqNYRASourceGridLayoutSizeLock(QObject* parent)
  : QObject(parent)
  , Timer(new QTimer(this))
{
  // A zero single-shot timer fires when control returns to the event loop, so ten resizes in one
  // turn restart it ten times and lead to one updateWidth.
  this->Timer->setSingleShot(true);
  this->Timer->setInterval(0);
  connect(this->Timer, &QTimer::timeout, this, &pqNYRASourceGridLayoutSizeLock::updateWidth);
}

void pqNYRASourceGridLayoutSizeLock::addWidget(QGridLayout* layout, QWidget* widget)
{
  this->Widgets.append(qMakePair(layout, widget));
  widget->installEventFilter(this);
}

bool pqNYRASourceGridLayoutSizeLock::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::Resize)
    this->Timer->start();
  return QObject::eventFilter(watched, event);
}

void pqNYRASourceGridLayoutSizeLock::updateWidth()
{
  ++this->Updates;
  int w = 0;
  // Size hints of 80 and 120 give both grids a column 0 of at least 120. Hints are measured rather
  // than actual widths, so widening a column does not by itself raise the next maximum.
  for (const auto& entry : this->Widgets)
    if (entry.second)
      w = std::max(w, entry.second->sizeHint().width());
  for (const auto& entry : this->Widgets)
    if (entry.first)
      entry.first->setColumnMinimumWidth(0, w);
}

bool hardScrollFilter::eventFilter(QObject* obj, QEvent* event)
{
  if (event->type() == QEvent::Wheel)
  {
    auto* widget = qobject_cast<QWidget*>(obj);
    if (widget && !widget->hasFocus())
    {
      // Both lines are needed: returning true keeps the editor from changing its value, and the
      // ignored event lets Qt offer the wheel turn to the parent.
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(obj, event);
}

void strongScrollFilter(QObject* root)
{
  if (!root)
    return;
  const auto widgets = root->findChildren<QWidget*>();
  for (QWidget* widget : widgets)
  {
    if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
      qobject_cast<QAbstractSlider*>(widget))
    {
      // One filter per editor, however often the panel installs them.
      if (widget->findChild<hardScrollFilter*>(QString(), Qt::FindDirectChildrenOnly))
        continue;
      // StrongFocus leaves out focus by wheel, which would let a wheel turn focus the editor and
      // so get past the filter. The filter is a child of the editor: it is deleted along with it,
      // and the search above finds it.
      widget->setFocusPolicy(Qt::StrongFocus);
      widget->installEventFilter(new hardScrollFilter(widget));
    }
  }
}

void pqNYRASourceDblclkPushButton::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::MiddleButton)
  {
    Q_EMIT this->middleClicked();
    return;
  }
  QPushButton::mouseReleaseEvent(event);
}

void pqNYRASourceDblclkPushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The base handler, which would treat the second press as a new press, is left out: a double
  // click with the left button gives one clicked() and one doubleClicked().
  event->accept();
  Q_EMIT this->doubleClicked();
}

pqSearchBox* panelSearchBox(const QWidget* widget)
{
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto* panel = qobject_cast<const pqPropertiesPanel*>(w))
      return panel->findChild<pqSearchBox*>();
  return nullptr;
}

QString panelSearchText(const QWidget* widget)
{
  pqSearchBox* box = panelSearchBox(widget);
  return box ? box->text().trimmed() : QString();
}

bool labelMatches(vtkSMProperty* property, const QString& text)
{
  const char* label = property ? property->GetXMLLabel() : nullptr;
  // An empty text is ruled out first because contains() would find it in any label.
  return !text.isEmpty() && label && QString::fromUtf8(label).contains(text, Qt::CaseInsensitive);
}

void leftAlignToolTips(QWidget* root)
{
  if (!root)
    return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets)
  {
    QString tip = widget->toolTip();
    if (tip.contains(QLatin1String("align=\"justify\"")))
      widget->setToolTip(tip.replace(QLatin1String("align=\"justify\""), QLatin1String("align=\"left\"")));
  }
}

void offerAllFiles(QWidget* root)
{
  if (!root)
    return;
  const QString all = QStringLiteral("All files (*)");
  for (auto* chooser : root->findChildren<pqFileChooserWidget*>())
  {
    const QString filter = chooser->extension();
    if (!filter.isEmpty() && !filter.split(QStringLiteral(";;")).contains(all))
      chooser->setExtension(filter + QStringLiteral(";;") + all);
  }
}

QString dialogStart(vtkSMProxy* proxy, const QString& path)
{
  QString setupFolder;
  if (vtkSMProperty* setup = nyra::findPropertyUp(proxy, "SetupFile"))
  {
    vtkSMUncheckedPropertyHelper file(setup);
    const char* name = file.GetNumberOfElements() > 0 ? file.GetAsString(0) : nullptr;
    if (name && *name)
      setupFolder = QFileInfo(QString::fromUtf8(name)).absolutePath();
  }
  const QString held = path.trimmed();
  if (!held.isEmpty())
  {
    QFileInfo at(held);
    // With the setup file in /case, "geo/part.stl" becomes /case/geo/part.stl and the dialog opens
    // in /case/geo, or in /case if geo is missing. The climb below ends at the root, whose
    // absolutePath is itself.
    if (at.isRelative() && !setupFolder.isEmpty())
      at = QFileInfo(QDir(setupFolder).filePath(held));
    if (!at.isRelative() || !setupFolder.isEmpty())
    {
      QString folder = at.isDir() ? at.absoluteFilePath() : at.absolutePath();
      while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
      if (QFileInfo(folder).isDir())
        return QDir::cleanPath(folder);
    }
  }
  return setupFolder;
}

void startChoosersAtTheirPaths(QWidget* root)
{
  if (!root)
    return;
  for (auto* chooser : root->findChildren<pqFileChooserWidget*>())
  {
    auto* button = chooser->findChild<QToolButton*>();
    auto* field = chooser->findChild<QLineEdit*>();
    if (!button || !field || chooser->property("nyraStartsAtPath").toBool())
      continue;
    // The mark keeps a second run from connecting another handler, which would open a second
    // dialog per click.
    chooser->setProperty("nyraStartsAtPath", true);
    // ParaView's own dialog opens in the working folder, whatever the field holds.
    QObject::disconnect(button, nullptr, chooser, nullptr);
    // Title, filters and mode are read at the click, so later changes to the chooser count. The
    // chooser is the connection's context, which ends the handler with it.
    QObject::connect(button, &QToolButton::clicked, chooser, [chooser, field] {
      pqPropertyWidget* owner = nullptr;
      for (QWidget* w = chooser->parentWidget(); w && !owner; w = w->parentWidget())
        owner = qobject_cast<pqPropertyWidget*>(w);
      const QString title = chooser->title().isEmpty() ? QStringLiteral("Open File:") : chooser->title();
      const QString filters = chooser->extension().isEmpty() ? QStringLiteral("All files (*)") : chooser->extension();
      pqFileDialog dialog(chooser->server(), chooser, title,
        dialogStart(owner ? owner->proxy() : nullptr, chooser->singleFilename()), filters);
      dialog.setFileMode(chooser->useDirectoryMode() ? pqFileDialog::Directory
          : chooser->acceptAnyFile()                 ? pqFileDialog::AnyFile
          : chooser->forceSingleFile()               ? pqFileDialog::ExistingFile
                                                     : pqFileDialog::ExistingFiles);
      if (dialog.exec() != QDialog::Accepted)
        return;
      const QStringList files = dialog.getSelectedFiles();
      if (!files.isEmpty())
        field->setText(chooser->forceSingleFile() ? files.first() : pqFileChooserWidget::joinFilenames(files));
    });
  }
}

void keepPreviewTick(pqInteractivePropertyWidget* widget, QCheckBox* box, bool showing,
  const std::function<void()>& baseEvent)
{
  // The tick is read before baseEvent, which may change it, and put back with signals blocked so
  // that restoring it triggers no toggle handling.
  const bool wanted = box && box->isChecked();
  baseEvent();
  if (!box)
    return;
  {
    QSignalBlocker block(box);
    box->setChecked(wanted);
  }
  if (showing && widget->isWidgetVisible() != wanted)
    widget->setWidgetVisible(wanted);
}
