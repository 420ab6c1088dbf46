#include "batch/BatchCompany.h"

#include "batch/BatchSession.h"
#include "database/SqlError.h"

namespace zel::BatchCompany {

bool use(BatchSession &session, int16_t code)
{
    AppContext &context = session.context();
    try {
        const std::optional<CompanyInUse> company = CompanyInUse::read(context.database(), code);
        if (!company) {
            context.messages().error(QStringLiteral("Empresa não cadastrada: ") + QString::number(code));
            return false;
        }
        context.useCompany(*company);
    } catch (const SqlError &error) {
        context.messages().show(Message::plain(error.text()));
        return false;
    }
    return true;
}

} // namespace zel::BatchCompany
