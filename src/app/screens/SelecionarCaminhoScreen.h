#pragma once

#include "app/SelecionarCaminho.h"

#include <QDialog>

class QPushButton;

namespace zel {

class FolderBrowser;

// The folder picker: a drive list, the folders of the open folder and, for
// the transfer program, the files in it.
class SelecionarCaminhoScreen final : public QDialog {
    Q_OBJECT

public:
    SelecionarCaminhoScreen(AppContext &context, const QString &mode, QWidget *parent = nullptr);

    // The folder the folder list has open.
    const QString &folder() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void select();

    SelecionarCaminho m_picker;
    FolderBrowser *m_browser = nullptr;
    QPushButton *m_select = nullptr;
    bool m_activated = false;
};

} // namespace zel
