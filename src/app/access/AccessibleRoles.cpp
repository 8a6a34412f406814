/*
 * Gives Qt accessibility objects for four kinds of objects: named combo boxes, focusable clickable
 * labels, the announcer and menu commands. installAccessibleRoles() registers windowRoles() as a
 * factory; Qt calls it when a screen reader's query needs an interface for an object, and a null
 * answer leaves the object to Qt's own handling. The objects hold no copy of what they report:
 * name, value, role and state are read from the control at each call. Qt keeps the interface it
 * first gets for an object, so the factory must be installed, and accessible names and focus
 * policies set, before that first query.
 */
#include "access/AccessibleRoles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "access/Announcer.h"
#include "widgets/ClickableLabel.h"

namespace {

// A combo box read as its label ("Contest") with its text as the value. Qt on Linux names a
// combo box by its text, so the label was never heard.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // Overrides the value alone; the name comes from the base class, which reads the accessible
    // name that windowRoles() requires before it creates this object.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    // The popup's list is child 0 and an editable box's field is child 1, so a fixed box reports 1
    // child and an editable one 2. child() and indexOfChild() must keep to the same numbering, or
    // a screen reader walking the tree would land on the wrong object.
    int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        if (index == 1 && combo()->lineEdit() != nullptr) {
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        // Compared by the object behind the interface, so the answer does not depend on which
        // interface instance is passed in.
        if (child->object() == combo()->view()) {
            return 0;
        }
        if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit()) {
            return 1;
        }
        return -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Press opens the list as well, although actionNames() adds just the show-menu action in
        // front of the base class's own.
        if (action == showMenuAction() || action == pressAction()) {
            combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A clickable label that takes the focus is a button to a screen reader; one that switches
// something ("Manual Time" / "Real Time") a check box, ticked while it is on.
class LabelButton : public QAccessibleWidget {
public:
    explicit LabelButton(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the label wins; without one, the text on show is the name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<ClickableLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    // Asked afresh each time, so this decides over the Button given to the constructor.
    // actionNames() and state() test the same isCheckable(), which keeps role, action and tick in
    // step.
    QAccessible::Role role() const override {
        return static_cast<ClickableLabel*>(widget())->isCheckable() ? QAccessible::CheckBox
                                                                     : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* label = static_cast<ClickableLabel*>(widget());
        if (label->isCheckable()) {
            state.checkable = true;
            state.checked = label->isChecked();
        }
        return state;
    }
    QStringList actionNames() const override {
        const auto* label = static_cast<ClickableLabel*>(widget());
        return QStringList{label->isCheckable() ? toggleAction() : pressAction()}
               << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            // Takes the same path as a listener to a mouse click: the signal is sent and the tick
            // is not touched here. state() reads isChecked() again afterwards, so it reports
            // whatever the label then holds. Both action names are accepted, whichever one was
            // offered.
            emit static_cast<ClickableLabel*>(widget())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// The announcer's text is its name, so the notification is read the moment it shows.
class Notification : public QAccessibleWidget {
public:
    explicit Notification(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        // The text on show is returned even if an accessible name has been set, so the name cannot
        // lag behind the message.
        if (t == QAccessible::Name) {
            return static_cast<Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A command of a menu, read with its shortcut ("New, Ctrl+N"). Qt hands the shortcut to AT-SPI
// as the whole key binding, where a screen reader expects "mnemonic;path;shortcut" and so takes
// it for the mnemonic and never speaks it.
class MenuCommand : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuCommand(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // Either object may be destroyed while a screen reader still holds this interface; the
    // QPointers then turn null and this answers false. The other methods use the pointers without
    // a check of their own, so they rely on a valid interface.
    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override {
        // The action's geometry is relative to the menu, while accessibility expects screen
        // coordinates.
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // A command counts as invisible while its menu is closed, even if the action itself is
        // visible.
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focused = menu_->activeAction() == action_;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // Drops the mark of the mnemonic letter, so "&New" is read as "New". The copy is
                // needed because remove() changes the string in place.
                return QString(action_->text()).remove(QChar('&'));
            case QAccessible::Accelerator:
                return shortcut();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: the action interface is the second
        // base class and lies at another address than the object's start.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        return action_->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && action_->isEnabled()) {
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
#if defined(Q_OS_LINUX)
        if (action == pressAction() && !shortcut().isEmpty()) {
            // Mnemonic and path are left empty, so Ctrl+N is handed over as ";;Ctrl+N" and lands
            // in the shortcut's place.
            return {QStringLiteral(";;") + shortcut()};
        }
#else
        (void)action;  // Windows reads the shortcut from the accelerator text
#endif
        return {};
    }

private:
    QString shortcut() const {
        return action_->shortcut().toString(QKeySequence::NativeText);
    }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu that shows `action` as a command of its own, not as a submenu's title.
QMenu* menuOf(QAction* action) {
    if (action->menu() != nullptr) {
        return nullptr;
    }
    // An action may be shown in several places, such as a toolbar and a menu. The first menu found
    // is taken as its parent; an action in no menu gives null.
    for (QObject* shown : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            return menu;
        }
    }
    return nullptr;
}

// Qt tries an object's own class name first and then those of its base classes, so a subclass of
// QComboBox can still arrive here as "QComboBox". The name matched is what makes each static_cast
// below valid. Actions are tested first because they are not widgets and would be turned away by
// the next check. Qt takes ownership of the interface returned.
QAccessibleInterface* windowRoles(const QString& className, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        QMenu* menu = menuOf(action);
        return menu == nullptr ? nullptr : new MenuCommand(menu, action);
    }
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("QComboBox")) {
        auto* combo = static_cast<QComboBox*>(object);
        // Only combo boxes given a name of their own; others keep Qt's reading.
        return combo->accessibleName().isEmpty() ? nullptr : new NamedComboBox(combo);
    }
    if (className == QLatin1String("ClickableLabel")) {
        auto* label = static_cast<ClickableLabel*>(object);
        // A label that cannot take the focus is plain text to the operator and keeps Qt's reading.
        return label->focusPolicy() == Qt::NoFocus ? nullptr : new LabelButton(label);
    }
    if (className == QLatin1String("Announcer")) {
        return new Notification(static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    // The initialiser of a local static runs once, so each Announcer can call this from its
    // constructor without registering the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(windowRoles);
        return true;
    }();
    (void)installed;
}
