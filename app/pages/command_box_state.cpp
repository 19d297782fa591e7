/*
 * Holds the state behind a Copy button: copy() hands the command to the app model, sets a copied
 * flag and schedules its reset, and the label, symbol and accessible name are worked out from that
 * flag when read. The setters return early on an unchanged value, so bindings are told of real
 * changes alone.
 */
#include "pages/command_box_state.h"

#include <QTimer>

#include "app_model.h"
#include "support/texts.h"
#include "views/tool_frame.h"

namespace corvalen {

CommandBoxState::CommandBoxState(QObject* parent)
    : ModelPage(parent), wait_([](int ms, QObject* context, std::function<void()> done) {
          QTimer::singleShot(ms, context, std::move(done));
      }) {}

void CommandBoxState::setCommand(const QString& command) {
    if (command == command_) return;
    command_ = command;
    emit commandChanged();
}

void CommandBoxState::setContext(const QString& context) {
    if (context == context_) return;
    context_ = context;
    emit contextChanged();
    emit accessibleNameChanged();
}

QString CommandBoxState::accessibleName() const {
    if (copied_ || context_.isEmpty()) return label();
    return Corvalen::tr("Copy the command for %1").arg(context_);
}

QString CommandBoxState::label() const {
    return copied_ ? Corvalen::tr("Copied") : Corvalen::tr("Copy");
}

QString CommandBoxState::symbol() const {
    return copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

void CommandBoxState::copy() {
    if (model()) model()->copy(command_);
    setCopied(true);
    wait_(ToolFrame::kCopiedMs, this, [this] { setCopied(false); });
}

void CommandBoxState::setCopied(bool copied) {
    if (copied == copied_) return;
    copied_ = copied;
    emit copiedChanged();
    // The accessible name depends on the flag too but has a notify signal of its own, so bindings
    // on it would go stale without this.
    emit accessibleNameChanged();
}

}  // namespace corvalen
