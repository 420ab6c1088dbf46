/*
 * Looks a company up by code in the session's database and puts it into the session's context.
 */
#include "batch/BatchCompany.h"

#include "batch/BatchSession.h"
#include "database/ShowingFailure.h"

namespace zel::BatchCompany {

bool use(BatchSession &session, int16_t code)
{
    AppContext &context = session.context();
    return showingFailure(context.messages(), false, [&] {
        const std::optional<CompanyInUse> company = CompanyInUse::read(context.database(), code);
        if (!company) {
            context.messages().error(QStringLiteral("Empresa não cadastrada: ") + QString::number(code));
            return false;
        }
        // Reached only with a company found, so an unknown code leaves the context unchanged.
        context.useCompany(*company);
        return true;
    });
}

} // namespace zel::BatchCompany
