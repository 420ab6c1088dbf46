#pragma once

#include "app/FolderPicker.h"
#include "app/screens/ResultScreen.h"

#include <QDialog>

class QPushButton;

namespace zel {

class FolderBrowser;

// The folder picker: a drive list, the folders of the open folder and, for
// the transfer program, the files in it. It hands back the path selected.
class SelecionarCaminhoScreen final : public QDialog, public ResultScreen {
    Q_OBJECT

public:
    SelecionarCaminhoScreen(AppContext &context, FolderPicker::Mode mode, QWidget *parent = nullptr);

    // The folder the folder list has open.
    const QString &folder() const;
    ScreenResult handedBack() const override { return ScreenResult::choice(m_picker.selected()); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void select();

    FolderPicker m_picker;
    FolderBrowser *m_browser = nullptr;
    QPushButton *m_select = nullptr;
    bool m_activated = false;
};

} // namespace zel
