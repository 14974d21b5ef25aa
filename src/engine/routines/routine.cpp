/*
 * Drives a C++ coroutine as an Enumerator: MoveNext resumes it up to its next yield, Current reads
 * what that yielded, and the frame is destroyed once the routine ends, fails, loses its owner or
 * is disposed of.
 */
#include "engine/routines/routine.h"

#include <utility>

#include "base/errors.h"

namespace rivelane {

// Owns a coroutine's frame, and frees it as soon as it can take no more steps.
class Routine::Promise::Frame final : public Enumerator {
 public:
  explicit Frame(Promise& promise) : handle_(Handle::from_promise(promise)) {}
  ~Frame() override { Free(); }

  bool MoveNext() override {
    if (running_) throw Error("a routine cannot wait for itself");
    if (!handle_) return false;

    Promise& promise = handle_.promise();
    const bool orphaned = promise.owner_ && !*promise.owner_;
    if (!orphaned) {
      running_ = true;
      handle_.resume();
      running_ = false;
    }
    if (!orphaned && !disposed_ && !handle_.done()) return true;

    // Copied out first, since the promise that holds it goes with the frame.
    const std::exception_ptr failure = promise.failure_;
    Free();
    if (failure) std::rethrow_exception(failure);
    return false;
  }

  Value Current() const override { return handle_ ? handle_.promise().current_ : Value(); }

  void Dispose() override {
    disposed_ = true;
    // During a step the frame is in use, so MoveNext frees it afterwards.
    if (!running_) Free();
  }

 private:
  using Handle = std::coroutine_handle<Promise>;

  void Free() {
    // The handle is emptied before the frame goes, so a second call finds nothing.
    if (handle_) std::exchange(handle_, nullptr).destroy();
  }

  Handle handle_;
  bool running_ = false;
  bool disposed_ = false;
};

Routine Routine::Promise::get_return_object() { return MakeShared<Frame>(*this); }

}  // namespace rivelane
