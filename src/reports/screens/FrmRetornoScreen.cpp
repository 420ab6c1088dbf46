#include "reports/screens/FrmRetornoScreen.h"

#include "app/AppContext.h"
#include "database/ShowingFailure.h"
#include "reports/PainterSurface.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/screens/ReportPrinting.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>

namespace zel {

namespace {

constexpr int px(int twips)
{
    return twips / FrmRetornoScreen::kTwipsPerPixel;
}

// Room for the title bar and the frame that the window manager adds.
constexpr int kDecorationPixels = 60;

// How much taller than designed the window is made, so that a screen that
// has the room shows more of the page, up to all of it, without scrolling.
int extraHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const int room = screen->availableGeometry().height() - kDecorationPixels - px(9390);
    return std::clamp(room, 0, px(ReportOutput::kPageHeight) - px(FrmRetornoScreen::kPictureHeight));
}

} // namespace

FrmRetornoScreen::FrmRetornoScreen(AppContext &context, ChosenFile file, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_frm(context, std::move(file))
{
    setObjectName(QStringLiteral("frmRetorno"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    m_extra = extraHeight();
    setFixedSize(px(12375), px(9390) + m_extra);
    setFont(QFont(PainterSurface::resolveFamily(QStringLiteral("Lucida Console")), 9));

    // The picture shows the top of the page; a page drawn below it is
    // scrolled to, so that no row of the page is out of reach.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Pagina"));
    m_scroll->setGeometry(px(120), px(120), px(kPictureWidth), px(kPictureHeight) + m_extra);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("pic_saida_impressao"));
    m_picture->setAutoFillBackground(true);
    QPalette white = m_picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_picture->setPalette(white);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(m_picture);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->viewport()->setPalette(white);

    m_pageLine = new QLabel(this);
    m_pageLine->setObjectName(QStringLiteral("lblPagina"));
    m_pageLine->setGeometry(px(120), px(8880) + m_extra, px(2520), px(375));
    m_pageLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_previous = addButton(0, QStringLiteral("<<"), 2760);
    m_next = addButton(1, QStringLiteral(">>"), 4080);
    m_action = addButton(2, QStringLiteral("Imprimir"), 6240);
    QPushButton *exit = addButton(3, QStringLiteral("&Sair"), 7560);
    connect(m_previous, &QPushButton::clicked, this, &FrmRetornoScreen::previous);
    connect(m_next, &QPushButton::clicked, this, &FrmRetornoScreen::next);
    connect(m_action, &QPushButton::clicked, this, &FrmRetornoScreen::action);
    connect(exit, &QPushButton::clicked, this, &FrmRetornoScreen::reject);
}

FrmRetornoScreen::~FrmRetornoScreen() = default;

QPushButton *FrmRetornoScreen::addButton(int index, const QString &caption, int x)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Cmd%1").arg(index));
    button->setAutoDefault(false);
    button->setGeometry(px(x), px(8880) + m_extra, px(1215), px(375));
    return button;
}

void FrmRetornoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || m_openQueued)
        return;
    m_openQueued = true;
    QMetaObject::invokeMethod(this, &FrmRetornoScreen::open, Qt::QueuedConnection);
}

// The window's title, Cmd(2) and the arrows follow the file's extension; a
// file of another extension changes nothing. ">>" waits for the first page,
// so that it is not offered behind the message of a critique without rows.
void FrmRetornoScreen::open()
{
    if (m_frm.kind() == InterchangeFiles::FileKind::Dbt || m_frm.kind() == InterchangeFiles::FileKind::Rel
        || m_frm.kind() == InterchangeFiles::FileKind::Rap) {
        setWindowTitle(m_frm.windowTitle());
        m_action->setText(m_frm.actionCaption());
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
    }
    m_page = 1;
    m_report = m_frm.open();
    if (!m_report) {
        if (m_frm.emptyCritique())
            reject();
        return;
    }
    drawPage();
}

ScreenResult FrmRetornoScreen::handedBack() const
{
    ScreenResult shown(true);
    shown.emptyCritique = m_frm.emptyCritique();
    return shown;
}

// The whole page, narrower than the picture, on its white background, shown from its top.
void FrmRetornoScreen::drawPage()
{
    QImage shown(px(kPictureWidth), px(ReportOutput::kPageHeight), QImage::Format_RGB32);
    shown.fill(Qt::white);
    showingFailure(m_context.messages(), [&] {
        QPainter(&shown).drawImage(0, 0, ReportOutput::pageImage(*m_report, m_page, 1.0 / kTwipsPerPixel));
    });
    m_picture->setPixmap(QPixmap::fromImage(shown));
    m_picture->resize(shown.size());
    m_scroll->verticalScrollBar()->setValue(0);
    if (!m_frm.pagesWithArrows())
        return;
    const int pages = m_report->pageCount();
    m_next->setEnabled(m_page < pages);
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    m_pageLine->setText(QStringLiteral("Página ") + brazil.toString(m_page) + QStringLiteral(" de ")
                        + brazil.toString(pages));
}

void FrmRetornoScreen::previous()
{
    if (!m_report)
        return;
    m_page = qMax(1, m_page - 1);
    m_next->setEnabled(true);
    drawPage();
    if (m_page == 1)
        m_previous->setEnabled(false);
}

void FrmRetornoScreen::next()
{
    if (!m_report)
        return;
    m_page = qMin(m_page + 1, m_report->pageCount());
    drawPage();
    m_previous->setEnabled(true);
}

// Home and End: the first or the last page of a critique, with the arrows as
// "<<" and ">>" leave them.
void FrmRetornoScreen::goTo(int page)
{
    if (!m_report || !m_frm.pagesWithArrows())
        return;
    m_page = qBound(1, page, m_report->pageCount());
    drawPage();
    m_previous->setEnabled(m_page > 1);
}

void FrmRetornoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Home) {
        goTo(1);
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_End) {
        goTo(m_report ? m_report->pageCount() : 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

// "Visualizar" opens the printed critique and closes this window after it;
// "Imprimir" prints the file and leaves the window open.
void FrmRetornoScreen::action()
{
    if (!m_report)
        return;
    if (m_frm.kind() == InterchangeFiles::FileKind::Dbt) {
        m_context.screens().open(m_frm.printedCritique());
        accept();
        return;
    }
    const QString &file = m_frm.file().name;
    if (ReportPrinting(m_context, this).print(*m_report, file, file) == ReportOutput::Outcome::Done)
        m_frm.printFinished();
}

} // namespace zel
