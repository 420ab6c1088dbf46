#include "batch/BatchCompany.h"

#include "batch/BatchSession.h"
#include "database/Database.h"
#include "database/SqlError.h"

#include <QSqlQuery>

namespace zel::BatchCompany {

bool use(BatchSession &session, int16_t code)
{
    AppContext &context = session.context();
    try {
        QSqlQuery company = Database::exec(
            context.database(), QStringLiteral("SELECT EM_Sigla, EM_Cod_Convenio FROM ZEL_Empresa WHERE EM_Codigo = ?"),
            {int(code)});
        if (!company.next()) {
            context.messages().error(QStringLiteral("Empresa não cadastrada: ") + QString::number(code));
            return false;
        }
        context.state.Empresa_Atual = code;
        context.state.Sigla_Atual = company.value(0).toString();
        context.state.Convenio_Atual = company.value(1).toString();
    } catch (const SqlError &error) {
        context.messages().show(Message::plain(error.text()));
        return false;
    }
    return true;
}

} // namespace zel::BatchCompany
