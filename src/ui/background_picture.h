#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// One of our pictures stretched over the whole widget, behind its children.
class background_picture : public QWidget {
    Q_OBJECT
public:
    explicit background_picture(const QString& art_name, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_art_name;
    QPixmap m_picture; // rendered again when the size changes
};
