#pragma once

#include "app/ScreenNames.h"
#include "app/ScreenOpener.h"

#include <QList>
#include <QTest>
#include <functional>

namespace zel::test {

// Records every screen request; an optional action plays the opened screen's part
// and gives what it hands back.
// A request for a name that ScreenNames does not hold fails the test.
class RecordingScreenOpener final : public ScreenOpener {
public:
    using Action = std::function<ScreenResult(const ScreenRequest &)>;

    ScreenResult open(const ScreenRequest &request) override
    {
        if (!ScreenNames::all().contains(request.screen))
            QTest::qFail(qPrintable(QStringLiteral("no screen is named \"%1\"").arg(request.screen)), __FILE__,
                         __LINE__);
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
