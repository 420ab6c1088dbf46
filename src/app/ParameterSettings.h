#pragma once

#include "app/AppContext.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace zel {

// The four path parameters: the transfer program's pickup and return folders,
// the program itself, and the reprint folder. Fields are indexed 0 to 3 in
// that order, as the parameters screen shows them.
class ParameterSettings {
public:
    static constexpr int kFieldCount = 4;

    explicit ParameterSettings(AppContext &context);

    // The stored row's four paths (empty texts when there is no row).
    QStringList load();

    // The "+" of field `field`: the folder picker's request, for the screen to open.
    static ScreenRequest pickRequest(int field);
    // Makes the path the folder picker of field `field` handed back the one
    // in use; returns the field's new text. Nothing is stored.
    QString usePicked(int field, const ScreenResult &picker);

    // The exit button: tests the paths in use; true when the screen may close.
    bool exit();

    struct SaveResult {
        bool saved = false;
        // Blank fields, in order: each gets the focus in turn.
        QList<int> blankFields;
    };
    // The save button: tests the typed fields, stores them and puts them in use.
    SaveResult save(const QStringList &fields);

    // The message for the first of the four paths that does not exist, if any.
    static std::optional<QString> firstInvalid(const QStringList &paths);
    // The four paths in use.
    QStringList inUse() const;
    // Makes `paths` (in field order) the four paths in use.
    void putInUse(const QStringList &paths);
    // Puts the stored paths in use at start-up and says whether one of them is not there.
    void useLoaded(const QStringList &stored);

    static const QString kBlankFields;

private:
    void store(const QStringList &fields);
    bool refuseInvalid(const QStringList &paths);

    AppContext &m_context;
};

} // namespace zel
