#pragma once

#include "game/board.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>

namespace ui {

// The board window's client area: a retained drawing in device pixels, and above it the
// shapes, lines and pictures whose places are game state. Only what changed is repainted.
class Surface : public QWidget {
  public:
    explicit Surface(QWidget* parent = nullptr);

    void setState(const game::BoardState* state) { state_ = state; }

    void clear();
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, game::Rgb color);
    void circle(int32_t x, int32_t y, int32_t radius, game::Rgb outline,
                std::optional<game::Rgb> fill);
    void paintPicture(game::Picture picture, int32_t x, int32_t y);

    // The drawing alone, without anything that lies above it.
    QImage snapshot() const;

    // Schedules a repaint of the overlays that moved, appeared or vanished.
    void syncOverlays();

    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct OverlayRects {
        std::array<QRect, 12> rects{};
        bool operator==(const OverlayRects&) const = default;
    };

    void ensureImage();
    static QPointF toPixel(int32_t x, int32_t y);
    static QRect logicalRect(int32_t left, int32_t top, int32_t width, int32_t height);
    void markDirty(const QRect& logical);
    OverlayRects overlayRects() const;
    void paintOverlays(QPainter& p) const;

    const game::BoardState* state_ = nullptr;
    QImage image_;
    qreal dpr_ = 1.0;
    OverlayRects lastOverlays_;
    // Drawn on first use: most races never show them.
    mutable QPixmap explosion_, pig_, rockets_[10];
    QPixmap mine_;
};

} // namespace ui
