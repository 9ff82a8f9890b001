// The rows of a component's patch table and the rules that keep a row consistent: category flags
// and default refinement levels, refinement groups, AMI patches without partner, the mixing-plane
// count shared by the components an interface joins, and the floor of the gap level.
//
// A row holds its nine cell texts as the table shows them; every rule reads the cells afresh.
// Setters write a cell and run its rule only when the value changes, so a cascade of rules ends.
// What a rule reports (the row's value changed or was confirmed) is queued as a Notice in the order
// the rules report it; the owner takes them after the outermost call and passes them on.
#ifndef NYRAPatchRowRules_h
#define NYRAPatchRowRules_h

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nyra
{
namespace rules
{
enum PatchColumn
{
  NameColumn = 0,
  TypeColumn,
  FrameColumn,
  LockColumn,
  MinRefColumn,
  MaxRefColumn,
  LayersColumn,
  MxpColumn,
  GapRefColumn,
  PatchColumnCount
};

// Flag bits of a patch category.
enum PatchFlag
{
  InletFlag = 1,
  OutletFlag = 2,
  AMIPairFlag = 4,
  WallFlag = 8,
  BladeFlag = 16,
  InterfaceFlag = 32
};

extern const char* const notUsedText;   // "(not used)"
extern const char* const invalidPartner; // ":invalid:"
constexpr int lastCategory = 22;
constexpr int inletInterfaceCategory = 20;
constexpr int outletInterfaceCategory = 21;
constexpr int freestreamInterfaceCategory = 22;

// Cell encodings.
int readCategory(const std::string& text);  // index among the category names; -1 otherwise
std::string writeCategory(int category);    // "(not used)" for a negative value
int readLevel(const std::string& text);     // leading decimal integer; -1 for "?", "N/A", "-"
std::string writeLevel(int level);          // "?" for a negative value
int readGapLevel(const std::string& text);  // -1 for "-"; otherwise as readLevel
std::string writeGapLevel(int level);       // "-" for a negative value
int categoryFlags(int category);            // 0 for -1 and for an index outside the table
// Default (minimum, maximum) levels of a category for a machine type; (1, 4) for a type that is no
// machine type.
std::pair<int, int> defaultLevels(const std::string& machineType, int category);

struct PatchRow
{
  std::array<std::string, PatchColumnCount> cells;
  bool locked = false;  // check state of the lock cell
  bool layersEditable = false;
  bool mxpEditable = false;
  bool categoryRuled = false;  // the editing of cells 6 and 7 follows the category from now on
  std::string nbrPatch;
  int nbrComponent = -1;

  int category() const { return readCategory(cells[TypeColumn]); }
  int minRef() const { return readLevel(cells[MinRefColumn]); }
  int maxRef() const { return readLevel(cells[MaxRefColumn]); }
  int layers() const { return readLevel(cells[LayersColumn]); }
  int mxp() const { return readLevel(cells[MxpColumn]); }
  int gapRef() const { return readGapLevel(cells[GapRefColumn]); }
};

// What the rules read and write outside the table.
class PatchTableContext
{
public:
  virtual ~PatchTableContext() = default;
  virtual std::string machineType() const = 0;
  virtual bool useGapRefinement() const = 0;
  // Reference frames: their count and the name of frame i (false when it has none).
  virtual int frameCount() const = 0;
  virtual bool frameName(int i, std::string& name) const = 0;
  // This component's position among the components (-1 when absent) and their number.
  virtual int componentPosition() const = 0;
  virtual int componentCount() const = 0;
  // The patches of component k: (PatchType, PatchNbrComponent, PatchMxp) each, in list order.
  struct NeighbourPatch
  {
    int type;
    int nbrComponent;
    int mxp;
  };
  virtual std::vector<NeighbourPatch> patchesOf(int component) const = 0;
  // Gives patch i of component k the mixing-plane count m (as a pending value).
  virtual void setNeighbourMxp(int component, int patch, int m) = 0;
  virtual void critical(const std::string& message) = 0;
};

enum class PatchSignal
{
  Name,
  Category,
  RefFrame,
  Groupped,
  MinRef,
  MaxRef,
  Layers,
  NbrPatch,
  NbrComponent,
  Mxp,
  GapRef
};

struct Notice
{
  PatchRow* row;
  PatchSignal signal;
};

class PatchRows
{
public:
  explicit PatchRows(PatchTableContext& context);

  // Rows in table order; the table owns them.
  PatchRow* append(const std::array<std::string, PatchColumnCount>& cells);
  void remove(PatchRow* row);
  void clear();
  const std::vector<std::unique_ptr<PatchRow>>& rows() const { return Rows; }
  int indexOf(const PatchRow* row) const;

  // Position of the first frame whose name equals the row's frame cell; 0 when none does.
  int refFrame(const PatchRow& row) const;

  void setName(PatchRow& row, const std::string& name);
  void setCategory(PatchRow& row, int category);
  void setRefFrame(PatchRow& row, int frame);
  void setGroupped(PatchRow& row, bool locked);
  void setMinRef(PatchRow& row, int level);
  void setMaxRef(PatchRow& row, int level);
  void setLayers(PatchRow& row, int layers);
  void setMxp(PatchRow& row, int mxp);
  void setGapRef(PatchRow& row, int level);
  void setNbrPatch(PatchRow& row, const std::string& partner);
  void setNbrComponent(PatchRow& row, int component);

  // A cell of the row was edited in the table (its text, or the lock's check state, already
  // stored in the row): runs that column's rule.
  void cellChanged(PatchRow& row, int column);

  // The notices queued since the last call, in order.
  std::vector<Notice> takeNotices();

private:
  void notify(PatchRow& row, PatchSignal signal);
  void setLevel(PatchRow& row, int column, int value);
  void runRule(PatchRow& row, int column);
  void categoryRule(PatchRow& row);
  void lockRule(PatchRow& row);
  void levelRule(PatchRow& row, int column);
  void layersRule(PatchRow& row);
  void mxpRule(PatchRow& row);
  void gapRule(PatchRow& row);
  // Other locked rows of the row's category; for interface categories, when narrow is set, only
  // those with the same neighbour component.
  std::vector<PatchRow*> group(const PatchRow& row, bool narrow) const;

  PatchTableContext& Context;
  std::vector<std::unique_ptr<PatchRow>> Rows;
  std::vector<Notice> Notices;
};
}
}

#endif
