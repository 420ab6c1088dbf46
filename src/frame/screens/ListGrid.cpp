/*
 * Sets up a table view as a plain list of rows: one row is selected at a time, cells are not
 * edited and the row header is hidden.
 */
#include "frame/screens/ListGrid.h"

#include <QHeaderView>

namespace zel {

ListGrid::ListGrid(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("Grid"));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Tab then moves on to the next widget instead of stepping through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace zel
