// The block tree of the filter's input for one of its block index properties. ParaView's tree
// widget reports a change whenever the input's structure is read again (a new time, an update of
// the input); this one reports only a change of the chosen blocks, so that Apply lights up when
// there is something to apply.
#ifndef pqBladeUnrollBlocksWidget_h
#define pqBladeUnrollBlocksWidget_h

#include <pqPropertyWidget.h>

class pqDataAssemblyPropertyWidget;

class pqBladeUnrollBlocksWidget : public pqPropertyWidget
{
  Q_OBJECT
  typedef pqPropertyWidget Superclass;

public:
  pqBladeUnrollBlocksWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqBladeUnrollBlocksWidget() override;

  void apply() override;
  void reset() override;
  void updateWidget(bool showingAdvanced) override;

private:
  // Whether the blocks checked in the tree are others than the property's applied ones.
  bool choiceDiffers() const;

  pqDataAssemblyPropertyWidget* Tree;
};

#endif
