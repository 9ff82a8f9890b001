// Binds a VTK class to one record of the setup model: the object carries the record, and the
// finalizers its constructor registers copy its own record lists into it.
#ifndef NYRAProxy_h
#define NYRAProxy_h

#include <vector>

template <class Self, class Rec>
class NYRAProxy : public Rec
{
public:
  using Finalizer = void (Self::*)();

  NYRAProxy() = default;
  NYRAProxy(const NYRAProxy&) = delete;
  NYRAProxy& operator=(const NYRAProxy&) = delete;
  virtual ~NYRAProxy() = default;

  // Runs the registered finalizers on self in registration order.
  virtual void Finalize(Self* self)
  {
    for (Finalizer f : this->Finalizers)
      (self->*f)();
  }

  Rec& Record() { return *this; }
  const Rec& Record() const { return *this; }

protected:
  void RegisterFinalizer(Finalizer f) { this->Finalizers.push_back(f); }

private:
  std::vector<Finalizer> Finalizers;
};

#endif
