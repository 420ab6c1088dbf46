#pragma once

#include "app/ScreenOpener.h"

#include <QList>
#include <functional>

namespace zel::test {

// Records every screen request; an optional action plays the opened screen's part.
class RecordingScreenOpener final : public ScreenOpener {
public:
    using Action = std::function<bool(const ScreenRequest &)>;

    bool open(const ScreenRequest &request) override
    {
        m_requests.append(request);
        return m_action ? m_action(request) : true;
    }
    void setAction(Action action) { m_action = std::move(action); }
    const QList<ScreenRequest> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    QList<ScreenRequest> m_requests;
    Action m_action;
};

} // namespace zel::test
