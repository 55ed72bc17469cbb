#pragma once
// A tab panel whose pages share the window's coordinates: every page covers
// the whole content area, so a control on a page is placed with the same
// numbers as a control on the window. A page shows only while its tab is in
// front and the panel is visible, whatever the controls' own visibility
// says; their own visibility is kept (QWidget::isHidden()).

#include <QList>
#include <QStringList>
#include <QWidget>

class QTabBar;

namespace platform {

class TabPanel final : public QWidget {
    Q_OBJECT
public:
    // Creates the panel, its tab bar and one page per tab, all children of
    // window (the content area the controls are placed on). The pages given
    // are used in tab order (they become children of window); a tab without
    // one gets a plain page.
    TabPanel(const QStringList& tabs, QWidget* window, const QList<QWidget*>& pages = {});
    ~TabPanel() override;

    int value() const;
    // Brings a tab to the front; raises change() at once when it changes.
    void setValue(int tab);
    int tabCount() const { return int(pages_.size()); }
    // The page widget that holds the controls of a tab.
    QWidget* page(int tab) const { return pages_.value(tab); }
    QTabBar* tabBar() const { return bar_; }
    // Which page a control sits on, -1 when it sits on none.
    int pageOf(const QWidget* control) const;
    // Whether a control would be on screen now (panel visible, its tab in
    // front, its own visibility on); works before the window is shown.
    bool controlShowing(const QWidget* control) const;

    void setVisible(bool visible) override;

Q_SIGNALS:
    void change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncPages();
    void placeBar();

    QTabBar* bar_;
    QList<QWidget*> pages_;
};

} // namespace platform
