#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class Tfrm_stats_manager;

// The waits a user feels, measured up to the moment the window has painted
// the result. Asked for with the environment variable GRELT_TIMING; each
// figure goes to standard error as one line
//
//   grelt-timing: LABEL painted after N ms
//
// "start" counts from the start of the process; "click" and "key" from a
// mouse button released or a key pressed in the window. GRELT_TIMING_STEPS,
// a list separated by commas, is played after the start has been painted,
// each step timed from its command until the paint that follows it:
// "select-all" (every row of the list, as Ctrl+A), "player-season-graph" and
// "player-career-graph" (the buttons' clicks), "player-graph-3d" (a click
// on the player graph's legend, which turns the view), "quit".
//
// Stages of the start are noted on the way, timed from the start of the
// process too ("grelt-timing: league file opened after N ms", then "league
// read"), so that the window's own share of the start can be told from the
// reading of the file.
class paint_timing : public QObject {
public:
    // Installs the timing on the window when GRELT_TIMING is set; from here
    // on until the first paint counts as the window's start.
    static void install_if_asked(Tfrm_stats_manager& window);
    ~paint_timing() override;

    // Prints the time since the start of the process with label, when the
    // timing is installed; does nothing otherwise.
    static void note(const char* label);

private:
    struct step {
        QString label;
        std::function<void()> run;
    };

    paint_timing(Tfrm_stats_manager& window, std::vector<step> steps);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void arm(const QString& label, qint64 started_ns);
    void report_painted();
    void run_next_step();

    Tfrm_stats_manager& m_window;
    std::vector<step> m_steps;
    std::size_t m_next_step = 0;
    QElapsedTimer m_clock;
    QString m_label;
    qint64 m_started_ns = 0;
    qint64 m_process_start_ns = 0; // on m_clock
    bool m_armed = false;
    bool m_report_queued = false;
};
