#pragma once

#include <QHeaderView>

#include <vector>

namespace ui {

// A table's header in two tiers: runs of columns under a common title ("Попадания") show a
// short name each below it ("ружьё"). The sections keep their whole names ("Попадания:
// ружьё") as their text, which screen readers read; the short names are their Qt::UserRole.
class GroupedHeader : public QHeaderView {
  public:
    struct Group {
        int first = 0, last = 0;
        QString title;
    };

    explicit GroupedHeader(QWidget* parent = nullptr);
    void setGroups(std::vector<Group> groups);
    const std::vector<Group>& groups() const { return groups_; }
    // Widens the columns of a group whose title wants more room than they have together.
    void fitGroupTitles();

    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    const Group* groupOf(int logicalIndex) const;
    QString shortName(int logicalIndex) const;

    std::vector<Group> groups_;
};

} // namespace ui
