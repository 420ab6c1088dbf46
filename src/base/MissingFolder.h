#pragma once

#include <QString>

namespace zel {

class Messages;

// A folder a workflow needs and does not find: the user is offered an empty
// one in its place.
class MissingFolder {
public:
    // Asks `question` (title "Diretório não encontrado", Yes/No); "No" shows
    // `refusal`, "Yes" creates the folder, saying so when it cannot be made.
    // True when the folder was created.
    static bool offerToCreate(Messages &messages, const QString &folder, const QString &question,
                              const QString &refusal);
};

} // namespace zel
