#pragma once

#include <QRect>
#include <QWidget>

namespace ui {

// The layouts are given in twips; at 96 dpi one logical pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect rectTw(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(rectTw(left, top, width, height));
}

} // namespace ui
