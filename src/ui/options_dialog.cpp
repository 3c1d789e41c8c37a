/*
 * Builds the check boxes in one pass over display_option_list, opening a new group box where the
 * group caption changes, and sizes the dialog to the result. Each toggle writes straight into
 * m_edited. OK copies that to m_applied before emitting it; Cancel sets the boxes from m_applied,
 * and the same toggled connections bring m_edited back in step.
 */
#include "options_dialog.h"

#include "dialog_font.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The groups stand one below the other, each box on a line of its own.
constexpr int group_left = 5;
constexpr int group_width = 269;
constexpr int first_group_top = 7;
constexpr int group_gap = 7;
constexpr int first_box_top = 20;
constexpr int box_line = 26;
constexpr int group_bottom_margin = 4;
constexpr int box_left = 12;
constexpr int box_width = 250;
constexpr int box_height = 17;
constexpr QSize ok_size(75, 25);
constexpr int ok_left = 200;
constexpr int cancel_left = 119;
constexpr int ok_gap = 9;
constexpr int dialog_width = 284;

QString text_of(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Tfrm_stats_options::Tfrm_stats_options(const display_options& start, QWidget* parent)
    : QDialog(parent), m_edited(start), m_applied(start) {
    setWindowTitle(QStringLiteral("Grelt Stats Options"));
    setFont(dialog_font());

    QGroupBox* group = nullptr;
    int group_top = first_group_top;
    int lines = 0;
    // Sizes the group just filled, now that its line count is known, and moves group_top past it.
    // Three boxes give 20 + 3 * 26 + 4 = 102, so the next group starts 109 lower. Before the first
    // group there is nothing to close.
    const auto close_group = [&] {
        if (group == nullptr)
            return;
        const int height = first_box_top + lines * box_line + group_bottom_margin;
        group->setGeometry(group_left, group_top, group_width, height);
        group_top += height + group_gap;
    };
    int groups = 0;
    for (const display_option& option : display_option_list) {
        // Only the group still open is compared, so options of one group must stand together in
        // the list; a caption coming back later would open a second box.
        if (group == nullptr || group->title() != text_of(option.group)) {
            close_group();
            group = new QGroupBox(text_of(option.group), this);
            group->setObjectName(QStringLiteral("GroupBox%1").arg(++groups));
            lines = 0;
        }
        auto* box = new QCheckBox(text_of(option.caption), group);
        // Keeps what follows the first slash. Without a slash, find returns npos, adding 1 wraps
        // it to 0, and the whole key is used.
        const std::string_view key = option.key.substr(option.key.find('/') + 1);
        box->setObjectName(QStringLiteral("cb_") + text_of(key));
        box->setGeometry(box_left, first_box_top + lines * box_line, box_width, box_height);
        // Set before toggled is connected, so filling in the starting state does not write to
        // m_edited.
        box->setChecked(m_edited[option.flag]);
        connect(box, &QCheckBox::toggled, this,
                [this, flag = option.flag](bool on) { m_edited.set(flag, on); });
        m_boxes[static_cast<std::size_t>(option.flag)] = box;
        ++lines;
    }
    // The loop closes a group only when another begins, which leaves the last one open.
    close_group();

    const int ok_top = group_top - group_gap + ok_gap;
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(QRect(QPoint(ok_left, ok_top), ok_size));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_stats_options::Button1Click);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel_button"));
    cancel->setGeometry(QRect(QPoint(cancel_left, ok_top), ok_size));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_changes(); });
    setFixedSize(dialog_width, ok_top + ok_size.height() + ok_gap);
}

void Tfrm_stats_options::Button1Click() {
    m_applied = m_edited;
    Q_EMIT applied(m_edited);
    accept();
}

void Tfrm_stats_options::cancel_changes() {
    for (const display_option& option : display_option_list)
        box(option.flag)->setChecked(m_applied[option.flag]);
    reject();
}
