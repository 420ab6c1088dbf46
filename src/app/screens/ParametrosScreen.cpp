/*
 * Shows the stored path parameters in one line edit per field and leaves the decisions to
 * m_parametros: what is loaded, what a picked folder turns into, and whether a save or an exit may
 * end the dialog. While the screen is open the edits alone hold what was typed; save() gathers
 * their texts in field order. Esc, the close box and the exit button meet in exit().
 */
#include "app/screens/ParametrosScreen.h"

#include "app/ScreenNames.h"
#include "database/ShowingFailure.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

ParametrosScreen::ParametrosScreen(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_parametros(context)
{
    setObjectName(ScreenNames::Parametros);
    setWindowTitle(QStringLiteral("PARÂMETROS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    const QStringList stored = showingFailure(context.messages(), QStringList(ParameterSettings::kFieldCount),
                                              [this] { return m_parametros.load(); });

    // In field order: the loop reads one label for each field, so a further field needs its label
    // here.
    static const char *const labels[] = {"Remessa:", "Retorno:", "EDI:", "Reimpressão:"};
    auto *grid = new QGridLayout;
    for (int field = 0; field < ParameterSettings::kFieldCount; ++field) {
        // value() gives an empty text for a position the list lacks.
        auto *edit = new QLineEdit(stored.value(field), this);
        edit->setObjectName(QStringLiteral("Tx%1").arg(field));
        edit->setMaxLength(255);
        edit->setMinimumWidth(420);
        m_fields[field] = edit;
        // Bt0 and Bt1 are exit and save, so field 0 has Bt2 and field 3 has Bt5.
        QPushButton *plus = button(field + 2, QStringLiteral("+"));
        connect(plus, &QPushButton::clicked, this, [this, field] { pick(field); });
        grid->addWidget(new QLabel(QString::fromUtf8(labels[field]), this), field, 0);
        grid->addWidget(edit, field, 1);
        grid->addWidget(plus, field, 2);
    }

    m_save = button(1, QStringLiteral("&Salvar"));
    m_exit = button(0, QStringLiteral("&Sair(Esc)"));
    connect(m_save, &QPushButton::clicked, this, &ParametrosScreen::save);
    connect(m_exit, &QPushButton::clicked, this, &ParametrosScreen::exit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window follows its contents' size, so it grows when showEvent() gives the buttons
    // captions of two lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Buttons are pressed by their keys only: Enter presses none of them.
QPushButton *ParametrosScreen::button(int index, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    // ScreenRegistry::create looks buttons up by this name to caption them.
    button->setObjectName(QStringLiteral("Bt%1").arg(index));
    button->setAutoDefault(false);
    return button;
}

void ParametrosScreen::showEvent(QShowEvent *event)
{
    unsetCursor();
    // Set at each show, so captions given to these two buttons earlier are lost. The new text also
    // moves exit's shortcut from Alt+S to Alt+R, which leaves Alt+S to save alone.
    m_save->setText(QStringLiteral("&Salvar\r\n< F10 >"));
    m_exit->setText(QStringLiteral("Sai&r\r\n< Esc >"));
    QDialog::showEvent(event);
}

void ParametrosScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        m_save->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ParametrosScreen::reject()
{
    // Esc and the close box arrive here and take the button's way through exit(). The done() call
    // in Menu::closeOtherScreens does not pass here, so it ends the dialog without asking
    // m_parametros.
    m_exit->click();
}

void ParametrosScreen::pick(int field)
{
    const ScreenResult picker = m_context.screens().open(ParameterSettings::pickRequest(field));
    m_fields[field]->setText(m_parametros.usePicked(field, picker));
}

void ParametrosScreen::save()
{
    QStringList typed;
    for (const QLineEdit *field : m_fields)
        typed << field->text();
    const ParameterSettings::SaveResult result = m_parametros.save(typed);
    // Each call takes the focus from the one before: with fields 1 and 3 blank, in that order, the
    // cursor ends in field 3.
    for (int field : result.blankFields)
        m_fields[field]->setFocus();
    if (result.saved)
        accept();
}

void ParametrosScreen::exit()
{
    // The base class is named because this class's own reject() would click the exit button and
    // come back here.
    if (m_parametros.exit())
        QDialog::reject();
}

} // namespace zel
