#pragma once

#include "app/ReturnScreenMode.h"
#include "base/Progress.h"
#include "interchange/ActionOutcome.h"
#include "interchange/ReturnSummary.h"

#include <QString>

namespace zel {

class AppContext;

// The action of the return screen on the chosen file: reports are moved to
// the processed files, returns are processed or imported as clients, by the
// screen's mode.
class ReturnFileAction {
public:
    using Mode = ReturnScreenMode;

    ReturnFileAction(AppContext &context, Mode mode);

    Mode mode() const { return m_mode; }

    // Before the screen shows the return folder: a missing folder is created
    // after asking; false when the user declines and the screen must close.
    bool ensureReturnFolder();

    // `name` is the chosen file inside `folder`; empty when none is chosen.
    ActionOutcome run(const QString &folder, const QString &name, const Progress &progress = {});
    // What the return of the last run applied; nothing when none was applied.
    const std::optional<ReturnSummary> &summary() const { return m_summary; }

private:
    ActionOutcome transferReport(const QString &folder, const QString &name);

    AppContext &m_context;
    Mode m_mode;
    std::optional<ReturnSummary> m_summary;
};

} // namespace zel
