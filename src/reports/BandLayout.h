#pragma once

#include <QList>
#include <QtGlobal>
#include <vector>

namespace zel {

// The paging of a banded report, found by arithmetic from its bands' fixed
// heights and its groups' sizes, without drawing: the page count is known at
// once and any page can be laid out on demand.
//
// A report feeds its groups in print order (beginGroup, addRows, endGroup;
// groups nest), then calls finish(). A group header is kept with its next
// row; a page that starts inside a group repeats the headers of the groups
// still open; a group footer follows the group's last row.
class BandLayout {
public:
    enum class Band { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

    // Heights in twips. `groupHeader` and `groupFooter` hold one height per
    // nesting level, outermost first. `page` is the height a page gives the
    // bands, from the top of the printable area.
    struct Heights {
        int page = 0;
        int reportHeader = 0;
        // Room at the top of every page after the first, above its page
        // header, for the page line of a report whose header block is on
        // the first page only.
        int laterPageTop = 0;
        int pageHeader = 0;
        int detail = 0;
        int pageFooter = 0;
        int reportFooter = 0;
        std::vector<int> groupHeader;
        std::vector<int> groupFooter;
    };

    // One band placed on a page.
    struct Placement {
        Band band;
        int top;       // twips from the top of the printable area
        int level;     // nesting level of a group band, 0 outermost
        int group;     // index of a group band's group, in order of beginGroup()
        qint64 row;    // index of a detail row among all rows of the report
        bool repeated; // a group header drawn again at the top of a new page
    };

    explicit BandLayout(Heights heights);

    void beginGroup();
    void addRows(qint64 count);
    void endGroup();
    // Computes the pages; call once after the last group.
    void finish();

    int pageCount() const;
    // What page `page` (1-based) holds, top to bottom.
    QList<Placement> page(int page) const;

private:
    struct Item {
        Band band;
        int level;
        int group;
        qint64 rows;                 // details only
        qint64 firstRow;             // details only
        std::vector<int> openGroups; // groups open around this item, outermost first
    };
    struct PageStart {
        int item;
        qint64 offset; // rows of a details item already placed on earlier pages
    };

    static int heightAt(const std::vector<int> &heights, int level);
    int heightOf(const Item &item) const;
    int keepWithNextHeight(std::size_t item) const;
    // Lays out the page that starts at `start`; returns where the next page
    // starts, which is past the last item when this page is the last.
    PageStart layOut(PageStart start, int pageNumber, QList<Placement> *placements) const;

    Heights m_heights;
    std::vector<Item> m_items;
    std::vector<int> m_open;
    std::vector<PageStart> m_pages;
    int m_groups = 0;
    qint64 m_rows = 0;
};

} // namespace zel
