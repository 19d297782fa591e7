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
}

}  // namespace corvalen
