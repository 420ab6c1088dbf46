#pragma once

#include "app/screens/ResultScreen.h"
#include "reports/ReturnFileView.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zel {

class AppContext;
class Report;

// frmRetorno: the critique of a return or one of the bank's report files,
// one page on a picture that shows the top of the page (more of it, up to
// all of it, where the screen has the room) and scrolls down to its foot, with "<<" and ">>" (Home and End: first and
// last page) and the page line for the critique's pages, and Cmd(2) to open the printed critique or to print the file.
// The report is opened once per show, from the event loop, so that a window that closes itself at once (a critique
// without rows) ends its modal run.
class FrmRetornoScreen final : public QDialog, public ResultScreen {
    Q_OBJECT

public:
    // The preview picture: 12015 × 8655 twips of the page's top.
    static constexpr int kPictureWidth = 12015;
    static constexpr int kPictureHeight = 8655;
    static constexpr int kTwipsPerPixel = 15;

    FrmRetornoScreen(AppContext &context, ChosenFile file, QWidget *parent = nullptr);
    ~FrmRetornoScreen() override;

    int page() const { return m_page; }
    // Hands back whether the critique was empty.
    ScreenResult handedBack() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(int index, const QString &caption, int x);
    void open();
    void drawPage();
    void previous();
    void next();
    void goTo(int page);
    void action();

    AppContext &m_context;
    ReturnFileView m_frm;
    std::unique_ptr<Report> m_report;
    int m_page = 1;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_pageLine = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_action = nullptr;
    bool m_openQueued = false;
    int m_extra = 0; // pixels the window is taller than designed
};

} // namespace zel
