#include "app/screens/WidgetMessages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zel {

namespace {

QWidget *activeParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton boxButton(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// In whole pixels, rounded up: a label breaks a line that is a fraction of
// a pixel wider than it is.
int longestLine(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal longest = 0;
    for (const QString &line : text.split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    return int(std::ceil(longest));
}

// The widest a message box makes itself on `screen` (the screen less 480
// pixels, at most 1000, or the whole of a screen up to 1024 pixels wide): a
// text given more than that would be cut off at the box's edge.
int widestBox(const QRect &screen)
{
    return screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
}

// A box lays its text out for a width of its own choosing as it is shown, and
// breaks the longer lines inside. Its text is given the width of its longest
// line then, as far as a box may be wide, and the box grows about its centre:
// the text's own lines stay whole. The text keeps that width when the box
// lays itself out again.
void fitLongestLine(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box.screen();
    if (!label || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const int around = box.width() - label->contentsRect().width();
    const int textWidth = std::min(longestLine(label->text(), label->font()), widestBox(room) - around);
    if (textWidth <= label->contentsRect().width())
        return;
    label->setMinimumWidth(textWidth + label->width() - label->contentsRect().width());
    const int width = around + textWidth;
    const int height = box.layout()->hasHeightForWidth() ? box.layout()->totalHeightForWidth(width) : box.height();
    const QPoint centre = box.geometry().center();
    box.setFixedSize(width, height);
    box.move(std::clamp(centre.x() - width / 2, room.left(), room.right() + 1 - width),
             std::max(centre.y() - height / 2, room.top()));
}

// Esc and the close box click the escape button: a Cancel button that is
// never shown, beside the box's own buttons.
void escapeAsCancel(QMessageBox &box)
{
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->hide();
    box.setEscapeButton(cancel);
}

} // namespace

QString WidgetMessages::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

Answer WidgetMessages::show(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.title, displayText(message.text), boxButtons(message.buttons),
                    activeParent());
    box.setTextFormat(Qt::PlainText);
    const QMessageBox::StandardButton preselected = boxButton(message.defaultAnswer);
    if (box.standardButtons() & preselected)
        box.setDefaultButton(preselected);
    if (message.escapeCancels)
        escapeAsCancel(box);
    box.show(); // the box sizes itself as it is shown
    fitLongestLine(box);
    return answerOf(box.exec());
}

std::optional<QString> WidgetMessages::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(activeParent(), title, displayText(prompt), QLineEdit::Normal, defaultText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

} // namespace zel
