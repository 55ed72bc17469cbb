#pragma once
// A window's or page's controls as a table: one row per control, written with
// designated initialisers so that each row shows only what differs from the
// defaults, and one walk that creates the controls of a table in row order
// (a control created later lies above an earlier one).
//
// Places are in the coordinates of the main window's content area: the tab
// panel's pages cover the whole content area, so a control on a page is
// placed with the same numbers as a control on the window.

#include "platform/anchors.h"

#include <QList>
#include <QObject>
#include <QString>

#include <span>
#include <stdexcept>

class QWidget;

namespace controltable {

enum class Kind {
    TabPanel, ListBox, EditField, TextArea, StaticText, PushButton, PopupMenu,
    CheckBox, RadioButton, UpDownArrows, ProgressBar, Canvas, Timer
};

// Locks (platform::Lock) as plain bits, so that a row can say L | T | R | B.
enum LockBits : int { L = 1, T = 2, R = 4, B = 8 };

enum Flags : unsigned {
    Hidden = 1u << 0,           // hidden at creation
    Disabled = 1u << 1,         // disabled at creation
    AlignRight = 1u << 2,
    AlignLeft = 1u << 3,        // set explicitly (the default too)
    Multiline = 1u << 4,
    ReadOnly = 1u << 5,
    FixedFont = 1u << 6,        // fixed-width font ("Courier")
    Checked = 1u << 7,          // check box ticked or radio button selected
    PlatformFont = 1u << 8,     // the platform's default text size
    // Groups a page switches together (the bits are the page's to use).
    Group1 = 1u << 16,
    Group2 = 1u << 17,
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Stores the created control in its owner's member (nullptr: no member).
using Bind = void (*)(QObject& owner, QObject* control);

struct Row {
    int number = 0;                 // place in the main window's creation order, 1 to 107
    const char* name = "";          // objectName, the control's name
    Bind bind = nullptr;
    Kind kind = Kind::StaticText;
    Rect rect;
    int locks = 0;                  // LockBits
    int tab = -1;                   // focus order number, -1 for none
    const char* text = nullptr;     // caption or starting text
    unsigned flags = 0;
    int maxLength = 0;              // 0: no limit
    int fontSize = 0;               // pixels, 0: the window's text size
    const char* help = nullptr;     // help tag
    const char* columns = nullptr;  // list boxes: the column width list
};

// The member of Owner that a row's control is stored in: a row says
// .bind = controltable::member<&OrdersPage::OrdersListBox>. A control of
// another kind than the member is a fault of the table, reported at once.
template <typename> struct MemberOf;
template <typename Owner, typename Control>
struct MemberOf<Control* Owner::*> {
    using OwnerType = Owner;
    using ControlType = Control;
};

void throwWrongKind(const QObject* control);

template <auto Member>
void member(QObject& owner, QObject* control)
{
    using M = MemberOf<decltype(Member)>;
    auto* typed = qobject_cast<typename M::ControlType*>(control);
    if (!typed)
        throwWrongKind(control);
    static_cast<typename M::OwnerType&>(owner).*Member = typed;
}

// Creates the controls of rows as children of parent, in row order: applies
// each row's properties, adds its locks to anchors, names it and binds it to
// its owner's member. Timers are made children of owner; the tab panel is
// not made here (its owner makes it with its pages).
void createControls(std::span<const Row> rows, QWidget* parent, QObject& owner, platform::Anchors& anchors);

// Applies a row's place, font, help tag, starting state and locks to a
// control made by its owner.
void applyRow(const Row& row, QWidget* control, platform::Anchors& anchors);

// Links the focus order of the rows' controls under parent, by increasing
// tab number.
void setFocusOrder(std::span<const Row> rows, const QWidget* parent);

// The controls under parent whose rows carry every bit of flags, in row order.
QList<QWidget*> controlsWith(std::span<const Row> rows, const QWidget* parent, unsigned flags);

// The row named name, or nullptr.
const Row* find(std::span<const Row> rows, const QString& name);

} // namespace controltable
