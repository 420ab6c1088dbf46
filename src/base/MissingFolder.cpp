/*
 * Turns a missing folder into a Yes/No offer; on false the user has already been told why.
 */
#include "base/MissingFolder.h"

#include "base/Files.h"
#include "base/Messages.h"

namespace zel {

bool MissingFolder::offerToCreate(Messages &messages, const QString &folder, const QString &question,
                                  const QString &refusal)
{
    const Message offer{question, QStringLiteral("Diretório não encontrado"), MessageIcon::None, MessageButtons::YesNo,
                        Answer::Yes};
    // Only Yes counts as acceptance, so any other answer ends in the refusal.
    if (!messages.ask(offer)) {
        messages.show(Message::plain(refusal));
        return false;
    }
    if (!files::makeFolder(folder)) {
        messages.show(Message::plain(QStringLiteral("75 - Não foi possível criar o diretório ") + folder));
        return false;
    }
    return true;
}

} // namespace zel
