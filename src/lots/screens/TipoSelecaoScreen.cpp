/*
 * Builds a dialog that collects how a new lot is made and hands the choice to NewLot. The
 * constructor lays out two groups of radio buttons, the number field and the buttons; activate()
 * puts a fresh proposal in the field, both when the dialog is shown and after a lot screen has
 * been opened from it. F10 and the Ok button both end in confirm(), which runs NewLot::confirm()
 * under the progress label and lets its outcome decide whether the dialog stays, starts over or
 * closes.
 */
#include "lots/screens/TipoSelecaoScreen.h"

#include "app/AppContext.h"
#include "lots/screens/GenerationProgress.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zel {

namespace {

// A frame of options, the first one chosen; each option's id is its
// position, which is the value of its NewLot::Selection or movement code.
QGroupBox *options(const QString &name, const QString &title, const QStringList &captions, QButtonGroup *group,
                   QWidget *parent)
{
    // `captions` must hold at least one entry, since the button with id 0 is checked at the end
    // without a test. That first check also means checkedId() has an option to return when
    // confirm() reads the group.
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto *layout = new QVBoxLayout(frame);
    for (int id = 0; id < captions.size(); ++id) {
        auto *option = new QRadioButton(captions[id], frame);
        option->setObjectName(name + QString::number(id));
        group->addButton(option, id);
        layout->addWidget(option);
    }
    group->button(0)->setChecked(true);
    return frame;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in the number
    // field would then press one.
    created->setAutoDefault(false);
    // Room for two lines of text, as activate() gives both buttons a second line with their key. A
    // font 16 pixels high gives 2 * 16 + 12 = 44.
    created->setMinimumSize(110, 2 * created->fontMetrics().height() + 12);
    return created;
}

} // namespace

TipoSelecaoScreen::TipoSelecaoScreen(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_newLot(context)
    , m_selection(new QButtonGroup(this))
    , m_movement(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Tipo_Selecao"));
    setWindowTitle(QStringLiteral("TIPO DE SELEÇÃO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *frames = new QHBoxLayout;
    frames->addWidget(options(QStringLiteral("TipoSelecao"), QStringLiteral("Tipo de Seleção"),
                              {QStringLiteral("Todos os Clientes"),
                               QStringLiteral("Os Mesmos Clientes da Última Seleção"), QStringLiteral("Selecionar")},
                              m_selection, this));
    frames->addWidget(options(QStringLiteral("TipoLote"), QStringLiteral("Tipo de Lote"),
                              {QStringLiteral("Débito Normal"), QStringLiteral("Cancelamento de Débito")}, m_movement,
                              this),
                      0, Qt::AlignTop);

    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("ProximoLote"));
    m_number->setMaxLength(5);
    m_number->setFixedWidth(m_number->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *caption = new QLabel(QStringLiteral("Próximo Nº Lote"), this);
    caption->setBuddy(m_number);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("Progresso"));
    m_ok = button(QStringLiteral("Ok"), QStringLiteral("&Ok"), this);
    m_exit = button(QStringLiteral("Sair"), QStringLiteral("&Sair (Esc)"), this);
    connect(m_ok, &QPushButton::clicked, this, &TipoSelecaoScreen::confirm);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *number = new QHBoxLayout;
    number->addWidget(caption);
    number->addWidget(m_number);
    number->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(number);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TipoSelecaoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Activating on those would replace a number the user has already typed.
    if (!event->spontaneous())
        activate();
}

// The radio buttons are left alone, so the last choice of selection and kind carries over to the
// next lot.
void TipoSelecaoScreen::activate()
{
    m_ok->setText(QStringLiteral("&Ok\r\n< F10 >"));
    m_exit->setText(QStringLiteral("&Cancela\r\n< Esc >"));
    m_progress->clear();
    m_number->setText(m_newLot.proposal());
    m_number->setFocus();
    m_number->selectAll();
}

void TipoSelecaoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        // Going through click() gives the key the same path as the mouse, and a disabled button
        // ignores both. Other keys go on to QDialog, where Esc rejects.
        m_ok->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TipoSelecaoScreen::confirm()
{
    QString number = m_number->text();
    // The ids are caption positions: "Selecionar" gives selection 2 and "Cancelamento de Débito"
    // gives movement 1. Reordering the captions in the constructor would change what is created.
    const auto selection = static_cast<NewLot::Selection>(m_selection->checkedId());
    const auto movement = static_cast<int16_t>(m_movement->checkedId());
    const NewLot::Outcome outcome = runGeneration(this, m_progress, [&](const Progress &progress) {
        return m_newLot.confirm(number, selection, movement, progress);
    });
    // Written back whatever the outcome, so the field shows the number as NewLot::confirm() left
    // it.
    m_number->setText(number);
    switch (outcome) {
    case NewLot::Outcome::FocusNumber:
        m_number->setFocus();
        m_number->selectAll();
        break;
    case NewLot::Outcome::Refused:
        break;
    case NewLot::Outcome::Open:
        // The dialog stays, and the new activation replaces the used number with the next
        // proposal.
        m_context.screens().open(m_newLot.next());
        activate();
        break;
    case NewLot::Outcome::Close:
        m_context.screens().open(m_newLot.next());
        accept();
        break;
    }
}

} // namespace zel
