/*
 * Shows a progress value held in a string property as text and fill on a bar. The property link
 * hands each new string to setProgress, which parses it and sets text, percent and colour
 * together.
 */
#include "pqNYRAManagerProgressPropertyWidget.h"

#include "ProgressValue.hpp"

#include <QHBoxLayout>
#include <QPalette>
#include <QProgressBar>

pqNYRAManagerProgressPropertyWidget::pqNYRAManagerProgressPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Bar(new QProgressBar(this))
{
  this->setShowLabel(true);
  this->Bar->setRange(0, 100);
  this->Bar->setValue(0);
  this->Bar->setAlignment(Qt::AlignCenter);
  this->Bar->setFormat(QString());
  // Kept before any failure recolours the bar, so that setProgress can go back to it.
  for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
    this->InitialHighlight[group] = this->Bar->palette().color(group, QPalette::Highlight);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(this->Bar);
  this->addPropertyLink(this, "progress", SIGNAL(progressChanged(const QString&)), property);
}

std::string pqNYRAManagerProgressPropertyWidget::Format(int kind, int percent, const std::string& text)
{
  return nyramanager::formatProgress(kind, percent, text);
}

void pqNYRAManagerProgressPropertyWidget::setProgress(const QString& value)
{
  const nyramanager::ProgressValue v = nyramanager::parseProgress(value.toStdString());
  this->Bar->setFormat(QString::fromStdString(v.text));
  // QProgressBar ignores a value outside 0 to 100, and the bar then stays where it was.
  this->Bar->setValue(v.percent);
  // Red in every state of the window: a message box (a refused command) leaves it inactive.
  QPalette palette = this->Bar->palette();
  // "2|40|Failed" gives 40 percent in red; a following "0|50|Running" gets the stored colour back.
  for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
    palette.setColor(group, QPalette::Highlight, v.failureColour() ? QColor(Qt::red) : this->InitialHighlight[group]);
  this->Bar->setPalette(palette);
}
