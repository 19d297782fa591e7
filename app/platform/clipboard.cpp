/*
 * Passes clearing and setting text on to Qt's clipboard in Clipboard mode, and does nothing when
 * Qt has none to give.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvalen {

void SystemClipboard::clear() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear(QClipboard::Clipboard);
}

void SystemClipboard::setText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace corvalen
