// A list of record objects held by the source (or by a component record): one counted
// reference and one modified command per record, both released when the record leaves the list.
#ifndef NYRARecordList_h
#define NYRARecordList_h

#include "vtkNYRASourceModifiedCommand.h"

#include <algorithm>
#include <vector>

template <class R>
class NYRARecordList
{
public:
  struct Entry
  {
    R* Record;
    unsigned long Tag; // observer tag; 0 when an earlier entry of the same record observes it
  };

  // False for a null record.
  bool Add(vtkObject* holder, R* record)
  {
    if (!record)
      return false;
    const bool listed = std::any_of(
      this->Entries.begin(), this->Entries.end(), [record](const Entry& e) { return e.Record == record; });
    unsigned long tag = 0;
    if (!listed)
    {
      vtkNYRASourceModifiedCommand* command = vtkNYRASourceModifiedCommand::New();
      command->SetTarget(holder);
      tag = record->AddObserver(vtkCommand::ModifiedEvent, command, 0.0f);
      command->Delete();
    }
    record->Register(holder);
    this->Entries.push_back({ record, tag });
    return true;
  }

  // Releases the records from the last to the first.
  void RemoveAll(vtkObject* holder)
  {
    while (!this->Entries.empty())
    {
      Entry e = this->Entries.back();
      this->Entries.pop_back();
      if (e.Tag)
        e.Record->RemoveObserver(e.Tag);
      e.Record->UnRegister(holder);
    }
  }

  // The model section gets exactly one element per record, copied after the record's own
  // finalizers ran.
  template <class Section>
  void Finalize(Section& section)
  {
    const size_t n = this->Entries.size();
    section.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
      R* record = this->Entries[i].Record;
      record->Finalize(record);
      section[i] = record->Record();
    }
  }

  size_t Size() const { return this->Entries.size(); }
  R* At(size_t i) const { return this->Entries[i].Record; }

private:
  std::vector<Entry> Entries;
};

#endif
