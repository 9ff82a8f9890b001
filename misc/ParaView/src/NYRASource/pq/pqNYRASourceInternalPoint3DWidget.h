// The internal point of a component: three coordinates and ParaView's draggable sphere.
#ifndef pqNYRASourceInternalPoint3DWidget_h
#define pqNYRASourceInternalPoint3DWidget_h

#include "NYRASourceClientModule.h"

#include <pqInteractivePropertyWidget.h>

class QCheckBox;
class pqLineEdit;

class NYRASOURCECLIENT_EXPORT pqNYRASourceInternalPoint3DWidget : public pqInteractivePropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceInternalPoint3DWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
  ~pqNYRASourceInternalPoint3DWidget() override;

  QCheckBox* showBox() const { return this->ShowBox; }

protected:
  // Hidden with its panel (another source selected, a search that passes it by) the preview goes
  // and the "show" box keeps the user's choice, which shown again it follows.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

public Q_SLOTS:
  void placeWidget() override;

private:
  pqLineEdit* Coordinates[3] = {};
  pqLineEdit* Radius = nullptr;
  QCheckBox* ShowBox = nullptr;
};

#endif
