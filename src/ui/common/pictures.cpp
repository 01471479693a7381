#include "pictures.h"

#include <QCache>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QString>
#include <QSvgRenderer>
#include <QtMath>

#include <climits>
#include <cmath>
#include <memory>

namespace ui::pictures {

namespace {

// Icons have drawings of their own for small sizes, with thicker lines and fewer details where
// the full drawing's thin lines would only blur. Each file serves the sizes below its limit.
struct IconFile {
    const char* file;
    int below;
};

constexpr IconFile kProgramIcon[] = {{"icon-16.svg", 19},
                                     {"icon-22.svg", 23},
                                     {"icon-24.svg", 28},
                                     {"icon-32.svg", 40},
                                     {"icon.svg", INT_MAX}};
constexpr IconFile kHelpIcon[] = {{"help-icon-16.svg", 19},
                                  {"help-icon-22.svg", 23},
                                  {"help-icon-24.svg", 28},
                                  {"help-icon-32.svg", 40},
                                  {"help-icon.svg", INT_MAX}};

// The sizes a window's icon offers the window manager; the desktop's own icons are the
// installed ones, up to 256.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};

template <size_t N> QString iconFile(const IconFile (&files)[N], int size)
{
    for (const IconFile& f : files) {
        if (size < f.below) {
            return QString::fromLatin1(f.file);
        }
    }
    return QString::fromLatin1(files[N - 1].file);
}

// Each file is parsed once, when a picture first needs it.
QSvgRenderer& drawing(const QString& file)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        auto svg = std::make_shared<QSvgRenderer>(QStringLiteral(":/pictures/") + file);
        if (!svg->isValid()) {
            qWarning("Picture %s cannot be read; it is left blank.", qPrintable(file));
        }
        it = loaded.insert(file, svg);
    }
    return **it;
}

} // namespace
QString prerenderedName(const QString& file, QSize size, qreal dpr);
namespace {

// Renderings are kept by file, size, ratio and turn. The limit only matters if the board's zoom
// runs through very many ratios.
QCache<QString, QImage>& renderings()
{
    static QCache<QString, QImage> cache(64 * 1024 * 1024);
    return cache;
}

// `file` drawn onto size * dpr device pixels, turned by `quarterTurns` right angles clockwise
// about its centre.
QImage render(const QString& file, QSize size, qreal dpr, int quarterTurns = 0)
{
    if (!(dpr > 0.0) || !std::isfinite(dpr)) {
        dpr = 1.0;
    }
    const QString key = QStringLiteral("%1 %2x%3 %4 %5")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr, 0, 'g', 17)
                            .arg(quarterTurns);
    if (const QImage* kept = renderings().object(key)) {
        return *kept;
    }
    const QSize pixels(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    if (quarterTurns == 0) {
        // What the first windows show comes rendered at build time for the common ratios, as
        // raw pixels: the program starts without parsing a drawing or decoding an image.
        const QResource built(prerenderedName(file, size, dpr));
        const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
        if (built.isValid() && built.compressionAlgorithm() == QResource::NoCompression &&
            built.size() == bytes) {
            QImage img(built.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            renderings().insert(key, new QImage(img), 64); // the pixels stay in the program
            return img;
        }
    }
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) {
        return img;
    }
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    QSvgRenderer& svg = drawing(file);
    if (svg.isValid()) {
        QPainter p(&img);
        if (quarterTurns != 0) {
            const QPointF centre(size.width() / 2.0, size.height() / 2.0);
            p.translate(centre);
            p.rotate(90.0 * quarterTurns);
            p.translate(-centre);
        }
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    renderings().insert(key, new QImage(img), img.sizeInBytes());
    return img;
}

} // namespace

QString prerenderedName(const QString& file, QSize size, qreal dpr)
{
    QString stem = file;
    stem.chop(4); // ".svg"
    return QStringLiteral(":/prerendered/%1-%2x%3@%4x.argb")
        .arg(stem)
        .arg(size.width())
        .arg(size.height())
        .arg(dpr, 0, 'g', 4);
}

QImage renderDrawing(const QString& file, QSize size, qreal dpr)
{
    return render(file, size, dpr);
}

namespace {

QPixmap toPixmap(const QImage& img)
{
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(img.devicePixelRatio());
    return pm;
}

// An icon drawn at the size asked for, when it is asked for: a window that is never shown, or
// a size nobody needs, costs nothing.
class DrawnIcon : public QIconEngine {
  public:
    explicit DrawnIcon(QImage (*make)(int, qreal)) : make_(make) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // The game's icons are only ever shown as they are: the mode does not change them.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        return toPixmap(make_(side, scale > 0 ? scale : 1.0));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kIconSizes) {
            sizes << QSize(side, side);
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnIcon(make_); }

  private:
    QImage (*make_)(int, qreal);
};

QIcon iconAtUsualSizes(QImage (*make)(int, qreal))
{
    return QIcon(new DrawnIcon(make));
}

} // namespace

QImage programIconImage(int size, qreal dpr)
{
    size = qMax(size, 1);
    return render(iconFile(kProgramIcon, size), QSize(size, size), dpr);
}

QImage helpIconImage(int size, qreal dpr)
{
    size = qMax(size, 1);
    return render(iconFile(kHelpIcon, size), QSize(size, size), dpr);
}

QPixmap banner(qreal dpr)
{
    return toPixmap(render(QStringLiteral("banner.svg"), QSize(463, 108), dpr));
}

QPixmap logo(qreal dpr)
{
    return toPixmap(render(QStringLiteral("logo.svg"), QSize(57, 49), dpr));
}

QPixmap splashPicture(qreal dpr)
{
    return toPixmap(render(QStringLiteral("splash.svg"), QSize(168, 120), dpr));
}

QPixmap programIcon(int size, qreal dpr)
{
    return toPixmap(programIconImage(size, dpr));
}

QIcon windowIcon()
{
    return iconAtUsualSizes(programIconImage);
}

QIcon helpIcon()
{
    return iconAtUsualSizes(helpIconImage);
}

QCursor pointerCursor()
{
    // At ratio 1 on purpose: the hot spot is given in the pixmap's own pixels.
    return QCursor(toPixmap(render(QStringLiteral("pointer.svg"), QSize(32, 32), 1.0)), 12, 1);
}

QPixmap explosion(qreal dpr)
{
    return toPixmap(render(QStringLiteral("explosion.svg"), QSize(32, 32), dpr));
}

QPixmap pig(qreal dpr)
{
    return toPixmap(render(QStringLiteral("pig.svg"), QSize(32, 32), dpr));
}

QPixmap rocket(int key, qreal dpr)
{
    // The drawing flies up and right, as keypad 9; the other diagonals are right-angle turns.
    int quarterTurns = 0;
    switch (key) {
    case 9:
        quarterTurns = 0;
        break;
    case 3:
        quarterTurns = 1;
        break;
    case 1:
        quarterTurns = 2;
        break;
    case 7:
        quarterTurns = 3;
        break;
    default:
        return {};
    }
    return toPixmap(render(QStringLiteral("rocket.svg"), QSize(32, 32), dpr, quarterTurns));
}

QPixmap mine(qreal dpr)
{
    return toPixmap(render(QStringLiteral("mine.svg"), QSize(16, 16), dpr));
}

QPixmap computer(qreal dpr)
{
    return toPixmap(render(QStringLiteral("computer.svg"), QSize(12, 12), dpr));
}

} // namespace ui::pictures
