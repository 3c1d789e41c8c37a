/*
 * Stacks one replaceable page above a row that holds the tab bar and any corner widgets. The bar's
 * own change signal is passed on as changed, and it is left to the receiver to alter the page.
 * Tabs set from code stay silent.
 */
#include "tab_control.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

tab_control::tab_control(const QStringList& captions, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_tab_row(new QHBoxLayout),
      m_tabs(new QTabBar(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(true);
    m_tabs->setAttribute(Qt::WA_Hover);
    for (const QString& caption : captions)
        m_tabs->addTab(caption);
    set_page(new QWidget(this));
    m_tab_row->setContentsMargins(0, 0, 0, 0);
    m_tab_row->setSpacing(4);
    m_tab_row->addWidget(m_tabs, 1);
    m_layout->addLayout(m_tab_row);
    // Connected after the tabs are added, so the bar's selection of its first tab is not passed
    // on.
    connect(m_tabs, &QTabBar::currentChanged, this, &tab_control::changed);
}

int tab_control::tab_index() const {
    return m_tabs->currentIndex();
}

void tab_control::set_tab_index(int index) {
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(index);
}

void tab_control::set_page(QWidget* page) {
    if (m_page != nullptr) {
        m_layout->removeWidget(m_page);
        // The old page is gone from here on, so the page passed in must be a different widget.
        delete m_page;
    }
    m_page = page;
    page->setParent(this);
    m_layout->insertWidget(0, page, 1);
    page->show();
}

void tab_control::add_corner_widget(QWidget* corner) {
    m_tab_row->addWidget(corner, 0, Qt::AlignVCenter);
}
