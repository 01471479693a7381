/*
 * Draws a horizontal header whose upper half carries the titles of column groups and whose lower
 * half carries a short name for each column. Painting and title fitting both go by the list given
 * to setGroups, while the short names come from the model. So fitGroupTitles is of use only once
 * the groups are set and the columns are sized to their contents.
 */
#include "groupedheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void GroupedHeader::setGroups(std::vector<Group> groups)
{
    groups_ = std::move(groups);
    updateGeometry();
    viewport()->update();
}

const GroupedHeader::Group* GroupedHeader::groupOf(int logicalIndex) const
{
    for (const Group& g : groups_) {
        if (logicalIndex >= g.first && logicalIndex <= g.last) {
            return &g;
        }
    }
    return nullptr;
}

// The UserRole text wins; a column without one shows its ordinary text, and a header without a
// model shows nothing.
QString GroupedHeader::shortName(int logicalIndex) const
{
    if (!model()) {
        return {};
    }
    const QVariant name = model()->headerData(logicalIndex, orientation(), Qt::UserRole);
    return name.isValid() ? name.toString()
                          : model()->headerData(logicalIndex, orientation()).toString();
}

QSize GroupedHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(2 * (fontMetrics().height() + 8));
    return s;
}

QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Measured by what the section shows, not by its whole name.
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    s.setWidth(fontMetrics().horizontalAdvance(shortName(logicalIndex)) + 10);
    return s;
}

void GroupedHeader::fitGroupTitles()
{
    for (const Group& g : groups_) {
        int have = 0;
        for (int i = g.first; i <= g.last; ++i) {
            have += sectionSize(i);
        }
        const int need = fontMetrics().horizontalAdvance(g.title) + 12;
        const int columns = g.last - g.first + 1;
        for (int i = g.first; need > have && i <= g.last; ++i) {
            // The shortfall is shared evenly and rounded up: three columns 100 px wide together
            // under a title that needs 110 gain (10 + 2) / 3 = 4 px each, 112 in all.
            resizeSection(i, sectionSize(i) + (need - have + columns - 1) / columns);
        }
    }
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    auto paint = [&](const QRect& r, const QString& text) {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.section = logicalIndex;
        opt.text = text;
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    };
    const Group* g = groupOf(logicalIndex);
    if (!g) {
        paint(rect, shortName(logicalIndex));
        return;
    }
    const int half = rect.height() / 2;
    // An odd height gives its spare pixel to this lower half: 49 px make 24 above and 25 below.
    paint(rect.adjusted(0, half, 0, 0), shortName(logicalIndex));
    // The title across the whole run; each section paints its own part of it.
    const int left = sectionViewportPosition(g->first);
    const int right = sectionViewportPosition(g->last) + sectionSize(g->last);
    painter->save();
    // Without the clip the title would run over the upper halves of the neighbouring sections.
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    paint(QRect(left, rect.top(), right - left, half), g->title);
    painter->restore();
}

} // namespace ui
