#include "paint_timing.h"

#include "chart/chart_widget.h"
#include "main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <ctime>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// Nanoseconds the process ran before now, read from the kernel's record of
// its start (in clock ticks since boot); -1 where that cannot be read.
qint64 process_age_ns() {
#ifndef Q_OS_LINUX
    return -1; // the record is Linux's own
#else
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after it are plain.
    const qsizetype name_end = line.lastIndexOf(')');
    if (name_end < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(name_end + 2).split(' ');
    // Field 22 of the line, the start time, is the 20th after the name.
    constexpr int start_time_field = 22 - 3;
    if (fields.size() <= start_time_field)
        return -1;
    bool number = false;
    const qint64 start_ticks = fields[start_time_field].toLongLong(&number);
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!number || ticks_per_second <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 now_ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    return now_ns - start_ticks * (1000000000 / ticks_per_second);
#endif
}

// The timing installed, if any; there is one window.
paint_timing* installed = nullptr;

} // namespace

void paint_timing::install_if_asked(Tfrm_stats_manager& window) {
    if (qEnvironmentVariableIsEmpty("GRELT_TIMING"))
        return;
    std::vector<step> steps;
    const QStringList names =
        qEnvironmentVariable("GRELT_TIMING_STEPS").split(u',', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const QString label = name.trimmed();
        // The controls by their names, as a user finds them on screen.
        const auto click = [&window](const char* button) {
            return [&window, button] {
                if (auto* found = window.findChild<QToolButton*>(QLatin1String(button)))
                    found->click();
            };
        };
        if (label == QLatin1String("select-all"))
            steps.push_back({label, [&window] {
                                 if (auto* list = window.findChild<QAbstractItemView*>(
                                         QStringLiteral("ListView1")))
                                     list->selectAll();
                             }});
        else if (label == QLatin1String("player-season-graph"))
            steps.push_back({label, click("player_season_graph_button")});
        else if (label == QLatin1String("player-career-graph"))
            steps.push_back({label, click("player_career_graph_button")});
        else if (label == QLatin1String("player-graph-3d"))
            steps.push_back({label, [&window] {
                                 if (auto* chart = window.findChild<chart_widget*>(
                                         QStringLiteral("player_graph")))
                                     Q_EMIT chart->legend_clicked(Qt::LeftButton);
                             }});
        else if (label == QLatin1String("quit"))
            steps.push_back({label, [] { QCoreApplication::exit(0); }});
        else
            std::fprintf(stderr, "grelt-timing: unknown step %s\n", qPrintable(label));
    }
    // Lives as long as the window.
    new paint_timing(window, std::move(steps));
}

paint_timing::paint_timing(Tfrm_stats_manager& window, std::vector<step> steps)
    : QObject(&window), m_window(window), m_steps(std::move(steps)) {
    m_clock.start();
    const qint64 age = process_age_ns();
    // Where the start of the process is unknown, from here.
    m_process_start_ns = age < 0 ? 0 : -age;
    arm(QStringLiteral("start"), m_process_start_ns);
    qApp->installEventFilter(this);
    installed = this;
}

paint_timing::~paint_timing() {
    if (installed == this)
        installed = nullptr;
}

void paint_timing::note(const char* label) {
    if (installed == nullptr)
        return;
    const double ms =
        double(installed->m_clock.nsecsElapsed() - installed->m_process_start_ns) / 1e6;
    std::fprintf(stderr, "grelt-timing: %s after %.1f ms\n", label, ms);
    std::fflush(stderr);
}

void paint_timing::arm(const QString& label, qint64 started_ns) {
    m_label = label;
    m_started_ns = started_ns;
    m_armed = true;
}

bool paint_timing::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        arm(QStringLiteral("click"), m_clock.nsecsElapsed());
        break;
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            arm(QStringLiteral("key"), m_clock.nsecsElapsed());
        break;
    case QEvent::Paint:
        // Every widget of the window due for painting is painted in this
        // same pass; the report waits until the pass has finished.
        if (m_armed && !m_report_queued) {
            m_report_queued = true;
            QTimer::singleShot(0, this, [this] { report_painted(); });
        }
        break;
    default:
        break;
    }
    return false;
}

void paint_timing::report_painted() {
    m_report_queued = false;
    if (!m_armed)
        return;
    m_armed = false;
    const double ms = double(m_clock.nsecsElapsed() - m_started_ns) / 1e6;
    std::fprintf(stderr, "grelt-timing: %s painted after %.1f ms\n", qPrintable(m_label), ms);
    std::fflush(stderr);
    // Whatever the user does next waits for this result to be on screen.
    QTimer::singleShot(0, this, [this] { run_next_step(); });
}

void paint_timing::run_next_step() {
    if (m_next_step >= m_steps.size())
        return;
    const step& next = m_steps[m_next_step++];
    arm(next.label, m_clock.nsecsElapsed());
    next.run();
    // A step that changes nothing on screen still ends at a paint.
    m_window.update();
}
