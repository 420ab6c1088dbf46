#pragma once

#include "app/AppContext.h"
#include "frame/RecordEditor.h"

#include <QString>
#include <QVariantMap>

namespace zel {

// What an edit screen does after its save button.
struct SaveResult {
    enum class Next {
        Focus,     // a question was answered "correct it": focus `field`
        Close,     // close the screen
        NextBlank, // saved in new mode: show the new blank row, focus the first field
        ShowSaved, // saved, the screen stays open on the saved row
        KeepTyped, // refused: nothing written, the typed values stay
    };
    Next next = Next::KeepTyped;
    QString field;
};

// The rules behind an edit screen: which row it shows and how its save
// checks and writes the typed fields.
class RegisterEditor {
public:
    RegisterEditor(AppContext &context, const QString &table, const QString &keyField, const QStringList &fields);
    virtual ~RegisterEditor() = default;
    RegisterEditor(const RegisterEditor &) = delete;
    RegisterEditor &operator=(const RegisterEditor &) = delete;

    // Consult mode on `key`, new mode for an invalid key. False (after the
    // engine's text is shown) when the row cannot be read.
    bool open(const QVariant &key);
    bool isNew() const { return m_record.isNew(); }
    // The row's fields as the screen shows them.
    virtual QVariantMap values() const { return m_record.values(); }
    // The save button with the typed editable fields.
    virtual SaveResult save(const QVariantMap &typed) = 0;
    // The key of the row saved before closing, which the list returns to;
    // empty when the screen closed on nothing saved in consult mode.
    const QString &savedKey() const { return m_savedKey; }

    static const QString kCorrect;

protected:
    // "<problem>" CR LF "Deseja Corrigir ? ": Yes focuses `field`, No closes.
    SaveResult correctOrClose(const QString &problem, const QString &field);
    // Writes the `fields` of `typed` as texts; false, after the `refused`
    // message, when the engine refuses the row (a key already taken).
    bool writeTyped(const QVariantMap &typed, const QStringList &fields, const QString &refused);
    // After a write: a fresh blank row in new mode, else close on the saved row.
    SaveResult afterWrite(bool wasNew);

    // Closing on the saved row: the list returns to it, even when its key was changed.
    SaveResult closeOnSaved();

    AppContext &m_context;
    RecordEditor m_record;

private:
    QString m_savedKey;
};

} // namespace zel
