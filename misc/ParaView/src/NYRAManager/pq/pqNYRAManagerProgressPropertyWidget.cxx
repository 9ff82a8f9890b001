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
  this->InitialHighlight = this->Bar->palette().color(QPalette::Active, QPalette::Highlight);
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
  this->Bar->setValue(v.percent);
  QPalette palette = this->Bar->palette();
  palette.setColor(QPalette::Active, QPalette::Highlight, v.failureColour() ? QColor(Qt::red) : this->InitialHighlight);
  this->Bar->setPalette(palette);
}
