#pragma once

#include "views/display_options.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

// The display options dialog: one check box for each option, grouped under
// its group's caption. It edits a copy of the options; OK hands the copy on
// through applied(), Cancel puts the boxes back as last applied and closes.
// The boxes are not reloaded when the dialog is shown again, so a change
// closed away with the close box stays ticked for the next OK.
class Tfrm_stats_options : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_stats_options(const display_options& start, QWidget* parent = nullptr);

    // The check box of an option (named "cb_" and the option's key).
    QCheckBox* box(display_flag flag) const {
        return m_boxes[static_cast<std::size_t>(flag)];
    }

    QPushButton* Button1;
    QPushButton* cancel;

public Q_SLOTS:
    void Button1Click();

Q_SIGNALS:
    // OK was pressed: the options as the boxes stand.
    void applied(const display_options& options);

private:
    void cancel_changes();

    display_options m_edited;
    // As OK last handed them on, or as at start.
    display_options m_applied;
    std::array<QCheckBox*, display_option_list.size()> m_boxes{};
};
