#pragma once

#include "boardgeometry.h"
#include "game/board.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <map>

namespace ui {

// Paints the board from the rules' state: the grid and the marks the rules left (kept as an
// image and made again whenever the size or the screen's pixel ratio changes), and above them
// the field, the move-choice frame, the shell, rocket, pig, explosion and placement disc.
class BoardCanvas : public QWidget {
  public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    void setBoard(const game::Board* board) { board_ = board; }
    void setGeometryOfBoard(BoardGeometry geometry);
    const BoardGeometry& boardGeometry() const { return geometry_; }

    // Brings the picture up to date with the state; repaints only what changed.
    void sync();

    // The drawing alone, without what lies above it, at the widget's size.
    QImage snapshot() const;

    // Paints grid and marks of `board` onto `painter`, in logical pixels.
    static void paintDrawing(QPainter& painter, const game::Board& board,
                             const BoardGeometry& geometry, QSize logicalSize);
    // The same for a board that is no more: its settings and what it showed.
    static void paintDrawing(QPainter& painter, const game::RaceSettings& settings,
                             const game::BoardState& shown, const BoardGeometry& geometry,
                             QSize logicalSize);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Overlays {
        // 3: a pig's explosion once the pig is gone; 7 to 9: rockets stopped on other diagonals;
        // 10: the node a computer has chosen
        std::array<QRectF, 11> rects{};
        bool operator==(const Overlays&) const = default;
    };

    void renderAll();
    void renderNewMarks();
    Overlays overlays() const;
    void paintOverlays(QPainter& p) const;
    const QPixmap& picture(int which) const;

    const game::Board* board_ = nullptr;
    BoardGeometry geometry_;
    QImage cache_; // grid and marks, device pixels
    qreal cacheRatio_ = 0;
    uint64_t cachedClears_ = 0;
    uint64_t cachedAdded_ = 0;
    bool cachedGrid_ = false;
    Overlays shown_;
    mutable std::map<int, QPixmap> pictures_; // made on first use at the current ratio
    mutable qreal picturesRatio_ = 0;
};

} // namespace ui
