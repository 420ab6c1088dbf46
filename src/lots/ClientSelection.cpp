/*
 * Lists the clients with a stored selection mark, and lets the user change the marks and generate
 * a lot from them. The marks live in ZEL_Clientes, not in this object: toggle() and markAll()
 * update the table and then reload the model, and marked() counts in the table. leave() hands over
 * to LotGeneration, which picks the clients by the same mark.
 */
#include "lots/ClientSelection.h"

#include "database/Database.h"
#include "database/ShowingFailure.h"
#include "lots/LotGeneration.h"

namespace zel {

namespace {

// Positions in the column list of definition(), so the two must keep the same order; toggle()
// reads the mark through Selecionado.
enum Column { Conta, Nome, IdEmp, Selecionado };

const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NAO");
const QString kMarked = QStringLiteral("CL_Selecionado = 'SIM'");

} // namespace

const QString ClientSelection::kCreateQuestion =
    QStringLiteral("Deseja criar um novo lote agora?\r\nUsando os clientes selecionados.");

ClientSelection::ClientSelection(AppContext &context, LotTarget target)
    : RegisterList(context, definition(), {})
    , m_target(target)
{
}

ListDefinition ClientSelection::definition()
{
    ListDefinition definition;
    definition.from = QStringLiteral("ZEL_Clientes");
    definition.columns = {
        {QStringLiteral("C. Corrente"), QStringLiteral("CL_Cta_Corrente"), 1500},
        {QStringLiteral("Nome"), QStringLiteral("CL_Nome"), 4000, Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QStringLiteral("CL_Nome_Ordem")},
        {QStringLiteral("Id. Na Empresa"), QStringLiteral("CL_Id_Emp"), 3700},
        {QStringLiteral("Selecionado"), QStringLiteral("CL_Selecionado"), 1500},
    };
    definition.defaultOrder = QStringLiteral("CL_Cta_Corrente");
    definition.keyField = QStringLiteral("CL_Cta_Corrente");
    return definition;
}

QString ClientSelection::marked()
{
    return showingFailure(m_context.messages(), QString(), [&] {
        return Database::scalar(m_context.database(),
                                QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes WHERE ") + kMarked)
                   .toString()
            + u' ';
    });
}

bool ClientSelection::toggle(int row)
{
    if (isEmpty() || row < 0)
        return false;
    // A NULL or empty mark is not "SIM", so the first toggle of such a client selects it.
    const QString mark = model().value(row, Selecionado).toString() == kSim ? kNao : kSim;
    return showingFailure(m_context.messages(), [&] {
        Database::exec(m_context.database(),
                       QStringLiteral("UPDATE ZEL_Clientes SET CL_Selecionado = ? WHERE CL_Cta_Corrente = ?"),
                       {mark, model().key(row)});
        // A failed reading also makes toggle() return false, although the UPDATE has already run.
        model().reload();
    });
}

bool ClientSelection::markAll(bool selected)
{
    return showingFailure(m_context.messages(), [&] {
        Database::exec(m_context.database(), QStringLiteral("UPDATE ZEL_Clientes SET CL_Selecionado = ?"),
                       {selected ? kSim : kNao});
        model().reload();
    });
}

ScreenStep ClientSelection::leave(const Progress &progress)
{
    // The outcome is not checked: a failed reading is shown to the user, and the question still
    // follows.
    showingFailure(m_context.messages(), [&] { model().reload(); });
    // Declining closes the screen without generating a lot; the marks stay stored in the table.
    if (!m_context.messages().ask(Message::question(kCreateQuestion, kTitleMensagem, Answer::No)))
        return {.closes = true};
    return LotGeneration(m_context, m_target).run(LotGeneration::Source::ChosenClients, progress).step();
}

RegisterList::Search ClientSelection::searchSpec() const
{
    return {};
}

std::optional<QString> ClientSelection::dependency(const QVariant &)
{
    return std::nullopt;
}

} // namespace zel
