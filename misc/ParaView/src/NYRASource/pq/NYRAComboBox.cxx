/*
 * The summary is rebuilt from column 0 of the model at each modelDataChanged call, so that slot
 * has to run after a check state changes.
 */
#include "NYRAComboBox.h"

#include <QLineEdit>
#include <QStandardItemModel>

NYRAComboBox::NYRAComboBox(QWidget* parent)
  : QComboBox(parent)
{
  // lineEdit() is null until the box is editable, so this call comes first.
  this->setEditable(true);
  this->lineEdit()->setReadOnly(true);
}

void NYRAComboBox::modelDataChanged()
{
  auto* model = qobject_cast<QStandardItemModel*>(this->model());
  if (!model)
  {
    this->lineEdit()->setText(QString());
    return;
  }
  QStringList checked;
  for (int row = 0; row < model->rowCount(); ++row)
  {
    QStandardItem* item = model->item(row, 0);
    if (item && item->checkState() == Qt::Checked)
      checked << item->text();
  }
  // Checked rows A and C give "A,C"; with none checked the first row's text stands in.
  QString summary;
  if (!checked.isEmpty())
    summary = checked.join(",");
  else if (model->rowCount() > 0 && model->item(0, 0))
    summary = model->item(0, 0)->text();
  this->lineEdit()->setText(summary);
  this->lineEdit()->setReadOnly(true);
}
