#include "accessible_item.h"

#include <QtQml/qqml.h>
#include <QMetaType>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "menu_commands.h"
#include "views/accessible_actions.h"
#include "views/spoken_focus.h"

namespace corvalen {

QObject* accessibleAttached(QObject* item, bool make) {
    // The type Qt Quick registers for `Accessible`; its lookup function takes no object.
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!item || !type) return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(nullptr, type), make);
}

namespace {

// Text, Label and the like, whose `text` is what they show.
bool isTextItem(const QObject* object) {
    return object && object->inherits("QQuickText");
}

void exposeIn(QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        // What is not shown is not read; it comes in when it shows and the tree is listed again.
        if (!child->isVisible() || qFuzzyIsNull(child->opacity())) continue;
        // An item that carries an `Accessible` object speaks for itself and what it holds, unless it is
        // ignored: then it is a frame that the tree passes through (the texts it holds are read), or a
        // text kept out (a symbol).
        if (QObject* attached = accessibleAttached(child, false)) {
            if (attached->property("ignored").toBool() && !isTextItem(child) &&
                !AccessibleItem::speaksForContent(attached->property("role").value<QAccessible::Role>()))
                exposeIn(child);
            continue;
        }
        if (isTextItem(child)) {
            if (AccessibleItem::shownText(child).trimmed().isEmpty()) continue;
            if (QObject* attached = accessibleAttached(child, true))
                attached->setProperty("role", QVariant::fromValue(QAccessible::StaticText));
            continue;
        }
        exposeIn(child);
    }
}

// Exposing makes objects whose creation assistive technology is told of, and the telling may count the
// children of a parent again.
bool exposing = false;

// The name of a popup menu (its item, whose owner is the popup): its title, read without the mnemonic's
// marker, else the name of the control it was opened from (a row's Actions), or of what holds that.
QString menuName(const QObject* popupItem) {
    const QObject* popup = popupItem ? popupItem->parent() : nullptr;
    if (!popup || !popup->inherits("QQuickPopup")) return {};
    const QString title = withoutMnemonic(popup->property("title").toString());
    if (!title.trimmed().isEmpty()) return title;
    auto* opener = popup->property("parent").value<QQuickItem*>();
    for (int depth = 0; opener && depth < 8; ++depth, opener = opener->parentItem()) {
        if (!accessibleAttached(opener, false)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(opener);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        if (!name.trimmed().isEmpty()) return name;
    }
    return {};
}

// The box whose pop-up list `item` is (the popup's own item), or null: Qt Quick calls that pop-up a dialog,
// and a reader said "dialog" before each option.
QObject* boxOfList(const QObject* item) {
    const QObject* popup = item && item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
    QObject* box = popup && popup->inherits("QQuickPopup") ? popup->parent() : nullptr;
    return box && box->inherits("QQuickComboBox") ? box : nullptr;
}

}  // namespace

AccessibleItem::AccessibleItem(QAccessibleInterface* inner) : inner_(inner), object_(inner->object()) {}

bool AccessibleItem::isValid() const {
    return object_ && inner_->isValid();
}

QObject* AccessibleItem::object() const {
    // Not through the inner interface: the cache, when it goes, may delete that one first.
    return object_;
}

QWindow* AccessibleItem::window() const {
    return inner_->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleItem::relations(
    QAccessible::Relation match) const {
    return inner_->relations(match);
}

QAccessibleInterface* AccessibleItem::focusChild() const {
    return inner_->focusChild();
}

QAccessibleInterface* AccessibleItem::childAt(int x, int y) const {
    if (isValid() && !speaksForContent(role())) exposeTextsBelow(rootItem());
    return inner_->childAt(x, y);
}

QAccessibleInterface* AccessibleItem::parent() const {
    auto* item = qobject_cast<QQuickItem*>(object_.data());
    if (!item || (item->isVisible() && item->window())) return inner_->parent();
    // The parent it has when shown: the nearest item above that is in the tree then (what is out of it only
    // while hidden counts), the popup's own item, else the window.
    QQuickItem* window = item->window() ? item->window()->contentItem() : nullptr;
    const QQuickItem* popup = item->inherits("QQuickPopupItem") ? item : nullptr;
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above == window) return QAccessible::queryAccessibleInterface(item->window());
        if (above->inherits("QQuickPopupItem")) return QAccessible::queryAccessibleInterface(above);
        QObject* attached = accessibleAttached(above, false);
        if (attached && (!attached->property("ignored").toBool() || ignoredWhileHidden(above)))
            return QAccessible::queryAccessibleInterface(above);
    }
    // A popup that has never been shown: its item stands in no window yet; it will in the one its popup
    // is placed in.
    if (popup && popup->parent()) {
        auto* placed = popup->parent()->property("parent").value<QQuickItem*>();
        if (placed && placed->window()) return QAccessible::queryAccessibleInterface(placed->window());
    }
    return inner_->parent();
}

QAccessibleInterface* AccessibleItem::child(int index) const {
    return inner_->child(index);
}

int AccessibleItem::childCount() const {
    if (isValid() && !speaksForContent(role())) exposeTextsBelow(rootItem());
    return inner_->childCount();
}

int AccessibleItem::indexOfChild(const QAccessibleInterface* child) const {
    return inner_->indexOfChild(child);
}

QString AccessibleItem::text(QAccessible::Text type) const {
    QString text = inner_->text(type);
    if (type == QAccessible::Name && text.isEmpty() && isTextItem(object_)) {
        const QAccessible::Role own = role();
        if (own == QAccessible::StaticText || own == QAccessible::Heading) text = shownText(object_);
    }
    // Qt 6.4 leaves a menu unnamed.
    if (type == QAccessible::Name && text.isEmpty() && role() == QAccessible::PopupMenu)
        text = menuName(object_);
    // A box's list is named as the box.
    if (type == QAccessible::Name && text.isEmpty()) {
        if (QObject* box = boxOfList(object_)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            if (face) text = face->text(QAccessible::Name);
        }
    }
    return text;
}

void AccessibleItem::setText(QAccessible::Text type, const QString& text) {
    inner_->setText(type, text);
}

QRect AccessibleItem::rect() const {
    return inner_->rect();
}

QAccessible::Role AccessibleItem::role() const {
    if (boxOfList(object_)) return QAccessible::List;
    return inner_->role();
}

QAccessible::State AccessibleItem::state() const {
    QAccessible::State state = inner_->state();
    // Qt 6.4 leaves `disabled` to the QML, which cannot set it: a greyed control read as usable.
    if (auto* item = qobject_cast<QQuickItem*>(object_); item && !item->isEnabled()) state.disabled = true;
    // The highlighted option of a list whose keys its box keeps (spoken_focus.h).
    if (SpokenFocus::holds(object_)) state.focused = state.focusable = true;
    return state;
}

QColor AccessibleItem::foregroundColor() const {
    return inner_->foregroundColor();
}

QColor AccessibleItem::backgroundColor() const {
    return inner_->backgroundColor();
}

void* AccessibleItem::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return innerActions() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    return inner_->interface_cast(type);
}

QStringList AccessibleItem::actionNames() const {
    QAccessibleActionInterface* actions = innerActions();
    QStringList names = actions ? actions->actionNames() : QStringList();
    // A client that runs an element's default action runs the first one: that is its press (or toggle),
    // not the focus, which Qt 6.4 lists first when the press comes from the QML (a themed menu item).
    const QString& setFocus = QAccessibleActionInterface::setFocusAction();
    if (names.size() > 1 && names.removeAll(setFocus) > 0) names.append(setFocus);
    return names;
}

QString AccessibleItem::localizedActionName(const QString& action) const {
    QAccessibleActionInterface* actions = innerActions();
    return actions ? actions->localizedActionName(action) : QString();
}

QString AccessibleItem::localizedActionDescription(const QString& action) const {
    QAccessibleActionInterface* actions = innerActions();
    return actions ? actions->localizedActionDescription(action) : QString();
}

void AccessibleItem::doAction(const QString& action) {
    QAccessibleActionInterface* actions = innerActions();
    if (!actions || state().disabled) return;
    readyActions(object_);
    actions->doAction(action);
}

QStringList AccessibleItem::keyBindingsForAction(const QString& action) const {
    QAccessibleActionInterface* actions = innerActions();
    return actions ? actions->keyBindingsForAction(action) : QStringList();
}

QString AccessibleItem::shownText(const QObject* text) {
    if (!text) return {};
    const QString raw = text->property("text").toString();
    const auto format = Qt::TextFormat(text->property("textFormat").toInt());
    if (format == Qt::PlainText) return raw;
    if (format == Qt::MarkdownText) {
        QTextDocument document;
        document.setMarkdown(raw);
        return document.toPlainText();
    }
    // Styled text (Qt Quick's own value 4) is a subset of HTML; automatic text is rich when it looks so.
    if (format == Qt::AutoText && !Qt::mightBeRichText(raw)) return raw;
    return QTextDocumentFragment::fromHtml(raw).toPlainText();
}

bool AccessibleItem::speaksForContent(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::ButtonDropGrid:
        case QAccessible::MenuItem:
        case QAccessible::MenuBar:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Dial:
        case QAccessible::ScrollBar:
        case QAccessible::ProgressBar:
        case QAccessible::HotkeyField:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::ListItem:
        case QAccessible::TreeItem:
        case QAccessible::Row:
        case QAccessible::Cell:
        case QAccessible::StaticText:
        case QAccessible::Heading:
        case QAccessible::Paragraph:
        case QAccessible::EditableText:
        case QAccessible::ColumnHeader:
        case QAccessible::RowHeader:
        case QAccessible::ToolTip:
        case QAccessible::Notification:
        case QAccessible::AlertMessage:
            return true;
        default:
            return false;
    }
}

void AccessibleItem::exposeTextsBelow(QQuickItem* root) {
    if (!root || exposing) return;
    exposing = true;
    exposeIn(root);
    exposing = false;
}

QQuickItem* AccessibleItem::rootItem() const {
    if (auto* window = qobject_cast<QQuickWindow*>(object_)) return window->contentItem();
    return qobject_cast<QQuickItem*>(object_);
}

QAccessibleActionInterface* AccessibleItem::innerActions() const {
    return inner_->actionInterface();
}

}  // namespace corvalen
