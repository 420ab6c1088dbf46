/*
 * Gives the current date and time through an interface, so that callers can work with the system's
 * clock or with an instant that stays fixed until set again.
 */
#pragma once

#include <QDateTime>

namespace zel {

// The one source of "today" and "now".
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Derived from now(), so an implementation supplies only that.
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime fixed)
        : m_now(std::move(fixed))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &fixed) { m_now = fixed; }

private:
    QDateTime m_now;
};

} // namespace zel
