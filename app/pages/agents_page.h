// The AI Agents page: which assistants are installed and have Corvalen's MCP server in their settings,
// Connect and Disconnect for each (the engine edits the settings file or runs the claude command), Copy
// setup for adding the entry by hand, the prompts to try, and the command lines of the front end.
//
// The status read, connect and disconnect run in a pool and come back by queued calls; the GUI thread
// never waits on a file or the claude command. A newer status read supersedes an older one still running.
// Each finished connect or disconnect reads the status again, so a card shows what the files say, not
// what was asked for. Connect stays disabled while the front end is missing: the entry would name a file
// that does not exist in another program's settings. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "agent/agent_client.h"
#include "pages/model_page.h"

namespace corvalen {

class AppModel;

// One assistant as the last status read found it.
struct AgentStatus {
    bool connected = false;
    bool installed = false;
    bool operator==(const AgentStatus&) const = default;
};

// What one card shows and allows.
struct AgentCardState {
    enum class Action { connect, disconnect };

    QString statusText;
    bool statusGreen = false;
    // The spinner: while the card's operation runs, and before the first status read.
    bool spinner = false;
    bool greenBorder = false;
    Action action = Action::connect;
    bool actionEnabled = true;
    bool copyEnabled = true;

    // From the card's status (none before the first read), whether its operation runs, and whether the
    // front end is there.
    static AgentCardState of(const std::optional<AgentStatus>& status, bool busy, bool hasCLI);
    bool operator==(const AgentCardState&) const = default;
};

// The look of one assistant's card: its symbol and its colour's name.
struct AgentLook {
    const char* symbol;
    const char* color;
};
AgentLook agentLook(AgentClient client);

// The seven cards, in the assistants' order.
class AgentCardModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        ClientRole = Qt::UserRole + 1,
        TitleRole,
        SymbolRole,
        TintRole,
        StatusTextRole,
        StatusGreenRole,
        SpinnerRole,
        GreenBorderRole,
        ConnectedRole,
        ActionRole,
        ActionEnabledRole,
        CopyEnabledRole,
        CopyHelpRole,
        BusyRole,
    };

    explicit AgentCardModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Sets every card's inputs; rows whose shown values changed are announced.
    void update(const std::map<AgentClient, AgentStatus>& status, const std::set<AgentClient>& busy,
                bool hasCLI);
    const AgentCardState& state(int row) const { return states_[static_cast<size_t>(row)]; }

  private:
    std::array<AgentCardState, 7> states_;
    std::array<bool, 7> busy_{};
    std::array<bool, 7> connected_{};
};

class AgentsPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* cards READ cards CONSTANT)
    Q_PROPERTY(bool hasCLI READ hasCLI NOTIFY hasCLIChanged)
    Q_PROPERTY(bool statusKnown READ statusKnown NOTIFY statusChanged)
    Q_PROPERTY(QString executable READ executable NOTIFY modelChanged)
    Q_PROPERTY(QString jsonCommand READ jsonCommand NOTIFY modelChanged)
    Q_PROPERTY(QString guideCommand READ guideCommand NOTIFY modelChanged)
    Q_PROPERTY(QStringList prompts READ prompts CONSTANT)

  public:
    // The engine's operations, which tests replace. Each runs on a pool thread.
    struct Operations {
        std::function<bool(AgentClient, const std::string& home)> isConnected;
        std::function<bool(AgentClient, const std::string& home)> isInstalled;
        std::function<void(AgentClient, const std::string& executable, const std::string& home)> connect;
        std::function<void(AgentClient, const std::string& home)> disconnect;
        std::function<bool(const std::string& executable)> helperPresent;
    };

    explicit AgentsPage(QObject* parent = nullptr);
    ~AgentsPage() override;

    // Replaces the engine's operations; before the model is set.
    void setOperations(Operations operations);

    QAbstractListModel* cards() const { return cards_; }
    bool hasCLI() const { return hasCLI_; }
    bool statusKnown() const { return !status_.empty(); }
    const QString& executable() const { return executable_; }
    QString jsonCommand() const { return commandLine(executable_, QStringLiteral("--no-scan --json")); }
    QString guideCommand() const { return commandLine(executable_, QStringLiteral("agent-guide")); }
    QStringList prompts() const;
    bool isBusy(AgentClient client) const { return busy_.count(client) > 0; }
    const std::map<AgentClient, AgentStatus>& status() const { return status_; }

    // Reads every assistant's status again.
    Q_INVOKABLE void readStatus();
    // Connects (true) or disconnects one assistant by its id ("cursor"); nothing while its card is busy,
    // and no connect while the front end is missing.
    Q_INVOKABLE void toggle(const QString& client, bool connect);
    Q_INVOKABLE void copySetup(const QString& client);
    Q_INVOKABLE void copyPrompt(const QString& prompt);
    Q_INVOKABLE void copyGuide();
    // A prompt as its row shows it, between typographic quotes.
    Q_INVOKABLE QString quoted(const QString& prompt) const;

    // The front end's path, shell-quoted where needed, a blank and `arguments`.
    static QString commandLine(const QString& executable, const QString& arguments);
    // The notice after a connect or disconnect that went through.
    static QString successNotice(AgentClient client, bool connected);
    // Copy setup's tip.
    static QString copyHelp(AgentClient client);

  signals:
    void hasCLIChanged();
    void statusChanged();
    // A connect or disconnect ended (after its notice was set).
    void toggled(const QString& client, bool connect, bool succeeded);

  private:
    void attach(AppModel* model) override;
    struct Read {
        bool hasCLI = true;
        std::map<AgentClient, AgentStatus> status;
    };
    void applyRead(uint64_t generation, const Read& read);
    void finishToggle(AgentClient client, bool connect, const std::optional<QString>& failure);
    void updateCards();

    Operations operations_;
    AgentCardModel* cards_;
    std::string home_;
    QString executable_;
    bool hasCLI_ = true;
    std::map<AgentClient, AgentStatus> status_;
    std::set<AgentClient> busy_;
    uint64_t readGeneration_ = 0;
};

}  // namespace corvalen
