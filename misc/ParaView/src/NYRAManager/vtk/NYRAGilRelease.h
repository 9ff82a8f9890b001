// Lets go of Python's lock for the life of the object when the calling thread holds it: the
// library's scripts take it on the job threads, which a waiting main thread must not block.
#ifndef NYRAGilRelease_h
#define NYRAGilRelease_h

class NYRAGilRelease
{
public:
  NYRAGilRelease();
  ~NYRAGilRelease();
  NYRAGilRelease(const NYRAGilRelease&) = delete;
  NYRAGilRelease& operator=(const NYRAGilRelease&) = delete;

private:
  void* state = nullptr;
};

#endif
