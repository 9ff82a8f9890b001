// Start-up of the setup plug-in in the GUI: the "ZOZAD" colour preset for the component colours
// and the behaviour that colours the setup source's component surfaces by them. (The main window
// gets no taskbar identity: that is a Windows shell property without a counterpart here.)
#ifndef pqNYRASourceAutostart_h
#define pqNYRASourceAutostart_h

#include "NYRASourceClientModule.h"

#include <QObject>
#include <QPointer>

class pqRepresentation;
class pqView;

class NYRASOURCECLIENT_EXPORT pqNYRASourceRepresentationBehavior : public QObject
{
  Q_OBJECT

public:
  explicit pqNYRASourceRepresentationBehavior(QObject* parent);

public Q_SLOTS:
  void onViewAdded(pqView* view);
  void onRepresentationAdded(pqRepresentation* representation);
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceAutostart : public QObject
{
  Q_OBJECT

public:
  explicit pqNYRASourceAutostart(QObject* parent = nullptr);
  ~pqNYRASourceAutostart() override;

  void onStartup();
  void onShutdown();

  // The twelve colours of the preset, as JSON of a ParaView colour preset named "ZOZAD".
  static const char* ZOZADPreset;

private:
  QPointer<pqNYRASourceRepresentationBehavior> Behavior;
};

#endif
