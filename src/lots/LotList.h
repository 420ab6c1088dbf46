#pragma once

#include "frame/RegisterList.h"
#include "lots/RuleVerdict.h"

#include <functional>
#include <optional>

namespace zel {

class LotRows;

// The lot screen (Lista_Lote, "LOTE"): the rows of one lot of the company
// in use, each identified by RM_Id, with the client's name (empty for an
// account no client has), sorted by a column title, searched by account.
// The screen calls activate() on activation (it tests the lock: while
// locked() the buttons Editar, Valor Único, Vencimento Único, Incluir
// Cliente and Excluir Cliente are disabled, and these calls do nothing),
// windowTitle() after it, singleValue() for F5, singleDueDate() for F6,
// addClient(row) for Ins (it opens the Form2 asked for and hands its choice
// to clientPicked()), removeClient(row) for Del, consult(row) for F12 and
// search() for F4. After a true return it refreshes grid, total and columns.
class LotList final : public RegisterList {
public:
    enum Column { Lote, Nome, Conta, IdEmp, Vencimento, Valor, Criacao, Hora, Movimento, NsaRet, Tipo };

    LotList(AppContext &context, qint32 lot);

    qint32 lot() const { return m_lot; }
    bool locked() const { return m_locked; }
    // Tests the lock, then the list's activation.
    int activate() override;
    // "LOTE = 000007 CRIADO EM: dd/mm/yyyy ÀS hh:mm:ss" from the lot's first
    // row written, in any order of the grid; "LOTE" for an empty lot.
    QString windowTitle() const;

    // The box beside "Total de Clientes:": the sum of the lot's values
    // "##,##0.00" and one blank; empty past any amount or after an error was shown.
    QString valueTotal();
    // Why the changing buttons are disabled while the lot is locked; empty when it is not.
    QString lockNotice() const;

    // "Valor Único" (F5) and "Vencimento Único" (F6): the input box, the
    // rule (asking again after "Deseja redigitar?" Yes), one UPDATE of the
    // lot. True when the lot was changed.
    bool singleValue();
    bool singleDueDate();
    // "&Excluir Cliente" (Del): asks, then removes that row alone.
    bool removeClient(int row);
    // "&Incluir Cliente" (Ins): Form2 on this lot, for the screen to open;
    // nothing when refused. A lot without rows has no movement code to give
    // the client added: kNothingToAddTo.
    std::optional<ScreenRequest> addClient(int row);
    // Adds the account Form2 handed back with the movement code of `row`.
    // True when added.
    bool clientPicked(int row, const ScreenResult &picker);
    // "&Editar" (F12): Consulta_Reg_Lote on the row's RM_Id.
    std::optional<ScreenRequest> consult(int row) override;

    static ListDefinition definition(int16_t company, qint32 lot);
    static const QString kNothingToRemove; // "Não há registros a excluir..."
    static const QString kNothingToUpdate; // "Não há registros a atualizar..."
    static const QString kNothingToEdit;   // "Não há registro a ser editar..."
    static const QString kNothingToAddTo;
    static const QString kLockedNotice;
    static const QString kUpdateTitle; // "ATUALIZAR TODOS OS REGISTROS DO LOTE"
    static const QString kDuePrompt;   // "Informe a data no formato (dd/mm/aaaa)"
    static const QString kValuePrompt; // "Informe a valor no formato (99999,99)"
    static const QString kEmptyAnswer; // "Procedimento não realizado. " CR "Parâmetro inválido..."
    // "Confirma a exclusão do cliente neste lote?" CR CR "Nome : " name CR "Conta: " account
    static QString confirmRemove(const QString &name, const QString &account);

protected:
    Search searchSpec() const override;
    std::optional<QString> searchValue(const QString &answer) override;
    std::optional<QString> dependency(const QVariant &key) override;

private:
    // When the lot's first row was written, as stored.
    struct Creation {
        QString date;
        QString time;
    };

    // What a rule made of a typed answer, and the change it accepts.
    struct RuleOutcome {
        RuleVerdict verdict;
        std::function<void(LotRows &)> change;
    };
    // F5 and F6: the answer asked for the whole lot, given to `rule` until
    // it accepts one (its change is then made) or the user gives up.
    bool changeAll(const QString &prompt, const std::function<RuleOutcome(const QString &)> &rule);
    // The answer of the input box, or nothing after kEmptyAnswer.
    std::optional<QString> askForAll(const QString &prompt);
    bool refused() const;
    int16_t movementOf(int row) const;
    // Throws SqlError.
    std::optional<Creation> firstCreation() const;
    // Runs `change` on the lot in one transaction, then reads the list again.
    bool update(const std::function<void(LotRows &)> &change);

    qint32 m_lot;
    bool m_locked = false;
    std::optional<Creation> m_created;
};

} // namespace zel
