#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace zel::test {

// Answers the next modal dialog, once it is up, with `answer`. Inline, so
// that the support library itself needs no widgets.
inline void whenDialogOpens(const std::function<void(QDialog *)> &answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

} // namespace zel::test
