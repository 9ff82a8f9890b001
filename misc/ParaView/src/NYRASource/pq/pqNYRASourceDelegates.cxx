/*
 * Creates the editors for table cells and decides what each writes back to the model. The combo
 * delegates fill an item model from Lines, and nyra::rules translates between the cell's stored
 * text and the check states on both load and store. The line-edit delegates attach a number guard
 * and skip the write when the typed text equals the cell numerically, while the spin-box delegates
 * interpret pending text before they store a value.
 */
#include "pqNYRASourceDelegates.h"

#include "NYRAItemRules.h"
#include "NYRASourceSpinBox.h"
#include "pqNYRANumberGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QSpinBox>
#include <QStandardItemModel>

namespace
{
// A table cell in messages: its column's header and its row.
QString cellName(const QModelIndex& index)
{
  // Rows count from 0 in the model but from 1 in messages, so model row 0 is named "row 1".
  const QString header =
    index.model() ? index.model()->headerData(index.column(), Qt::Horizontal).toString() : QString();
  return QString("%1 of row %2").arg(header.isEmpty() ? QString("Cell") : header).arg(index.row() + 1);
}

// The editor's text holds the numbers the cell holds, in another form or the same: "0.50" for
// "0.5", "5e-1", "0500" for "500"; a list of them number by number.
bool sameNumbers(QWidget* editor, const QModelIndex& index, bool list)
{
  // A false result makes the caller go on to the ordinary write, so whatever cannot be compared
  // counts as different.
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (!edit || !edit->hasAcceptableInput())
    return false;
  const QStringList typed = list ? edit->text().split(',') : QStringList{ edit->text() };
  const QString stored = index.data(Qt::EditRole).toString();
  const QStringList held = list ? stored.split(',') : QStringList{ stored };
  if (typed.size() != held.size())
    return false;
  for (int i = 0; i < typed.size(); ++i)
  {
    // Pairs are compared as doubles after trimming: "1, 2.50" matches "1,2.5", since 1 == 1 and
    // 2.5 == 2.5. One entry that does not parse on either side makes the whole text different.
    bool okTyped = false, okHeld = false;
    const double a = QLocale::c().toDouble(typed[i].trimmed(), &okTyped);
    const double b = QLocale::c().toDouble(held[i].trimmed(), &okHeld);
    if (!okTyped || !okHeld || a != b)
      return false;
  }
  return true;
}

}

pqNYRASourceComboBoxDelegate::pqNYRASourceComboBoxDelegate(QObject* parent)
  : QStyledItemDelegate(parent)
{
}

pqNYRASourceComboBoxDelegate::~pqNYRASourceComboBoxDelegate() = default;

void pqNYRASourceComboBoxDelegate::setLineData(int index, const QString& text, bool enabled, bool checkable, bool checked)
{
  if (index < 0)
    return;
  // Growing the list leaves default entries in the gap: setting index 2 on an empty list puts
  // blank, disabled, uncheckable lines at 0 and 1.
  if (index >= this->Lines.size())
    this->Lines.resize(index + 1);
  this->Lines[index] = { text, enabled, checkable, checked };
}

void pqNYRASourceComboBoxDelegate::eraseLineData()
{
  this->Lines.clear();
}

void pqNYRASourceComboBoxDelegate::eraseLine(int index)
{
  // Later lines move up by one, so an index a caller kept for them no longer fits.
  if (index >= 0 && index < this->Lines.size())
    this->Lines.remove(index);
}

bool pqNYRASourceComboBoxDelegate::containsLine(const QString& text) const
{
  for (const ComboLine& line : this->Lines)
    if (line.text == text)
      return true;
  return false;
}

QWidget* pqNYRASourceComboBoxDelegate::makeEditor(QWidget* parent, const QVector<ComboLine>& lines) const
{
  auto* combo = new QComboBox(parent);
  combo->setView(new QListView(combo));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // A new QComboBox holds a QStandardItemModel by default. setEditorData() and setModelData()
  // depend on the same cast and fall back to the base class when it fails.
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  for (int i = 0; i < lines.size(); ++i)
  {
    auto* item = new QStandardItem(lines[i].text);
    item->setEnabled(lines[i].enabled);
    if (lines[i].checkable)
    {
      // setFlags() replaces the whole set, so the enabled state has to be given again here.
      // Leaving out ItemIsSelectable means a checkable line can be ticked but not picked as the
      // current one.
      item->setFlags(lines[i].enabled ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsUserCheckable);
      item->setData(lines[i].checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // The model takes ownership of the item.
    model->setItem(i, 0, item);
  }
  return combo;
}

QWidget* pqNYRASourceComboBoxDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
  return this->makeEditor(parent, this->Lines);
}

void pqNYRASourceComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
  auto* combo = qobject_cast<QComboBox*>(editor);
  auto* model = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
  if (!model)
  {
    QStyledItemDelegate::setEditorData(editor, index);
    return;
  }
  // The display text decides the check marks, while the edit text further down decides the current
  // line.
  const std::string text = index.data(Qt::DisplayRole).toString().toStdString();
  std::vector<nyra::rules::ComboLine> lines;
  for (int i = 0; i < model->rowCount(); ++i)
  {
    QStandardItem* item = model->item(i);
    // Whether a row is checkable comes from Lines by position, not from the item, so Lines must
    // keep its order while an editor is open. The enabled state comes from the item, because a
    // subclass may have changed it for this cell.
    lines.push_back({ item->text().toStdString(), item->isEnabled(), i < this->Lines.size() && this->Lines[i].checkable,
      false });
  }
  const std::vector<bool> checked = nyra::rules::checkedLines(lines, text);
  for (int i = 0; i < model->rowCount(); ++i)
    if (lines[static_cast<std::size_t>(i)].checkable)
      model->item(i)->setData(checked[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  // Text that matches no line exactly, such as one standing for several ticked lines, leaves the
  // combo's current line alone.
  const int current = combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (current >= 0)
    combo->setCurrentIndex(current);
}

void pqNYRASourceComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  auto* combo = qobject_cast<QComboBox*>(editor);
  auto* items = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
  if (!items)
  {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  std::vector<nyra::rules::ComboLine> lines;
  std::vector<bool> checked;
  for (int i = 0; i < items->rowCount(); ++i)
  {
    const bool checkable = i < this->Lines.size() && this->Lines[i].checkable;
    // Every line is passed as enabled, so a disabled line is treated like the others when the
    // stored text is made.
    lines.push_back({ items->item(i)->text().toStdString(), true, checkable, false });
    // Uncheckable rows add false as well, which keeps checked parallel to lines.
    checked.push_back(checkable && items->item(i)->data(Qt::CheckStateRole).toInt() == Qt::Checked);
  }
  const std::string stored = nyra::rules::storedText(lines, checked, combo->currentText().toStdString());
  model->setData(index, QString::fromStdString(stored), Qt::EditRole);
}

pqNYRASourcePatchTypeComboBoxDelegate::pqNYRASourcePatchTypeComboBoxDelegate(QObject* parent)
  : pqNYRASourceComboBoxDelegate(parent)
{
}

QWidget* pqNYRASourcePatchTypeComboBoxDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  // The patch is read from column 0 of the edited row when the editor opens, so a later change
  // there shows the next time an editor is created.
  const std::string patch = index.model() ? index.model()->index(index.row(), 0).data().toString().toStdString() : "";
  // Lines serves all rows of the table, so the enabled states for this patch are worked out on a
  // copy. Each line's own enabled flag is passed to the rule too.
  QVector<ComboLine> lines = this->Lines;
  for (ComboLine& line : lines)
    line.enabled = nyra::rules::typeLineEnabled(patch, { line.text.toStdString(), line.enabled, line.checkable, line.checked });
  return this->makeEditor(parent, lines);
}

pqNYRASourceSpinBoxDelegate::pqNYRASourceSpinBoxDelegate(QObject* parent)
  : QItemDelegate(parent)
{
}

QWidget* pqNYRASourceSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  auto* spin = new NYRASourceStrictSpinBox(parent);
  spin->setMinimum(0);
  spin->setMaximum(100);
  spin->setName(cellName(index));
  return spin;
}

void pqNYRASourceSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
  // A cell whose content is no integer opens at 0, which is what toInt() returns on failure.
  if (auto* spin = qobject_cast<QSpinBox*>(editor))
    spin->setValue(index.data(Qt::EditRole).toInt());
}

void pqNYRASourceSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  if (auto* spin = qobject_cast<QSpinBox*>(editor))
  {
    // Applies typed text that the spin box has not processed yet; otherwise value() could still be
    // the earlier number.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
  }
}

void pqNYRASourceSpinBoxDelegate::updateEditorGeometry(
  QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
  // The editor takes the whole cell instead of the smaller text area that QItemDelegate would work
  // out.
  editor->setGeometry(option.rect);
}

pqNYRASourceGapRefSpinBoxDelegate::pqNYRASourceGapRefSpinBoxDelegate(QObject* parent)
  : QItemDelegate(parent)
{
}

QWidget* pqNYRASourceGapRefSpinBoxDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  auto* spin = new NYRASourceSpinBox(parent);
  // -1 lies one step below the lowest real value, 0, and stands for the disabled state that the
  // cell stores as "-".
  spin->setMinimum(-1);
  spin->setMaximum(100);
  spin->setName(cellName(index));
  spin->setToolTip("To disable cycle down to \"-\"");
  return spin;
}

void pqNYRASourceGapRefSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
  // The cell is read as text because it may hold "-"; toInt() would turn that into 0, which is a
  // valid entry here.
  if (auto* spin = qobject_cast<QSpinBox*>(editor))
    spin->setValue(nyra::rules::gapEditorValue(index.data(Qt::EditRole).toString().toStdString()));
}

void pqNYRASourceGapRefSpinBoxDelegate::setModelData(
  QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  if (auto* spin = qobject_cast<QSpinBox*>(editor))
  {
    spin->interpretText();
    // -1 is stored as "-" and never as a number, whereas 5 is stored as the integer 5.
    if (spin->value() == -1)
      model->setData(index, QString("-"), Qt::EditRole);
    else
      model->setData(index, spin->value(), Qt::EditRole);
  }
}

void pqNYRASourceGapRefSpinBoxDelegate::updateEditorGeometry(
  QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
  editor->setGeometry(option.rect);
}

pqNYRASourceNonNegativeDoublesDelegate::pqNYRASourceNonNegativeDoublesDelegate(QObject* parent)
  : QItemDelegate(parent)
{
}

QWidget* pqNYRASourceNonNegativeDoublesDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  auto* edit = new QLineEdit(parent);
  pqNYRANumberGuard* guard = pqNYRANumberGuard::attach(edit, false, cellName(index));
  guard->setRange(0, 10000000);
  guard->setRefusedBelow(0);
  return edit;
}

pqNYRASourceNumberDelegate::pqNYRASourceNumberDelegate(QObject* parent, bool list)
  : QItemDelegate(parent)
  , List(list)
{
}

QWidget* pqNYRASourceNumberDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  auto* edit = new QLineEdit(parent);
  // No range is set, unlike in the non-negative delegate, because coordinates and directions may
  // be below zero.
  pqNYRANumberGuard* guard = pqNYRANumberGuard::attach(edit, false, cellName(index));
  if (this->List)
    guard->setList(true);
  return edit;
}

void pqNYRASourceNumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  // The base class writes the editor's text to the model. Skipping that call means a mere
  // respelling causes no setData(), and so no change signal from the model.
  if (!sameNumbers(editor, index, this->List))
    QItemDelegate::setModelData(editor, model, index);
}

void pqNYRASourceNonNegativeDoublesDelegate::setModelData(
  QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  // The list flag is fixed to false since this editor holds a single number.
  if (!sameNumbers(editor, index, false))
    QItemDelegate::setModelData(editor, model, index);
}
