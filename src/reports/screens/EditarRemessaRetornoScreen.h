#pragma once

#include "reports/FilePicker.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace zel {

class AppContext;

// Editar_Remessa_Retorno: the files of the mode's folder, newest first, and
// the action button that views, prints or reprints the chosen one. The
// opening (folder check and listing) runs once per show, from the event
// loop, so that a window that closes itself at once ends its modal run. The
// action opens the screen the picker asks for; the list is read again after
// every action.
class EditarRemessaRetornoScreen final : public QDialog {
    Q_OBJECT

public:
    EditarRemessaRetornoScreen(AppContext &context, FilePickerMode mode, QWidget *parent = nullptr);

    const FilePicker &picker() const { return m_picker; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();
    void fillList();
    void choose();
    void act();

    AppContext &m_context;
    FilePicker m_picker;
    QListWidget *m_list = nullptr;
    QPushButton *m_action = nullptr;
    QPushButton *m_exit = nullptr;
    bool m_openQueued = false;
};

} // namespace zel
