// Gives the post-processing tables and lists the table editors of the case widgets (the
// combo-box delegate with its lines, the 0 to 100 spin box, the non-negative and the plain number
// editors) when
// the client library holds them; without them the cells are edited as plain text.
#include "pqNYRASourcePostProcessingTable.h"

#if __has_include("pqNYRASourceDelegates.h")
#include "pqNYRASourceDelegates.h"

namespace
{
struct RegisterDelegates
{
  RegisterDelegates()
  {
    pqNYRASourcePostProcessingTable::setLineDelegate(
      [](QObject* parent) -> QAbstractItemDelegate* { return new pqNYRASourceComboBoxDelegate(parent); },
      [](QAbstractItemDelegate* delegate, const QList<pqNYRASourcePostProcessingTable::CandidateLine>& lines) {
        auto* combo = qobject_cast<pqNYRASourceComboBoxDelegate*>(delegate);
        if (!combo)
          return;
        combo->eraseLineData();
        for (int i = 0; i < lines.size(); ++i)
          combo->setLineData(i, lines[i].text, lines[i].enabled, lines[i].checkable, lines[i].checked);
      });
    pqNYRASourcePostProcessingTable::setCountDelegate(
      [](QObject* parent) -> QAbstractItemDelegate* { return new pqNYRASourceSpinBoxDelegate(parent); });
    pqNYRASourcePostProcessingTable::setNonNegativeDelegate(
      [](QObject* parent) -> QAbstractItemDelegate* { return new pqNYRASourceNonNegativeDoublesDelegate(parent); });
    pqNYRASourcePostProcessingTable::setNumberDelegate(
      [](QObject* parent) -> QAbstractItemDelegate* { return new pqNYRASourceNumberDelegate(parent); });
    pqNYRASourcePostProcessingTable::setNumberListDelegate(
      [](QObject* parent) -> QAbstractItemDelegate* { return new pqNYRASourceNumberDelegate(parent, true); });
  }
};
const RegisterDelegates registerDelegates;
}
#endif
