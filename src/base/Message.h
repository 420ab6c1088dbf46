#pragma once

#include "base/Question.h"

#include <QString>

namespace zel {

enum class MessageIcon { None, Error, Information, Exclamation, Question };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// Title of checks and refusals, and the application's own title.
inline const QString kTitleMensagem = QStringLiteral("Mensagem");
inline const QString kAppTitle = QStringLiteral("ZEL");

// One message box: what it says and how it may be answered.
struct Message {
    QString text;
    QString title = kTitleMensagem;
    MessageIcon icon = MessageIcon::Error;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultAnswer = Answer::Ok;
    // Esc and the close box answer Cancel, which none of the buttons shown
    // gives; otherwise they answer No (or OK) as the box's buttons do.
    bool escapeCancels = false;
    // Which question it is, for the answers given without a person.
    Question id = Question::None;

    static Message error(const QString &text) { return {text, kTitleMensagem, MessageIcon::Error}; }
    static Message plain(const QString &text) { return {text, kAppTitle, MessageIcon::None}; }
    static Message question(const QString &text, const QString &title = kTitleMensagem,
                            Answer preselected = Answer::Yes)
    {
        return {text, title, MessageIcon::Question, MessageButtons::YesNo, preselected};
    }
};

} // namespace zel
