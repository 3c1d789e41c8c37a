#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// What the application is, where its help lies and who made it.
class Tfrm_about : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_about(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;

public Q_SLOTS:
    void Button1Click();
};
