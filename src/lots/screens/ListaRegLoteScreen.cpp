#include "lots/screens/ListaRegLoteScreen.h"

#include "lots/screens/GenerationProgress.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zel {

ListaRegLoteScreen::ListaRegLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(
        std::make_unique<LotRegister>(context, request.modeAs<LotRegisterMode>(), request.argumentAs<LotTarget>()),
        parent)
{
    setObjectName(QStringLiteral("Lista_Reg_Lote"));
    QPushButton *consult =
        addButton(QStringLiteral("Consultar"), QStringLiteral("&Consultar"), QStringLiteral("&Consultar\r\n< F11 >"),
                  Qt::Key_F11, [this] { openAndReturn(lots().consult(currentRow())); });
    m_action = addButton(QStringLiteral("Acao"), QStringLiteral("&Ok"),
                         lots().actionCaption() + QStringLiteral("\r\n< F10 >"), Qt::Key_F10, [this] { act(); });
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("&Sair (Esc)"), QStringLiteral("&Cancela\r\n< Esc >"), 0,
                       [this] { closeList(); });
    consult->setVisible(lots().mode() == LotRegisterMode::Remittance);
    setUnsorted();
    setHints({QStringLiteral(" Tipo 0 - Débito normal ; 1 - Cancelamento.")}, HintPlace::UnderGrid);
    build(QStringLiteral("REGISTRO DE LOTES"), {});
}

// Enter on a lot does what F10 does.
void ListaRegLoteScreen::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_action->click();
        return;
    }
    ListScreen::keyPressEvent(event);
}

// The action of the mode; whatever it changed shows when the screen is active again.
// The register has no progress text: a lot repeated from it is only kept drawn.
void ListaRegLoteScreen::act()
{
    const int row = currentRow();
    const ScreenStep step =
        runGeneration(this, nullptr, [this, row](const Progress &progress) { return lots().act(row, progress); });
    if (!step.closes) {
        openAndReturn(step.open);
        return;
    }
    if (step.open)
        m_list->screens().open(*step.open);
    closeList();
}

} // namespace zel
