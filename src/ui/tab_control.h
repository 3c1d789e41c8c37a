#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QTabBar;
class QVBoxLayout;

// A row of tabs along the bottom of one shared page: picking a tab changes
// what the page shows, not which page is shown.
class tab_control : public QWidget {
    Q_OBJECT
public:
    explicit tab_control(const QStringList& captions, QWidget* parent = nullptr);

    QTabBar* tab_bar() const noexcept { return m_tabs; }
    int tab_index() const;
    // Selects a tab from code; `changed` is not emitted.
    void set_tab_index(int index);

    QWidget* page() const noexcept { return m_page; }
    // Puts a widget in the page area, destroying the one that was there.
    void set_page(QWidget* page);
    // Puts a widget at the right end of the row of tabs.
    void add_corner_widget(QWidget* corner);

Q_SIGNALS:
    // The user picked another tab.
    void changed(int index);

private:
    QVBoxLayout* m_layout;
    QHBoxLayout* m_tab_row;
    QWidget* m_page = nullptr;
    QTabBar* m_tabs;
};
