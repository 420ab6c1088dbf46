#pragma once

namespace zel {

// Shows the busy pointer for its lifetime; does nothing in a program without
// a graphical interface (zel-batch, tests without a window system).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_active;
};

} // namespace zel
