#include "batch/EmpresaCommand.h"

#include "app/Suporte.h"
#include "batch/BatchArguments.h"
#include "batch/BatchSession.h"
#include "registers/CompanyEditor.h"
#include "registers/CompanyList.h"

namespace zel {

namespace {

// An option of the edit screen: its field and the most characters it takes.
struct Field {
    const char *option;
    const char *column;
    int longest;
};
constexpr Field kFields[] = {
    {"convenio", "EM_Cod_Convenio", 6},
    {"nome", "EM_Nome", 20},
    {"sigla", "EM_Sigla", 2},
};

bool isDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int notRegistered(BatchSession &session, qint64 code)
{
    session.messages().error(QStringLiteral("Empresa não cadastrada: ") + QString::number(code));
    return BatchSession::kRefused;
}

// A list the database fails to read is refused after its message, not
// printed as a register without companies.
int list(BatchSession &session)
{
    CompanyList companies(session.context());
    const qsizetype before = session.messages().shown().size();
    companies.activate();
    if (session.messages().shown().size() > before)
        return BatchSession::kRefused;
    const PagedQueryModel &rows = companies.model();
    enum Column { Codigo, Convenio, Nome, Sigla };
    for (int row = 0; row < rows.rowCount(); ++row) {
        ConsoleMessages::print(rows.value(row, Codigo).toString() + u'\t' + rows.value(row, Convenio).toString() + u'\t'
                               + rows.value(row, Sigla).toString() + u'\t' + rows.value(row, Nome).toString());
    }
    return BatchSession::kSuccess;
}

// Saves the company as the edit screen's save button does: done when no
// message was shown; done but left to the user when only its folder could
// not be made.
int save(BatchSession &session, CompanyEditor &editor, const QVariantMap &typed)
{
    const qsizetype before = session.messages().shown().size();
    const SaveResult result = editor.save(typed);
    const QList<Message> shown = session.messages().shown().mid(before);
    if (result.next == SaveResult::Next::KeepTyped || result.next == SaveResult::Next::Focus)
        return BatchSession::kRefused;
    if (shown.isEmpty())
        return BatchSession::kSuccess;
    if (shown.size() == 1 && shown.first().text == CompanyEditor::kBadFolder)
        return BatchSession::kLeftToUser;
    return BatchSession::kRefused;
}

// The options as the edit screen's fields would have taken them typed, in
// capitals: an abbreviation in small letters would otherwise stand beside
// the same one in capitals, and their files share a name in the pickup folder.
QVariantMap typedOf(const BatchArguments &arguments, QVariantMap typed)
{
    for (const Field &field : kFields) {
        if (arguments.isSet(field.option))
            typed.insert(QLatin1String(field.column), Suporte::typedText(arguments.value(field.option)));
    }
    return typed;
}

int include(BatchSession &session, const BatchArguments &arguments)
{
    CompanyEditor editor(session.context());
    if (!editor.open(QVariant()))
        return BatchSession::kRefused;
    QVariantMap typed = typedOf(arguments, {});
    typed.insert(QStringLiteral("EM_Codigo"), arguments.number("codigo"));
    return save(session, editor, typed);
}

int change(BatchSession &session, const BatchArguments &arguments)
{
    CompanyEditor editor(session.context());
    const qint64 code = arguments.number("codigo");
    if (!editor.open(code))
        return BatchSession::kRefused;
    if (editor.isNew())
        return notRegistered(session, code);
    QVariantMap typed;
    for (const QString &column : CompanyEditor::kTyped)
        typed.insert(column, editor.values().value(column));
    return save(session, editor, typedOf(arguments, typed));
}

// The deletion the command asks for is confirmed; the register's own
// refusal (a company with debits) stands.
int remove(BatchSession &session, const BatchArguments &arguments)
{
    CompanyList companies(session.context());
    companies.activate();
    const qint64 code = arguments.number("codigo");
    const int row = companies.model().rowOfKey(code);
    if (row < 0)
        return notRegistered(session, code);
    session.messages().setPolicy([](const Message &message) {
        return message.id == Question::ConfirmDelete ? Answer::Yes : message.defaultAnswer;
    });
    return companies.remove(row) ? BatchSession::kSuccess : BatchSession::kRefused;
}

} // namespace

std::optional<QString> checkEmpresa(const BatchArguments &arguments)
{
    const QString action = arguments.argument(0);
    const bool takesFields = action == u"incluir" || action == u"alterar";
    if (!takesFields && action != u"listar" && action != u"excluir")
        return QStringLiteral("ação desconhecida: ") + action;
    if (action != u"listar" && !arguments.isSet("codigo"))
        return QStringLiteral("falta a opção --codigo");
    if (action == u"listar" && arguments.isSet("codigo"))
        return QStringLiteral("a ação listar não leva --codigo");
    for (const Field &field : kFields) {
        const QString option = QStringLiteral("--") + QLatin1String(field.option);
        if (!arguments.isSet(field.option)) {
            if (action == u"incluir")
                return QStringLiteral("falta a opção ") + option;
            continue;
        }
        if (!takesFields)
            return QStringLiteral("a ação ") + action + QStringLiteral(" não leva ") + option;
        const QString value = arguments.value(field.option);
        const bool digitsOnly = QLatin1String(field.option) == u"convenio";
        if (value.size() > field.longest || (digitsOnly && !isDigits(value)))
            return QStringLiteral("valor inválido para ") + option + QStringLiteral(": ") + value;
    }
    return std::nullopt;
}

int runEmpresa(BatchSession &session, const BatchArguments &arguments)
{
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    const QString action = arguments.argument(0);
    if (action == u"listar")
        return list(session);
    if (action == u"incluir")
        return include(session, arguments);
    if (action == u"alterar")
        return change(session, arguments);
    return remove(session, arguments);
}

} // namespace zel
