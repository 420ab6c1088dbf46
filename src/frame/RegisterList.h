#pragma once

#include "app/AppContext.h"
#include "frame/PagedQueryModel.h"

#include <QString>
#include <optional>

namespace zel {

// The rules every list screen shares: the list query in the order the list
// was last sorted by, the count of the total box, the return to the row last
// consulted or saved, sorting by a column, the search and delete patterns and the
// opening of the edit screen. A register fills in its query, its search and
// its dependencies. An unexpected database error is shown with the engine's
// text and leaves the stored data as it was.
class RegisterList {
public:
    RegisterList(AppContext &context, ListDefinition definition, QString editScreen);
    virtual ~RegisterList() = default;
    RegisterList(const RegisterList &) = delete;
    RegisterList &operator=(const RegisterList &) = delete;

    PagedQueryModel &model() { return m_model; }
    const PagedQueryModel &model() const { return m_model; }
    bool isEmpty() const { return m_model.rowCount() == 0; }

    // Runs the list query in the order last sorted by (its default at first;
    // a list that is not sortable keeps its own) and forgets the row to return
    // to. Returns the row for the grid cursor: the row of the key last
    // consulted or handed back by the edit screen, else the first row; -1 for
    // an empty list.
    virtual int activate();
    // The total box: the count the last reload made, followed by one blank.
    QString total() const;
    // Sorts by the data column behind grid column `column`; an empty list is
    // not sorted. False when the order did not change.
    bool sortBy(int column);
    // The data column the list was last sorted by; empty before its first
    // activation, after close() and for a list that is not sortable.
    const QString &order() const { return m_order; }
    // The key of the row the next activation returns to; empty for none.
    const QString &returnKey() const { return m_returnKey; }
    // Leaving the screen: no row chosen, default order next time.
    void close();

    // The search: the row to move the cursor to, or nothing when it stays.
    // Where the list has a name key, an answer that holds a letter finds the
    // first row in list order whose name starts with it.
    std::optional<int> search();
    // The delete: true when the row was deleted and the grid must be read again.
    bool remove(int row);
    // The edit screen in new mode, for the list screen to open.
    ScreenRequest include() const;
    // The edit screen on `row`, for the list screen to open; `row` is the row
    // the list returns to unless the edit screen hands back the key it saved.
    // Nothing when the register refuses (after its message).
    virtual std::optional<ScreenRequest> consult(int row);
    // What the screen include() or consult() asked for handed back when it
    // closed: the key it saved is the row the next activation returns to.
    void returned(const ScreenResult &result);
    // Where the list screen opens what the rules ask for.
    ScreenOpener &screens() const { return m_context.screens(); }

    static const QString kNothingToDelete;
    static const QString kConfirmDelete;

protected:
    struct Search {
        QString prompt;
        QString title;
        QString field;
        QString notFound;
        // The sort key of the name searched for, when the list has one.
        QString nameKey = {};
    };
    virtual Search searchSpec() const = 0;
    // The answer as the search column holds it; nothing (after a message) to stop.
    virtual std::optional<QString> searchValue(const QString &answer) { return answer; }
    // The refusal when other rows depend on this key, else nothing.
    virtual std::optional<QString> dependency(const QVariant &key) = 0;
    // After the row of `key` was deleted, before the list is read again.
    virtual void deleted(const QVariant &) {}

    ScreenRequest editRequest(const QVariant &key) const;
    QVariant storedKey(const QString &text) const;

    AppContext &m_context;

private:
    void deleteRow(const QVariant &key);

    PagedQueryModel m_model;
    QString m_editScreen;
    QString m_order;
    QString m_returnKey;
};

} // namespace zel
