#pragma once

#include "app/ParameterSettings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zel {

// The path parameters: four fields, a "+" beside each for the folder picker,
// save (F10) and exit (Esc).
class ParametrosScreen final : public QDialog {
    Q_OBJECT

public:
    ParametrosScreen(AppContext &context, QWidget *parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *button(int index, const QString &caption);
    void pick(int field);
    void save();
    void exit();

    AppContext &m_context;
    ParameterSettings m_parametros;
    QLineEdit *m_fields[ParameterSettings::kFieldCount] = {};
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
};

} // namespace zel
