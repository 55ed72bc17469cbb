#pragma once
// Small controls where Qt's own widgets behave differently from the desktop
// Kestrava's windows are laid out for (the edit field has a file of its
// own, editfield.h):
// - EditFieldDelegate: the in-place editor of item views, an EditField;
// - PopupMenu: a QComboBox whose refills are silent (removing all rows or
//   adding the first row selects nothing and raises no change), while
//   selecting a row, by program or by the user, raises change() once;
// - UpDownArrows: the small pair of arrow buttons beside a year field;
// - Canvas: a plain area that shows a picture as its backdrop;
// - TabPanel: a tab panel whose pages share the window's coordinates: every
//   page covers the whole content area, so a control on a page is placed with
//   the same numbers as a control on the window. A page shows only while its
//   tab is in front and the panel is visible, whatever the controls' own
//   visibility says; their own visibility is kept (QWidget::isHidden()).

#include "platform/editfield.h"

#include <QComboBox>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <memory>

class QTabBar;
class QToolButton;

namespace platform {

// The in-place editor of an item view's cells: an EditField, so that a cell's
// text of any length is edited whole (Qt's default editor, a line edit, cuts
// it at 32,767 characters).
class EditFieldDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
protected:
    // A cell shows the start of a long text only.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class PopupMenu final : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    int rowCount() const { return count(); }
    QString rowText(int row) const { return itemText(row); }
    // Adds a row at the end; the new row is not selected.
    void addRow(const QString& text);
    // Adds rows at the end in one step (a long list at once); none of them
    // is selected.
    void addRows(const QStringList& texts);
    // Removes every row without raising change().
    void removeAllRows();
    int listIndex() const { return currentIndex(); }
    // Selects a row (-1 for none); raises change() when the row changes.
    void setListIndex(int row) { setCurrentIndex(row); }
    // The text of the selected row ("" for none).
    QString text() const { return currentIndex() >= 0 ? currentText() : QString(); }
Q_SIGNALS:
    void change();
protected:
    // The selected row's text as drawn: the start of a long one only.
    void initStyleOption(QStyleOptionComboBox* option) const override;
private:
    int silent_ = 0;
};

class UpDownArrows final : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
Q_SIGNALS:
    void up();
    void down();
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    QToolButton* up_;
    QToolButton* down_;
};

class Canvas final : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    // The picture drawn at (0, 0) on every paint, after erasing.
    void setBackdrop(const QImage& image);
    const QImage& backdrop() const { return backdrop_; }
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    QImage backdrop_;
};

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
