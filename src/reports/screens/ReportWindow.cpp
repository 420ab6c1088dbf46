/*
 * Shows a paged report one page at a time as a picture inside a scroll area. Buttons and keys go
 * through showPage(), which keeps the number within the report and passes a page not yet on show
 * to draw(); a change of zoom calls draw() directly. A successful draw() alone moves m_page on and
 * brings the label and arrows into line with it. Printing and saving as PDF hand the same report
 * to ReportPrinting.
 */
#include "reports/screens/ReportWindow.h"

#include "app/AppContext.h"
#include "database/ShowingFailure.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/screens/ReportPrinting.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zel {

namespace {

const QList<int> kZoomPercents = {50, 75, 100, 125, 150, 200};
// An index into kZoomPercents, so a percentage inserted before 100 shifts the default.
constexpr int kDefaultZoom = 2; // 100 %

} // namespace

// The report must not be null: the constructor ends by drawing page 1, so every widget that draw()
// touches has to exist by then.
ReportWindow::ReportWindow(AppContext &context, std::unique_ptr<Report> report, const QString &name,
                           const QString &pdfName, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_report(std::move(report))
    , m_name(name)
    , m_pdfName(pdfName)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);

    auto *bar = new QHBoxLayout;
    m_first = addButton(QStringLiteral("cmdPrimeira"), QStringLiteral("|<"), &ReportWindow::first);
    m_previous = addButton(QStringLiteral("cmdAnterior"), QStringLiteral("<"), &ReportWindow::previous);
    m_next = addButton(QStringLiteral("cmdProxima"), QStringLiteral(">"), &ReportWindow::next);
    m_last = addButton(QStringLiteral("cmdUltima"), QStringLiteral(">|"), &ReportWindow::last);
    for (QPushButton *arrow : {m_first, m_previous, m_next, m_last})
        bar->addWidget(arrow);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPagina"));
    // Holds room for five-digit page numbers, so that the buttons beside the label do not shift as
    // the numbers grow.
    m_pageLabel->setMinimumWidth(
        m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Página 00.000 de 00.000")));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    for (int percent : kZoomPercents)
        m_zoom->addItem(QString::number(percent) + QStringLiteral(" %"), percent);
    m_zoom->setCurrentIndex(kDefaultZoom);
    // Tab passes the box by; with the focus it would take Page Up, Page Down, Home and End as
    // changes of zoom.
    m_zoom->setFocusPolicy(Qt::ClickFocus);
    // Connected only after the box is filled and set, since those steps change the index while
    // m_picture is still null. It calls draw() because showPage() skips the page on show.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { draw(m_page); });
    bar->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    bar->addWidget(m_zoom);
    bar->addStretch();
    bar->addWidget(addButton(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"), &ReportWindow::print));
    bar->addWidget(addButton(QStringLiteral("cmdPdf"), QStringLiteral("Salvar &PDF"), &ReportWindow::savePdf));
    bar->addWidget(addButton(QStringLiteral("cmdSair"), QStringLiteral("Sai&r"), &ReportWindow::reject));

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("picPagina"));
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Pagina"));
    m_scroll->setWidget(m_picture);
    // The label fills the viewport, so a small page can be centred, but does not shrink below its
    // pixmap, so a large one scrolls.
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    resize(qMin(900, available.width()), qMin(1000, available.height() - 40));
    // The first page is drawn at once: the window opens on it.
    showPage(1);
}

// Defined here because unique_ptr needs the complete Report to delete it, and the header only
// declares the class.
ReportWindow::~ReportWindow() = default;

QPushButton *ReportWindow::addButton(const QString &name, const QString &caption, void (ReportWindow::*action)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Otherwise Enter would press a button, as push buttons in a dialog are auto-default.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

double ReportWindow::zoom() const
{
    return m_zoom->currentData().toInt() / 100.0;
}

void ReportWindow::showPage(int page)
{
    const int wanted = qBound(1, page, m_report->pageCount());
    // On page 1, previous() asks for 0, which is bounded to 1 and draws nothing. m_page starts at
    // 0, so the constructor's first call gets through.
    if (wanted != m_page)
        draw(wanted);
}

// Draws page `wanted` and shows it; a page that cannot be read leaves the
// one on show after saying why.
void ReportWindow::draw(int wanted)
{
    const int count = m_report->pageCount();
    const bool drawn = showingFailure(m_context.messages(), [&] {
        const double pixelsPerTwip = logicalDpiX() / ReportOutput::kTwipsPerInch * zoom();
        m_picture->setPixmap(QPixmap::fromImage(ReportOutput::pageImage(*m_report, wanted, pixelsPerTwip)));
    });
    if (!drawn)
        return;
    // Must run before m_page changes: a new page starts at its top, while a redraw for the zoom is
    // not sent back there.
    if (wanted != m_page)
        m_scroll->verticalScrollBar()->setValue(0);
    m_page = wanted;
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    m_pageLabel->setText(QStringLiteral("Página ") + brazil.toString(m_page) + QStringLiteral(" de ")
                         + brazil.toString(count));
    m_first->setEnabled(m_page > 1);
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < count);
    m_last->setEnabled(m_page < count);
}

void ReportWindow::last()
{
    showPage(m_report->pageCount());
}

void ReportWindow::print()
{
    // The outcome is not used, so the window stays open either way; m_pdfName matters only when no
    // printer is installed.
    ReportPrinting(m_context, this).print(*m_report, m_name, m_pdfName);
}

void ReportWindow::savePdf()
{
    ReportPrinting(m_context, this).savePdf(*m_report, m_pdfName);
}

// Page Up and Page Down turn the pages, Home and End go to the first and
// the last; Esc closes the window.
void ReportWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that the focused child leaves unhandled arrive here. Modifiers are not checked, so
    // Ctrl+Home acts as Home.
    switch (event->key()) {
    case Qt::Key_PageUp:
        previous();
        return;
    case Qt::Key_PageDown:
        next();
        return;
    case Qt::Key_Home:
        first();
        return;
    case Qt::Key_End:
        last();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace zel
