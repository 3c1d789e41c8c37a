#pragma once

#include <QDialog>

class QPlainTextEdit;

// The keeper's guide (help.txt, which the program carries inside), in a
// window of its own that may stay open beside the main window.
class help_window : public QDialog {
    Q_OBJECT
public:
    explicit help_window(QWidget* parent = nullptr);

    QPlainTextEdit* text_view;
};

// The text of help.txt as shipped beside the programs.
QString help_text();
