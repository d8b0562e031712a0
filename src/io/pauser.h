// What a run calls when it waits for a key, as the console's pause command does.
#pragma once

#include <utility>

namespace zefro {

/// Waits for a key (or, where no rider can press one, does not). A class of
/// its own, not a function object: while the browser page waits, every call
/// on the stack must be one the build names (see page/waitingfunctions.json).
class pauser {
  public:
    virtual void pause() = 0;

  protected:
    pauser() = default;
    ~pauser() = default;
    pauser(const pauser &) = default;
    pauser &operator=(const pauser &) = default;
};

/// A pause that calls a function, for runs that are not at a console.
template <class Function> class pauseby final : public pauser {
  public:
    explicit pauseby(Function f) : f_(std::move(f)) {}
    void pause() override { f_(); }

  private:
    Function f_;
};

} // namespace zefro
