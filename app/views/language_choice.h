// The language picker's rules, for the Settings window and the Profile page alike. The stored language is
// the one truth: the picker shows it as read when the picker was made and as any picker stored it since (the
// Profile page shows what was chosen in the Settings window, both on screen), and a choice is compared with
// the stored language read afresh, so two pickers on screen never write the same language twice. A choice
// that differs is stored at once (system removes the stored list) and asks whether to reopen Corvalen, since
// the language is read only at start. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "support/preferences.h"

namespace corvalen {

class LanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Each language's name, in the picker's order ("System (Automatic)", "English", "Deutsch", ...).
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    // Whether the question "The new language applies when Corvalen reopens." is showing.
    Q_PROPERTY(bool askToReopen READ askToReopen WRITE setAskToReopen NOTIFY askToReopenChanged)

  public:
    explicit LanguageChoice(QObject* parent = nullptr);
    ~LanguageChoice() override;

    QStringList names() const;
    int index() const;
    Preferences::Language choice() const { return choice_; }
    bool askToReopen() const { return askToReopen_; }
    void setAskToReopen(bool ask);

    // The user picked the language at `index`: stored and the question asked when it differs from the
    // stored one; otherwise nothing is written or asked.
    Q_INVOKABLE void choose(int index);
    void choose(Preferences::Language language);
    // Starts Corvalen again (see Relauncher) and quits.
    Q_INVOKABLE void reopen();

  signals:
    void indexChanged();
    void askToReopenChanged();

  private:
    void show(Preferences::Language language);

    Preferences::Language choice_;
    bool askToReopen_ = false;
};

}  // namespace corvalen
