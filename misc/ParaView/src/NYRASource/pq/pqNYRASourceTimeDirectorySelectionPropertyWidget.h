// The source time of a mapped initial condition: the time directories of the source case,
// ordered by time; the value is the chosen directory's name, "N/A" when there is none.
#ifndef pqNYRASourceTimeDirectorySelectionPropertyWidget_h
#define pqNYRASourceTimeDirectorySelectionPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QString>

class QComboBox;
class QHBoxLayout;

class NYRASOURCECLIENT_EXPORT pqNYRASourceTimeDirectorySelectionPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString currentText READ currentText WRITE setCurrentText NOTIFY currentTextChanged)

public:
  pqNYRASourceTimeDirectorySelectionPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceTimeDirectorySelectionPropertyWidget() override;

  QString currentText() const;
  QComboBox* comboBox() const { return this->Combo; }

Q_SIGNALS:
  void currentTextChanged(const QString& text);

public Q_SLOTS:
  void OpenFOAMCaseChanged();
  void setCurrentText(const QString& text);
  void selectionChanged(const QString& text);

private:
  QHBoxLayout* Layout;
  QComboBox* Combo;
  vtkSMProperty* Property;
  vtkSMProperty* CaseProperty = nullptr;
  // The value while the list has no current entry: the property's own until a listed directory
  // was shown, "N/A" once the list lost its entries.
  QString Unlisted;
};

#endif
