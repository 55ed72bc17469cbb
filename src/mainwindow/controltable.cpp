// The walk over a control table: creating, placing, naming and binding the
// controls, and their focus order.

#include "mainwindow/controltable.h"

#include "platform/canvas.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace controltable {

// Reached from member<> when qobject_cast finds the control is not of the member's type. The
// message carries the control's objectName, which createControls sets before binding, or "(none)"
// for a null control.
void throwWrongKind(const QObject* control)
{
    throw std::logic_error("control of the wrong kind for its member: "
                           + (control ? control->objectName().toStdString() : std::string("(none)")));
}

namespace {

// Builds the bare widget for a row's kind; place, font, locks and name come later from applyRow
// and createControls. A null text becomes an empty string. TabPanel and Timer give nullptr, and
// createControls handles both before calling this, so applyRow never receives null.
QWidget* makeWidget(const Row& e, QWidget* parent)
{
    const QString text = e.text ? QString::fromUtf8(e.text) : QString();
    switch (e.kind) {
    case Kind::ListBox: {
        auto* list = new platform::ListBox(parent);
        const QString widths = QString::fromUtf8(e.columns);
        // One column per comma plus one: a width list "40,120,60" gives 3 columns.
        list->setColumnCount(int(widths.count(QLatin1Char(','))) + 1);
        list->setColumnWidths(widths);
        return list;
    }
    case Kind::EditField: {
        auto* field = new platform::EditField(parent);
        // A maxLength of 0 means no limit, so no limit is set.
        if (e.maxLength > 0)
            field->setLengthLimit(e.maxLength);
        field->setAlignment(((e.flags & AlignRight) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        field->setText(text);
        return field;
    }
    case Kind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setReadOnly(e.flags & ReadOnly);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setLineWrapMode(QPlainTextEdit::NoWrap);
        area->setPlainText(text);
        return area;
    }
    case Kind::StaticText: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        // Multiline labels wrap and sit at the top; single-line labels are centred vertically.
        // Only AlignRight is tested, so left alignment results whenever it is absent.
        label->setWordWrap(e.flags & Multiline);
        Qt::Alignment a = (e.flags & AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
        a |= (e.flags & Multiline) ? Qt::AlignTop : Qt::AlignVCenter;
        label->setAlignment(a);
        label->setText(text);
        return label;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::PopupMenu:
        return new platform::PopupMenu(parent);
    case Kind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(e.flags & Checked);
        return box;
    }
    case Kind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        radio->setChecked(e.flags & Checked);
        return radio;
    }
    case Kind::UpDownArrows:
        return new platform::UpDownArrows(parent);
    case Kind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        // NoFocus keeps progress bars out of the chain built by setFocusOrder, which skips such
        // widgets.
        bar->setFocusPolicy(Qt::NoFocus);
        return bar;
    }
    case Kind::Canvas:
        return new platform::Canvas(parent);
    case Kind::TabPanel:
    case Kind::Timer:
        break;
    }
    return nullptr;
}

} // namespace

void applyRow(const Row& e, QWidget* widget, platform::Anchors& anchors)
{
    widget->setGeometry(e.rect.left, e.rect.top, e.rect.width, e.rect.height);
    // The font is only touched when a row asks for it. PlatformFont starts from a default QFont
    // instead of the inherited one, and the fixed-width family and the pixel size are then laid
    // over it. For example, PlatformFont | FixedFont with fontSize 11 gives an 11-pixel Courier.
    if (e.fontSize > 0 || (e.flags & FixedFont) || (e.flags & PlatformFont)) {
        QFont f = (e.flags & PlatformFont) ? QFont() : widget->font();
        if (e.flags & FixedFont) {
            f.setFamily(QStringLiteral("Courier"));
            f.setStyleHint(QFont::TypeWriter);
            f.setFixedPitch(true);
        }
        if (e.fontSize > 0)
            f.setPixelSize(e.fontSize);
        widget->setFont(f);
    }
    if (e.help)
        widget->setToolTip(QString::fromUtf8(e.help));
    if (e.flags & Disabled)
        widget->setEnabled(false);
    if (e.flags & Hidden)
        widget->hide();
    // Every control is added to anchors, including one with no lock bits, which is added with
    // empty locks.
    platform::Locks locks;
    if (e.locks & L) locks |= platform::Lock::Left;
    if (e.locks & T) locks |= platform::Lock::Top;
    if (e.locks & R) locks |= platform::Lock::Right;
    if (e.locks & B) locks |= platform::Lock::Bottom;
    anchors.add(widget, locks);
}

// Row order is creation order, so a later row's widget lies above earlier ones. Timers are
// single-shot at 150 ms, children of owner, and are neither placed nor anchored. The name is set
// before bind, so a wrong-kind error can name the control.
void createControls(std::span<const Row> rows, QWidget* parent, QObject& owner, platform::Anchors& anchors)
{
    for (const Row& e : rows) {
        QObject* made = nullptr;
        if (e.kind == Kind::TabPanel)
            continue;
        if (e.kind == Kind::Timer) {
            auto* timer = new QTimer(&owner);
            timer->setSingleShot(true);
            timer->setInterval(150);
            made = timer;
        } else {
            QWidget* widget = makeWidget(e, parent);
            applyRow(e, widget, anchors);
            made = widget;
        }
        made->setObjectName(QString::fromUtf8(e.name));
        if (e.bind)
            e.bind(owner, made);
    }
}

void setFocusOrder(std::span<const Row> rows, const QWidget* parent)
{
    std::vector<std::pair<int, QWidget*>> chain;
    for (const Row& e : rows) {
        // Rows with a negative tab number have no place in the focus order.
        if (e.tab < 0 || e.kind == Kind::Timer || e.kind == Kind::TabPanel)
            continue;
        // Only direct children of parent are found; a control whose parent is another widget is
        // not in the chain.
        auto* w = parent->findChild<QWidget*>(QString::fromUtf8(e.name), Qt::FindDirectChildrenOnly);
        if (w && w->focusPolicy() != Qt::NoFocus)
            chain.push_back({e.tab, w});
    }
    // A stable sort keeps row order among equal tab numbers. Tabs 3, 1, 3 on rows a, b, c give the
    // order b, a, c.
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
}

QList<QWidget*> controlsWith(std::span<const Row> rows, const QWidget* parent, unsigned flags)
{
    QList<QWidget*> out;
    for (const Row& e : rows) {
        // A row matches only if it carries every requested bit, so flags of 0 match every row.
        if ((e.flags & flags) != flags)
            continue;
        if (auto* w = parent->findChild<QWidget*>(QString::fromUtf8(e.name), Qt::FindDirectChildrenOnly))
            out << w;
    }
    return out;
}

// Returns the first row with that name, or nullptr if no row has it.
const Row* find(std::span<const Row> rows, const QString& name)
{
    for (const Row& e : rows)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

} // namespace controltable
