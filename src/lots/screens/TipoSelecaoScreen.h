#pragma once

#include "lots/NewLot.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class AppContext;

// Tipo_Selecao: the source and kind of a new lot and its number, proposed
// each time the screen becomes active; F10 creates the lot or opens the
// screen that chooses its clients.
class TipoSelecaoScreen final : public QDialog {
    Q_OBJECT

public:
    explicit TipoSelecaoScreen(AppContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activate();
    void confirm();

    AppContext &m_context;
    NewLot m_newLot;
    QButtonGroup *m_selection = nullptr;
    QButtonGroup *m_movement = nullptr;
    QLineEdit *m_number = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
};

} // namespace zel
