// Cell editors of the panel's tables: a combo box with optional check-box lines, its variant for
// the patch type, integer spin boxes (one that shows -1 as "-"), and a non-negative number field.
#ifndef pqNYRASourceDelegates_h
#define pqNYRASourceDelegates_h

#include "NYRASourceClientModule.h"

#include <QItemDelegate>
#include <QStyledItemDelegate>
#include <QVector>

class NYRASOURCECLIENT_EXPORT pqNYRASourceComboBoxDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  struct ComboLine
  {
    QString text;
    bool enabled = false;
    bool checkable = false;
    bool checked = false;
  };

  explicit pqNYRASourceComboBoxDelegate(QObject* parent = nullptr);
  ~pqNYRASourceComboBoxDelegate() override;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  void setLineData(int index, const QString& text, bool enabled, bool checkable, bool checked);
  void eraseLineData();
  void eraseLine(int index);
  bool containsLine(const QString& text) const;
  const QVector<ComboLine>& lines() const { return this->Lines; }

protected:
  // The editor for a given list of lines, enabled as enabledLine says.
  QWidget* makeEditor(QWidget* parent, const QVector<ComboLine>& lines) const;

  QVector<ComboLine> Lines;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchTypeComboBoxDelegate : public pqNYRASourceComboBoxDelegate
{
  Q_OBJECT

public:
  explicit pqNYRASourcePatchTypeComboBoxDelegate(QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceSpinBoxDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  explicit pqNYRASourceSpinBoxDelegate(QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceGapRefSpinBoxDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  explicit pqNYRASourceGapRefSpinBoxDelegate(QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceNonNegativeDoublesDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  explicit pqNYRASourceNonNegativeDoublesDelegate(QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The same number typed in another form ("0.50" for "0.5") leaves the cell as it was.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// Any number in C notation (a coordinate, a direction): what is no number, or cannot be held, is
// refused at the commit and the cell keeps its value.
class NYRASOURCECLIENT_EXPORT pqNYRASourceNumberDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  // list: the cell holds numbers separated by "," (span heights).
  explicit pqNYRASourceNumberDelegate(QObject* parent = nullptr, bool list = false);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The same numbers typed in another form ("0.50" for "0.5") leave the cell as it was.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
  bool List;
};

#endif
