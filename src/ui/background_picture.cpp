/*
 * Paints the artwork from a cached pixmap.
 */
#include "background_picture.h"

#include "art_pictures.h"

#include <QPainter>

background_picture::background_picture(const QString& art_name, QWidget* parent)
    : QWidget(parent), m_art_name(art_name) {
    // Qt then does not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void background_picture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: a 200 x 100 widget at ratio 2 needs a 400 x 200 picture, so a
    // changed ratio also renders it again.
    const QSize wanted = size() * ratio;
    if (m_picture.size() != wanted) {
        m_picture = render_art(m_art_name, wanted);
        m_picture.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
