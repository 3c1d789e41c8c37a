#pragma once

#include <QFrame>

#include <vector>

class QAbstractButton;

// The toolbar band: buttons at fixed places from the left, and some kept at
// their distance from the right edge when the window is resized.
class tool_strip : public QFrame {
    Q_OBJECT
public:
    // design_width is the band's width that the given places refer to.
    tool_strip(int design_width, int height, QWidget* parent = nullptr);

    void place(QAbstractButton* button, int left, int top, bool keep_to_right = false);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct placed_button {
        QAbstractButton* button;
        int left;
        int top;
        bool keep_to_right;
    };
    void arrange(const placed_button& placed);

    int m_design_width;
    std::vector<placed_button> m_buttons;
};
