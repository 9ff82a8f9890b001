// A combo box whose read-only line shows the checked rows of its check-list model.
#ifndef NYRAComboBox_h
#define NYRAComboBox_h

#include "NYRASourceClientModule.h"

#include <QComboBox>

class NYRASOURCECLIENT_EXPORT NYRAComboBox : public QComboBox
{
  Q_OBJECT

public:
  explicit NYRAComboBox(QWidget* parent = nullptr);

Q_SIGNALS:
  void dataChanged(const QString& text);

public Q_SLOTS:
  void modelDataChanged();
};

#endif
