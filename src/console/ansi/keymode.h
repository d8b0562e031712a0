// The terminal mode of the pause: each key at once and unseen, restored on every way out.
#pragma once

namespace zefro {

/// While it lives, the terminal on `fd` hands over each key as it is pressed
/// and does not echo it. Its settings are put back exactly as they were when
/// it ends, and also when a signal ends or stops the process meanwhile (the
/// mode comes back when the process is continued). One at a time.
class keymode {
  public:
    explicit keymode(int fd);
    ~keymode();
    keymode(const keymode &) = delete;
    keymode &operator=(const keymode &) = delete;

  private:
    bool changed_ = false;
};

} // namespace zefro
