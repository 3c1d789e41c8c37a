/*
 * Builds a small dialog of three text blocks and an OK button at fixed pixel positions, with no
 * layout. The widgets are children of the dialog, so Qt deletes them along with it.
 */
#include "about_dialog.h"

#include "dialog_font.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The text wraps within the given rectangle, which does not grow, so a longer text needs a taller
// place.
QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

Tfrm_about::Tfrm_about(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Grelt Stats Man"));
    setFont(dialog_font());
    // The positions below count on this size: the last text ends at 112 + 65 = 177, above the
    // button at 186, which itself ends at 211 of 219.
    setFixedSize(215, 219);

    Label1 = label(this,
                   QStringLiteral("The Grelt Stats Manager is freeware, to be used with the game "
                                  "Grelt Deluxe by the game's makers."),
                   {10, 8, 195, 39});
    Label2 = label(this,
                   QStringLiteral("For help using the Grelt Statistics Manager see help.txt in "
                                  "the distribution zip file."),
                   {10, 58, 195, 43});
    Label3 = label(this,
                   QStringLiteral("All images and names belong to the game's makers. Written by "
                                  "the Grelt Stats Manager authors. Please send comments and bug "
                                  "reports through the project's issue tracker."),
                   {10, 112, 195, 65});

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(132, 186, 75, 25);
    // Enter presses the default button.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_about::Button1Click);
}

void Tfrm_about::Button1Click() {
    accept();
}
