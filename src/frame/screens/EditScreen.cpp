/*
 * Builds a dialog of line edits bound by column name and carries values between them and a
 * RegisterEditor. addField() records the edits in m_fields and the editable ones also in
 * m_typedColumns; showRow() fills the former, while typed() collects only the latter. save()
 * passes the typed values to the editor, and apply() carries out its answer. A subclass has to
 * call buttons() before the dialog is shown, because showEvent() relabels both buttons.
 */
#include "frame/screens/EditScreen.h"

#include "frame/RegisterKey.h"
#include "frame/screens/FieldFilter.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

namespace {

const QColor kReadOnlyBackground(255, 255, 192);

} // namespace

EditScreen::EditScreen(std::unique_ptr<RegisterEditor> editor, const ScreenRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_editor(std::move(editor))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The row is read before any field exists, so the fields stay blank until showRow() is called
    // after they are added.
    m_editor->open(request.argumentAs<RegisterKey>().value);
}

QLineEdit *EditScreen::addField(QGridLayout *grid, int row, const QString &label, const QString &column, int maxLength,
                                Entry entry, const QString &after)
{
    auto *edit = new QLineEdit(this);
    // eventFilter() reads the column back from the object name when it calls leftField().
    edit->setObjectName(column);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (entry == Entry::ReadOnly) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignCenter);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kReadOnlyBackground);
        edit->setPalette(palette);
    } else {
        // Date switches on the numeric filter too, but lets "/" through. eventFilter() casts the
        // validator back to FieldFilter, so an editable field must keep this one.
        edit->setValidator(
            new FieldFilter(entry != Entry::Text, edit, entry == Entry::Date ? QStringLiteral("/") : QString()));
        edit->installEventFilter(this);
        m_typedColumns << column;
    }
    // The width follows maxLength held between 3 and 30, or 20 when there is no limit. With a W 12
    // pixels wide and a maxLength of 10, it is 120 * 3 / 4 + 12 = 102 pixels.
    const int width = edit->fontMetrics().horizontalAdvance(u'W') * qBound(3, maxLength > 0 ? maxLength : 20, 30);
    edit->setFixedWidth(width * 3 / 4 + 12);
    m_fields.insert(column, edit);
    auto *caption = new QLabel(label, this);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0, Qt::AlignRight);
    if (after.isEmpty()) {
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
        return edit;
    }
    // The label that follows the field stands right beside it.
    auto *line = new QHBoxLayout;
    line->addWidget(edit);
    line->addWidget(new QLabel(after, this));
    line->addStretch();
    grid->addLayout(line, row, 1);
    return edit;
}

QHBoxLayout *EditScreen::buttons()
{
    m_save = new QPushButton(QStringLiteral("&Salvar"), this);
    m_save->setObjectName(QStringLiteral("Salvar"));
    m_exit = new QPushButton(QStringLiteral("&Sair(Esc)"), this);
    m_exit->setObjectName(QStringLiteral("Sair"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : {m_save, m_exit}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then click
        // one.
        button->setAutoDefault(false);
        button->setMinimumHeight(2 * button->fontMetrics().height() + 12);
        button->setMinimumWidth(100);
        row->addWidget(button);
    }
    connect(m_save, &QPushButton::clicked, this, &EditScreen::save);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void EditScreen::showRow()
{
    const QVariantMap values = m_editor->values();
    for (auto field = m_fields.cbegin(); field != m_fields.cend(); ++field)
        field.value()->setText(values.value(field.key()).toString());
}

QVariantMap EditScreen::typed() const
{
    QVariantMap values;
    for (const QString &column : m_typedColumns)
        values.insert(column, m_fields[column]->text());
    return values;
}

void EditScreen::save()
{
    apply(m_editor->save(typed()));
}

void EditScreen::apply(const SaveResult &result)
{
    switch (result.next) {
    case SaveResult::Next::Focus:
        // The answered field has to be a column added by addField(), since its edit is used
        // straight from the lookup.
        m_fields[result.field]->setFocus();
        break;
    case SaveResult::Next::Close:
        accept();
        break;
    case SaveResult::Next::NextBlank:
        // RegisterEditor::afterWrite() has already started the new row, so this puts the column
        // defaults in the fields.
        showRow();
        m_fields[m_typedColumns.first()]->setFocus();
        break;
    case SaveResult::Next::ShowSaved:
        showRow();
        break;
    case SaveResult::Next::KeepTyped:
        break;
    }
}

void EditScreen::showEvent(QShowEvent *event)
{
    // Override cursors stack, so each one the opener left, such as the wait cursor of
    // ListScreen::include(), has to be popped before the normal pointer returns.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_save->setText(QStringLiteral("&Salvar\r\n< F10 >"));
    m_exit->setText(QStringLiteral("Sai&r\r\n< Esc >"));
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored,
    // and must not pull the focus back to the first field.
    if (!event->spontaneous() && !m_typedColumns.isEmpty())
        m_fields[m_typedColumns.first()]->setFocus();
}

// Showing a dialog hands its focus field a tab focus, which would select the
// whole text; the field opens with the caret at its start instead, so typing
// adds to the shown value rather than replacing it.
ScreenResult EditScreen::handedBack() const
{
    if (m_editor->savedKey().isEmpty())
        return ScreenResult(true);
    return ScreenResult::choice(m_editor->savedKey());
}

void EditScreen::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()); visible && edit) {
        edit->deselect();
        edit->setCursorPosition(0);
    }
}

void EditScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        // Going through click() means that F10 does nothing while the button is disabled.
        m_save->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool EditScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && m_highlight) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        edit->setPalette(palette);
    } else if (event->type() == QEvent::FocusOut) {
        if (m_highlight)
            edit->setPalette(QPalette());
        leftField(edit->objectName());
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextField();
            return true;
        }
        const QString text = key->text();
        // Keys that carry no single printable character, such as arrows, and Ctrl or Alt
        // combinations go to the field unfiltered.
        if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QChar kept = static_cast<const FieldFilter *>(edit->validator())->filter(text[0]);
        // A character the filter changes is inserted here and the event is swallowed, or the edit
        // would add the typed one as well. A dropped character inserts nothing, and an unchanged
        // one goes on to the edit's own handling.
        if (kept != text[0]) {
            if (!kept.isNull())
                edit->insert(QString(kept));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter: the next field, with its whole text selected.
void EditScreen::focusNextField()
{
    focusNextChild();
    // The focus may land on a button, where there is no text to select.
    if (auto *next = qobject_cast<QLineEdit *>(focusWidget()))
        next->selectAll();
}

} // namespace zel
