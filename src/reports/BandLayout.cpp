/*
 * Turns a stream of groups and rows into pages. The feeding calls append items to m_items, each
 * with a copy of the groups open around it, and m_open serves as the stack of those groups.
 * finish() then runs layOut() from page to page without output, storing only where each page
 * starts; page() runs the same layOut() again from a stored start, this time collecting
 * placements. As one function both measures and places, the page count and the pages' contents
 * can't disagree.
 */
#include "reports/BandLayout.h"

#include <algorithm>

namespace zel {

BandLayout::BandLayout(Heights heights)
    : m_heights(std::move(heights))
{
}

void BandLayout::beginGroup()
{
    const int level = static_cast<int>(m_open.size());
    // m_open is copied before the new group joins it, so a page that starts with this header
    // doesn't also repeat it.
    m_items.push_back({Band::GroupHeader, level, m_groups, 0, 0, m_open});
    m_open.push_back(m_groups++);
}

void BandLayout::addRows(qint64 count)
{
    if (count <= 0)
        return;
    m_items.push_back({Band::Detail, static_cast<int>(m_open.size()), -1, count, m_rows, m_open});
    m_rows += count;
}

void BandLayout::endGroup()
{
    if (m_open.empty())
        return;
    const int level = static_cast<int>(m_open.size()) - 1;
    // Copied while the group is still open, so a page that starts with this footer first repeats
    // the group's header.
    m_items.push_back({Band::GroupFooter, level, m_open.back(), 0, 0, m_open});
    m_open.pop_back();
}

void BandLayout::finish()
{
    while (!m_open.empty())
        endGroup();
    m_items.push_back({Band::ReportFooter, 0, -1, 0, 0, {}});
    m_pages.clear();
    PageStart start{0, 0};
    // Ends because layOut() places at least one row or band on each page, however little room
    // there is, so the start moves forward every time.
    while (start.item < static_cast<int>(m_items.size())) {
        m_pages.push_back(start);
        start = layOut(start, static_cast<int>(m_pages.size()), nullptr);
    }
}

int BandLayout::pageCount() const
{
    // Before finish() this already answers 1, while page(1) gives an empty list.
    return std::max<int>(1, static_cast<int>(m_pages.size()));
}

QList<BandLayout::Placement> BandLayout::page(int page) const
{
    QList<Placement> placements;
    if (page < 1 || page > static_cast<int>(m_pages.size()))
        return placements;
    layOut(m_pages[page - 1], page, &placements);
    return placements;
}

int BandLayout::heightAt(const std::vector<int> &heights, int level)
{
    return level >= 0 && level < static_cast<int>(heights.size()) ? heights[level] : 0;
}

int BandLayout::heightOf(const Item &item) const
{
    switch (item.band) {
    case Band::GroupHeader:
        return heightAt(m_heights.groupHeader, item.level);
    case Band::GroupFooter:
        return heightAt(m_heights.groupFooter, item.level);
    case Band::Detail:
        return m_heights.detail;
    case Band::ReportFooter:
        return m_heights.reportFooter;
    default:
        return 0;
    }
}

// A header needs room for itself, the headers right after it and the first
// band that follows them, so that it never ends a page alone.
int BandLayout::keepWithNextHeight(std::size_t item) const
{
    int height = 0;
    for (; item < m_items.size(); ++item) {
        height += heightOf(m_items[item]);
        // The band that ends the sum is already counted in it: one row of a details item, or the
        // footer of a group without rows.
        if (m_items[item].band != Band::GroupHeader)
            break;
    }
    return height;
}

BandLayout::PageStart BandLayout::layOut(PageStart start, int pageNumber, QList<Placement> *placements) const
{
    const auto place = [placements](Band band, int top, int level = 0, int group = -1, qint64 row = -1,
                                    bool repeated = false) {
        if (placements)
            placements->append({band, top, level, group, row, repeated});
    };
    const int bottom = m_heights.page - m_heights.pageFooter;
    int y = 0;
    if (pageNumber == 1) {
        place(Band::ReportHeader, y);
        y += m_heights.reportHeader;
    } else {
        y += m_heights.laterPageTop;
    }
    place(Band::PageHeader, y);
    y += m_heights.pageHeader;
    if (pageNumber > 1 && start.item < static_cast<int>(m_items.size())) {
        for (const int group : m_items[start.item].openGroups) {
            const auto header = std::find_if(m_items.begin(), m_items.end(), [group](const Item &item) {
                return item.band == Band::GroupHeader && item.group == group;
            });
            // The search can't miss, since a group's number enters m_open only after its header is
            // in m_items.
            place(Band::GroupHeader, y, header->level, group, -1, true);
            y += heightOf(*header);
        }
    }
    // True until an item of this page's own is placed; repeated headers don't count. While it
    // holds, the next row or band is placed even if it is too tall, or paging would never advance.
    bool fresh = true;
    PageStart next{static_cast<int>(m_items.size()), 0};
    for (int i = start.item; i < static_cast<int>(m_items.size()); ++i) {
        const Item &item = m_items[i];
        const qint64 offset = i == start.item ? start.offset : 0;
        if (item.band == Band::Detail) {
            const qint64 left = item.rows - offset;
            // With 1000 twips left and rows of 300, three fit; a run of ten rows then continues on
            // the next page at offset 3. Rows without height all fit.
            qint64 fit = m_heights.detail > 0 ? (bottom - y) / m_heights.detail : left;
            if (fit < 1) {
                if (!fresh) {
                    next = {i, offset};
                    break;
                }
                fit = 1;
            }
            const qint64 count = std::min(fit, left);
            for (qint64 row = 0; placements && row < count; ++row)
                place(Band::Detail, y + static_cast<int>(row) * m_heights.detail, item.level, -1,
                      item.firstRow + offset + row);
            y += static_cast<int>(count) * m_heights.detail;
            fresh = false;
            if (count < left) {
                next = {i, offset + count};
                break;
            }
            continue;
        }
        // The break is decided on the header with its followers, but y moves by the header alone.
        // Headers of 400 and 300 before a row of 250 need 950 free.
        const int height = item.band == Band::GroupHeader ? keepWithNextHeight(i) : heightOf(item);
        if (!fresh && y + height > bottom) {
            next = {i, 0};
            break;
        }
        place(item.band, y, item.level, item.group);
        y += heightOf(item);
        fresh = false;
    }
    place(Band::PageFooter, bottom);
    return next;
}

} // namespace zel
