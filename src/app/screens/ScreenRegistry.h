#pragma once

#include "app/AppContext.h"
#include "app/ScreenOpener.h"

#include <QHash>
#include <functional>

class QDialog;
class QWidget;

namespace zel {

// The production screen opener: builds the named screen from its factory,
// gives it the request's title and captions, and runs it modally.
class ScreenRegistry final : public ScreenOpener {
public:
    // A factory may build nothing (after telling why): the screen then does not open.
    using Factory = std::function<QDialog *(AppContext &, const ScreenRequest &, QWidget *parent)>;

    void setContext(AppContext *context) { m_context = context; }
    void add(const QString &screen, Factory factory) { m_factories.insert(screen, std::move(factory)); }
    // A screen built from the context, the request and the parent.
    template <typename Screen>
    void add(const QString &screen)
    {
        add(screen, [](AppContext &context, const ScreenRequest &request, QWidget *parent) -> QDialog * {
            return new Screen(context, request, parent);
        });
    }
    bool contains(const QString &screen) const { return m_factories.contains(screen); }

    ScreenResult open(const ScreenRequest &request) override;
    // Builds the screen without running it (for tests and for callers that show it themselves).
    QDialog *create(const ScreenRequest &request, QWidget *parent) const;

private:
    AppContext *m_context = nullptr;
    QHash<QString, Factory> m_factories;
};

} // namespace zel
