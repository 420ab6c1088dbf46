#pragma once

#include "app/ScreenRequest.h"
#include "app/screens/ResultScreen.h"
#include "frame/RegisterEditor.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace zel {

// An edit screen: fields bound to the columns of one row, in new mode (a
// blank row with the column defaults) or consult mode (the row of the key
// the opener gives). Every key typed goes through Trata_Tecla, numeric
// fields through Somente_Numeros too; Enter moves to the next field; F10
// saves, Esc leaves without saving. Read-only fields are light yellow.
class EditScreen : public QDialog, public ResultScreen {
    Q_OBJECT

public:
    // The key saved before closing, which the list returns to.
    ScreenResult handedBack() const override;
    QLineEdit *field(const QString &column) const { return m_fields.value(column); }
    void setVisible(bool visible) override;

protected:
    // Date: numeric, and the date separator "/" is kept.
    enum class Entry { Text, Numeric, Date, ReadOnly };

    EditScreen(std::unique_ptr<RegisterEditor> editor, const ScreenRequest &request, QWidget *parent);

    // Adds the field for `column` with its label in row `row` of `grid`;
    // `after` is a label that follows the field.
    QLineEdit *addField(QGridLayout *grid, int row, const QString &label, const QString &column, int maxLength,
                        Entry entry, const QString &after = {});
    // The save and exit buttons, in a row.
    QHBoxLayout *buttons();
    // Shows the edit source's row in the fields.
    void showRow();
    // The typed fields, by column.
    QVariantMap typed() const;
    // Runs the editor's save and does what it answers.
    virtual void save();
    void apply(const SaveResult &result);
    // Focus colour: the focused field takes the tooltip background.
    void highlightFocus() { m_highlight = true; }
    // Runs when the focus leaves a typed field.
    virtual void leftField(const QString &column) { Q_UNUSED(column); }

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<RegisterEditor> m_editor;

private:
    void focusNextField();

    QHash<QString, QLineEdit *> m_fields;
    QStringList m_typedColumns;
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
    bool m_highlight = false;
};

} // namespace zel
