/*
 * Shows one lot's rows as a register list and carries out the changes made to them from the lot
 * screen. activate() reads the lock and the creation stamp, which the later calls use without
 * reading them again. Changes to the whole lot go from an input box through a rule to update(),
 * which removeClient() and clientPicked() also use: it runs the change in a transaction and
 * reloads the model. Adding a client takes two steps, addClient() giving the request for the
 * picker and clientPicked() writing its choice.
 */
#include "lots/LotList.h"

#include "app/ScreenNames.h"
#include "app/Suporte.h"
#include "base/Digits.h"
#include "database/Database.h"
#include "database/DateOrder.h"
#include "database/ShowingFailure.h"
#include "database/Transaction.h"
#include "lots/DueDateRule.h"
#include "lots/LotLock.h"
#include "lots/LotRows.h"
#include "lots/LotTarget.h"
#include "lots/TypedAmount.h"
#include "lots/ValueRule.h"
#include "registers/ClientList.h"

#include <QDate>

namespace zel {

const QString LotList::kNothingToRemove = QStringLiteral("Não há registros a excluir...");
const QString LotList::kNothingToUpdate = QStringLiteral("Não há registros a atualizar...");
const QString LotList::kNothingToEdit = QStringLiteral("Não há registro a ser editar...");
const QString LotList::kNothingToAddTo =
    QStringLiteral("Não é possível incluir cliente: o lote não tem registros, e o cliente incluído toma o Tipo "
                   "(0 - Débito normal ; 1 - Cancelamento) de um registro do lote.");
const QString LotList::kLockedNotice =
    QStringLiteral("Lote bloqueado para alterações: a remessa deste lote aguarda a transmissão no diretório do EDI.");
const QString LotList::kUpdateTitle = QStringLiteral("ATUALIZAR TODOS OS REGISTROS DO LOTE");
const QString LotList::kDuePrompt = QStringLiteral("Informe a data no formato (dd/mm/aaaa)");
const QString LotList::kValuePrompt = QStringLiteral("Informe a valor no formato (99999,99)");
const QString LotList::kEmptyAnswer = QStringLiteral("Procedimento não realizado. \rParâmetro inválido...");

namespace {

// Pads with zeros on the left: lot 7 becomes "000007".
QString sixDigits(qint64 number)
{
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

Message information(const QString &text)
{
    return {text, kTitleMensagem, MessageIcon::Information};
}

} // namespace

QString LotList::confirmRemove(const QString &name, const QString &account)
{
    return QStringLiteral("Confirma a exclusão do cliente neste lote?\r\rNome : ") + name + QStringLiteral("\rConta: ")
        + account;
}

LotList::LotList(AppContext &context, qint32 lot)
    : RegisterList(context, definition(context.company().code, lot), ScreenNames::Consulta_Reg_Lote)
    , m_lot(lot)
{
}

// Builds the query and columns of the grid. The company and lot are bound in the order of the two
// marks in `where`, and the columns must stand in the order of the Column enum, because
// model().value(row, Nome) and the like go by position.
ListDefinition LotList::definition(int16_t company, qint32 lot)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    ListDefinition definition;
    // A row whose account no client has any more is shown with an empty name.
    // The name is read only for the rows shown (or sorted by it): a count or
    // a page far down the lot walks the lot's index alone.
    definition.from = QStringLiteral("(SELECT ZEL_Remessas.*, (SELECT CL_Nome FROM ZEL_Clientes WHERE "
                                     "CL_Cta_Corrente = RM_Cta_Corrente) AS CL_Nome, (SELECT CL_Nome_Ordem FROM "
                                     "ZEL_Clientes WHERE CL_Cta_Corrente = RM_Cta_Corrente) AS CL_Nome_Ordem "
                                     "FROM ZEL_Remessas)");
    // Filters on the company as well as the lot, since two companies may use the same lot number.
    definition.where = QStringLiteral("RM_Cod_Emp = ? AND RM_NSA_Rem = ?");
    definition.whereValues = {company, lot};
    // RM_Cod_Movimento is listed twice: the untitled column of width 0 is the one movementOf()
    // reads, the last one is shown as "Tipo". Name and due date carry a separate sort expression,
    // so they are not ordered by the text shown.
    definition.columns = {
        {QString(), QStringLiteral("RM_NSA_Rem"), 0},
        {QStringLiteral("Nome"), QStringLiteral("CL_Nome"), 3500, Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QStringLiteral("CL_Nome_Ordem")},
        {QStringLiteral("C.Corrente"), QStringLiteral("RM_Cta_Corrente"), 1300},
        {QStringLiteral("Id. Na Empresa"), QStringLiteral("RM_Id_Emp"), 2200},
        {QStringLiteral("Vencimento"), QStringLiteral("RM_Dta_Vencimento"), 1300, Qt::AlignLeft | Qt::AlignVCenter,
         nullptr, DateOrder::keyOf(QStringLiteral("RM_Dta_Vencimento"))},
        {QStringLiteral("Valor"), QStringLiteral("RM_Vlr_Debito"), 1200, right, TypedAmount::shown},
        {QString(), QStringLiteral("RM_Dta_Criacao"), 0},
        {QString(), QStringLiteral("RM_Hra_Criacao"), 0},
        {QString(), QStringLiteral("RM_Cod_Movimento"), 0},
        {QString(), QStringLiteral("RM_NSA_Ret"), 0},
        {QStringLiteral("Tipo"), QStringLiteral("RM_Cod_Movimento"), 800, Qt::AlignCenter},
    };
    definition.defaultOrder = QStringLiteral("RM_Cta_Corrente");
    // Rows are known by RM_Id, which removeClient() reads back through model().key(); an account
    // would not do, as nothing here keeps it from occurring twice in a lot.
    definition.keyField = QStringLiteral("RM_Id");
    definition.numericKey = true;
    return definition;
}

// The old creation stamp is dropped first, so a failed read leaves the plain title "LOTE" and not
// a stale date. The lock is tested before the query, so a database error in firstCreation() does
// not keep m_locked from being brought up to date. The list is activated in either case.
int LotList::activate()
{
    m_created.reset();
    showingFailure(m_context.messages(), [&] {
        m_locked = LotLock::isLocked(m_context, m_context.company(), m_lot);
        m_created = firstCreation();
    });
    return RegisterList::activate();
}

// The lot's first row written, whatever the order of the grid: its lowest
// RM_Id, found in the company-and-lot index.
std::optional<LotList::Creation> LotList::firstCreation() const
{
    QSqlQuery query = Database::exec(m_context.database(),
                                     QStringLiteral("SELECT RM_Dta_Criacao, RM_Hra_Criacao FROM ZEL_Remessas WHERE "
                                                    "RM_Cod_Emp = ? AND RM_NSA_Rem = ? ORDER BY RM_Id LIMIT 1"),
                                     {m_context.company().code, m_lot});
    if (!query.next())
        return std::nullopt;
    return Creation{query.value(0).toString(), query.value(1).toString()};
}

// Depends on activate() having run. A stored date beginning "2024-03-05" is cut to its first ten
// characters and shown as 05/03/2024; the time is shown as stored.
QString LotList::windowTitle() const
{
    if (isEmpty() || !m_created)
        return QStringLiteral("LOTE");
    const QDate created = QDate::fromString(m_created->date.left(10), QStringLiteral("yyyy-MM-dd"));
    return QStringLiteral("LOTE = ") + sixDigits(m_lot) + QStringLiteral(" CRIADO EM: ")
        + created.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ÀS ") + m_created->time;
}

QString LotList::valueTotal()
{
    return showingFailure(m_context.messages(), QString(), [&] {
        const std::optional<Centavos> sum = LotRows(m_context.database(), m_context.company().code, m_lot).sum();
        return sum ? TypedAmount::grouped(*sum) + u' ' : QString();
    });
}

QString LotList::lockNotice() const
{
    return m_locked ? kLockedNotice : QString();
}

// The value goes to every row, so the rule is given the number of rows and a zero amount for the
// rest of the lot; LotRecord::save() passes one row and the sum of the others instead.
bool LotList::singleValue()
{
    return changeAll(kValuePrompt, [&](const QString &typed) -> RuleOutcome {
        const ValueRule::Result result =
            ValueRule::check(typed, m_context.messages(), {model().rowCount(), Centavos()});
        // The amount is captured by value because the change runs after this function, and its
        // `result`, are gone.
        return {result.verdict, [amount = result.amount](LotRows &rows) { rows.setValue(amount); }};
    });
}

bool LotList::singleDueDate()
{
    return changeAll(kDuePrompt, [&](const QString &typed) -> RuleOutcome {
        const DueDateRule::Result result = DueDateRule::check(typed, m_context.messages(), m_context.clock());
        return {result.verdict, [date = result.date](LotRows &rows) { rows.setDueDate(date); }};
    });
}

// A locked lot is turned away without a message, an empty one with a notice. Each Retype opens a
// new, empty input box; Abandon and a missing answer end with the lot unchanged. Just an accepted
// answer reaches update(), so the rule must return a usable change with any verdict other than
// those two.
bool LotList::changeAll(const QString &prompt, const std::function<RuleOutcome(const QString &)> &rule)
{
    if (refused())
        return false;
    if (isEmpty()) {
        m_context.messages().show(information(kNothingToUpdate));
        return false;
    }
    for (;;) {
        const std::optional<QString> answer = askForAll(prompt);
        if (!answer)
            return false;
        const RuleOutcome outcome = rule(*answer);
        if (outcome.verdict == RuleVerdict::Retype)
            continue;
        if (outcome.verdict == RuleVerdict::Abandon)
            return false;
        return update(outcome.change);
    }
}

// Cancelling the box and confirming it empty are treated alike: both show kEmptyAnswer and end the
// procedure. Blanks alone are not empty and go on to the rule.
std::optional<QString> LotList::askForAll(const QString &prompt)
{
    const std::optional<QString> answer = m_context.messages().input(prompt, kUpdateTitle, QString());
    if (!answer || answer->isEmpty()) {
        m_context.messages().error(kEmptyAnswer);
        return std::nullopt;
    }
    return answer;
}

// The one way this class writes to the lot. An SqlError thrown by `change` skips both commit() and
// reload(), and the caller gets false. The reload comes after the commit, so the grid shows what
// was kept.
bool LotList::update(const std::function<void(LotRows &)> &change)
{
    return showingFailure(m_context.messages(), [&] {
        LotRows rows(m_context.database(), m_context.company().code, m_lot);
        Transaction transaction(m_context.database());
        change(rows);
        transaction.commit();
        model().reload();
    });
}

// `row` is a position in the grid and must be valid when the list is not empty. The row's RM_Id is
// taken before the question is shown, and the removal goes by that id, not by the position.
bool LotList::removeClient(int row)
{
    if (refused())
        return false;
    if (isEmpty()) {
        m_context.messages().show(information(kNothingToRemove));
        return false;
    }
    const qint64 id = model().key(row).toLongLong();
    const QString question = confirmRemove(model().value(row, Nome).toString(), model().value(row, Conta).toString());
    if (!m_context.messages().ask(Message::question(question, kTitleMensagem, Answer::No)))
        return false;
    return update([&](LotRows &rows) { rows.removeRow(id); });
}

// Writes nothing itself: it packs the lot, the company and the movement code of the current row
// for Form2. On a row with code 1, the target carries 1.
std::optional<ScreenRequest> LotList::addClient(int row)
{
    if (refused())
        return std::nullopt;
    if (isEmpty()) {
        m_context.messages().show(information(kNothingToAddTo));
        return std::nullopt;
    }
    return ScreenRequest::carrying(ScreenNames::Form2, LotTarget{m_lot, m_context.company().code, movementOf(row)});
}

// An empty choice means no client was picked, and nothing is written. Otherwise the choice is
// reduced to its digits and formatted as an account again before it is stored.
bool LotList::clientPicked(int row, const ScreenResult &picker)
{
    if (picker.chosen.isEmpty())
        return false;
    const QString account = Suporte::Formata_Conta(digitsOf(picker.chosen));
    const int16_t movement = movementOf(row);
    // Stays -1 when the change throws before giving an id. True therefore needs both a finished
    // update() and an id of zero or more from addClient().
    qint64 id = -1;
    const bool written =
        update([&](LotRows &rows) { id = rows.addClient(account, movement, m_context.clock().now()); });
    return written && id >= 0;
}

std::optional<ScreenRequest> LotList::consult(int row)
{
    if (refused())
        return std::nullopt;
    if (isEmpty()) {
        m_context.messages().error(kNothingToEdit);
        return std::nullopt;
    }
    return RegisterList::consult(row);
}

// Answers from the last activate(); the pickup folder is not looked at again here.
bool LotList::refused() const
{
    return m_locked;
}

// A null or non-numeric code reads as 0, the normal debit.
int16_t LotList::movementOf(int row) const
{
    return int16_t(model().value(row, Movimento).toInt());
}

// Borrows the client list's search, pointed at this list's account column; searchValue() turns the
// answer into an account in the same way.
RegisterList::Search LotList::searchSpec() const
{
    return ClientList::clientSearch(QStringLiteral("RM_Cta_Corrente"));
}

std::optional<QString> LotList::searchValue(const QString &answer)
{
    return ClientList::accountOf(answer);
}

// Names no dependency for any key, so nothing is looked up here.
std::optional<QString> LotList::dependency(const QVariant &)
{
    return std::nullopt;
}

} // namespace zel
