/*
 * Builds the form for one client on top of EditScreen, with a ClientEditor behind it, and keeps
 * the account number laid out as ClientEditor::formatAccount gives it. The constructor names a
 * column for each field, arranges the grid, the group box and the buttons, and calls showRow()
 * last, when all the fields exist. After that the account is rewritten in place at two moments:
 * when the focus leaves it and at the start of a save.
 */
#include "registers/screens/ClientEditScreen.h"

#include "app/ScreenNames.h"
#include "registers/ClientEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zel {

namespace {

const QString kAccount = QStringLiteral("CL_Cta_Corrente");

} // namespace

ClientEditScreen::ClientEditScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : EditScreen(std::make_unique<ClientEditor>(context), request, parent)
{
    setObjectName(ScreenNames::Cadastra_Clientes);
    setWindowTitle(QStringLiteral("CLIENTES"));
    auto *grid = new QGridLayout;
    addField(grid, 0, QStringLiteral("Nome:"), QStringLiteral("CL_Nome"), 30, Entry::Text);
    addField(grid, 1, QStringLiteral("Conta Corrente:"), kAccount, 14, Entry::Numeric);
    addField(grid, 2, QStringLiteral("Id. cliente:"), QStringLiteral("CL_Id_Emp"), 25, Entry::Text);
    addField(grid, 3, QStringLiteral("CPF/CNPF:"), QStringLiteral("CL_CNPJ_CPF"), 25, Entry::Text,
             QStringLiteral("(SOMENTE NUMEROS)"));
    grid->setColumnStretch(3, 1);

    auto *frame = new QGroupBox(QStringLiteral("Opção pelo Débito Automático"), this);
    frame->setObjectName(QStringLiteral("Opcao"));
    auto *option = new QGridLayout(frame);
    addField(option, 0, QStringLiteral("Tipo:"), QStringLiteral("CL_Tp_Opcao"), 1, Entry::ReadOnly,
             QStringLiteral("(1-Exclusão | 2-Inclusão) "));
    // Only the type is centred; the date reads from the left.
    addField(option, 1, QStringLiteral("Data:"), QStringLiteral("CL_Dta_Opcao"), 10, Entry::ReadOnly)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    option->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons());
    // Holds the window at the size the layout asks for, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    highlightFocus();
    showRow();
}

void ClientEditScreen::formatAccount()
{
    QLineEdit *account = field(kAccount);
    account->setText(ClientEditor::formatAccount(account->text()));
}

void ClientEditScreen::save()
{
    // Comes before the base save, so that the account is laid out even when the focus never left
    // its field.
    formatAccount();
    EditScreen::save();
}

void ClientEditScreen::leftField(const QString &column)
{
    if (column == kAccount)
        formatAccount();
}

} // namespace zel
