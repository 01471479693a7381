#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace ui::pictures {

// All pictures are this game's own drawings, kept as SVG files in data/pictures and built into
// the program as resources. Sizes are in pixels; `dpr` is device pixels per pixel, any positive
// ratio, and each picture is rendered from its drawing at that ratio so it stays crisp. A
// picture is rendered when first asked for and kept for the next call.

QPixmap banner(qreal dpr = 1.0);                // 463 x 108, the new-race dialog's banner
QPixmap logo(qreal dpr = 1.0);                  // 57 x 49, a vector-style logo
QPixmap splashPicture(qreal dpr = 1.0);         // 168 x 120, the splash window's large picture
QPixmap programIcon(int size, qreal dpr = 1.0); // square program icon at any size
QIcon windowIcon();                             // program icon at the usual sizes
QIcon helpIcon();                               // the help window's own icon
QCursor pointerCursor();                        // 32 x 32, hot spot (12, 1)
QPixmap explosion(qreal dpr = 1.0);             // 32 x 32, a mine's explosion
QPixmap pig(qreal dpr = 1.0);                   // 32 x 32, a yellow pig's face
QPixmap rocket(int key, qreal dpr = 1.0); // 32 x 32, pointing along keypad diagonal 1, 3, 7 or 9
QPixmap mine(qreal dpr = 1.0);            // 16 x 16, a red stick of dynamite with a burning fuse
QPixmap computer(qreal dpr = 1.0);        // 12 x 12, a small screen: a seat the computer plays

// The icons as plain images. They need neither a QGuiApplication nor fonts, so the build tool
// that renders the installed icons shares these drawings.
QImage programIconImage(int size, qreal dpr = 1.0);
QImage helpIconImage(int size, qreal dpr = 1.0);

// For the build tools: a drawing of data/pictures rendered at a size and ratio, and the
// resource name under which a rendering made at build time is found: its premultiplied ARGB
// pixels as they lie in a QImage, row after row, without anything else.
QImage renderDrawing(const QString& file, QSize size, qreal dpr);
QString prerenderedName(const QString& file, QSize size, qreal dpr);

} // namespace ui::pictures
