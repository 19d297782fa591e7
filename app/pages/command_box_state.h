// What a command box shows of its Copy button: "Copy", and "Copied" for a moment after each press. A press
// puts the whole command on the clipboard (through the app model) and starts a wait of its own; no press
// cuts another's wait short, so after two quick presses the label returns 1.4 s after the first, and the
// second wait's end changes nothing more. The waits end with the box. A page with several boxes gives each
// its `context` (what the command is for: the part, the entry), which the Copy button's name carries, so
// that a screen reader tells the buttons apart. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>

#include "pages/model_page.h"

namespace corvalen {

class AppModel;

class CommandBoxState : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString label READ label NOTIFY copiedChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY copiedChanged)
    // What the Copy button reads: "Copy the command for Swap" (the label alone without a context), and
    // "Copied" for a moment after each press.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)

  public:
    // Runs `done` after `ms` milliseconds unless `context` is gone first; a QTimer by default.
    using Wait = std::function<void(int ms, QObject* context, std::function<void()> done)>;

    explicit CommandBoxState(QObject* parent = nullptr);

    const QString& command() const { return command_; }
    void setCommand(const QString& command);
    const QString& context() const { return context_; }
    void setContext(const QString& context);
    bool copied() const { return copied_; }
    // "Copy" or "Copied", and their symbols.
    QString label() const;
    QString symbol() const;
    QString accessibleName() const;

    void setWait(Wait wait) { wait_ = std::move(wait); }

    Q_INVOKABLE void copy();

  signals:
    void commandChanged();
    void contextChanged();
    void copiedChanged();
    void accessibleNameChanged();

  private:
    void setCopied(bool copied);

    QString command_;
    QString context_;
    bool copied_ = false;
    Wait wait_;
};

}  // namespace corvalen
