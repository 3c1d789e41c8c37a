#include "art_pictures.h"

#include <QImage>
#include <QPainter>
#ifdef GRELT_QT_SVG
#include <QSvgRenderer>
#endif

// Resources in a static library are not registered by themselves.
static void register_art_resources() {
    Q_INIT_RESOURCE(art);
}

namespace {

void ensure_art_registered() {
    static const bool registered = (register_art_resources(), true);
    (void)registered;
}

} // namespace

QPixmap render_art(const QString& name, QSize size) {
    ensure_art_registered();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
#ifdef GRELT_QT_SVG
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
#else
    // Without Qt's SVG module the build carries each drawing as a PNG made at
    // several times its own size, scaled down here.
    const QImage drawn(QStringLiteral(":/art/%1.png").arg(name));
    if (!drawn.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0),
                          drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
#endif
    return picture;
}

QIcon art_icon(const QString& name, QSize size) {
    QIcon icon;
    icon.addPixmap(render_art(name, size));
    icon.addPixmap(render_art(name, size * 2));
    return icon;
}
