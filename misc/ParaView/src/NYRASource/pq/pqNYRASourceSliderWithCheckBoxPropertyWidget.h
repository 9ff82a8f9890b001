// A count of 0 (off, check box clear) or 1 to 5 (check box set, count on a range widget).
#ifndef pqNYRASourceSliderWithCheckBoxPropertyWidget_h
#define pqNYRASourceSliderWithCheckBoxPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class QCheckBox;
class QGridLayout;
class QLabel;
class pqIntRangeWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSliderWithCheckBoxPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(int data READ getData WRITE setData)

public:
  pqNYRASourceSliderWithCheckBoxPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  // Gives 0 while there is no range widget, the same as for a clear check box.
  int getData() const;
  void setData(int value);
  QCheckBox* checkBox() const { return this->CheckBox; }
  pqIntRangeWidget* range() const { return this->Range; }

Q_SIGNALS:
  // Follows each valueChanged of the range widget and tells the property link to read the data
  // again.
  void dataChanged();

public Q_SLOTS:
  void checkBoxChanged();
  void sliderChanged();

private:
  vtkSMProperty* SMProperty;
  QGridLayout* Layout;
  // The check box and range stay null when the property is not an integer vector.
  QCheckBox* CheckBox = nullptr;
  pqIntRangeWidget* Range = nullptr;
  // Null unless the property's hints have a Labels element.
  QLabel* RangeLabel = nullptr;
  QString CheckBoxText;
};

#endif
