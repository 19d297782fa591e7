/*
 * Shows one card for each entry of kClients and carries out the connect, disconnect and copy
 * actions on them. attach takes the home folder and the front end's path from the model and starts
 * readStatus, whose result reaches status_ through applyRead. toggle marks a client in busy_, runs
 * the operation in the pool and hands the outcome to finishToggle, which starts a fresh read.
 * After a change, updateCards passes status_, busy_ and hasCLI_ to AgentCardModel, where
 * AgentCardState::of turns them into what a card shows. Pool jobs work on copies captured when
 * they are queued, so the page's members stay with the GUI thread.
 */
#include "pages/agents_page.h"

#include <QThreadPool>

#include <exception>

#include "agent/agent_guide.h"
#include "app_model.h"
#include "rules/shell_quote.h"
#include "support/app_paths.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The position here is the row number of the card, and it indexes states_, busy_ and connected_
// directly. Those arrays have the same fixed length of 7, so a new client means changing all four
// sizes together.
constexpr std::array<AgentClient, 7> kClients = {
    AgentClient::claudeCode, AgentClient::claudeDesktop, AgentClient::cursor, AgentClient::codex,
    AgentClient::gemini,     AgentClient::windsurf,      AgentClient::vscode,
};

// The raw value is the id handed to QML; clientOf turns it back, so the two must stay inverse.
QString clientId(AgentClient client) {
    return utf8Text(rawValue(client));
}

// An id that matches no client gives nullopt, and toggle and copySetup then do nothing.
std::optional<AgentClient> clientOf(const QString& id) {
    return fromRaw<AgentClient>(id.toStdString());
}

// The prompts to try, in their order.
constexpr const char* kPrompts[] = {
    QT_TRANSLATE_NOOP("Corvalen", "What's filling my disk?"),
    QT_TRANSLATE_NOOP("Corvalen", "Find caches I can safely delete and move them to the Trash."),
    QT_TRANSLATE_NOOP("Corvalen", "Which of my local AI models haven't I used in months?"),
    QT_TRANSLATE_NOOP("Corvalen", "Are there stale projects with big node_modules?"),
    QT_TRANSLATE_NOOP("Corvalen", "Why is System Data so big?"),
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Cards

AgentCardState AgentCardState::of(const std::optional<AgentStatus>& status, bool busy, bool hasCLI) {
    // No status at all counts as neither connected nor installed, with the spinner marking it as
    // not yet known. Connected wins over installed: {connected, not installed} still reads as
    // connected and offers Disconnect. For {not connected, installed}, not busy and without the
    // front end, the card reads "Not connected", its Connect button is disabled and Copy stays
    // enabled.
    AgentCardState state;
    const bool connected = status && status->connected;
    const bool installed = status && status->installed;
    if (connected) {
        state.statusText = Corvalen::tr("Connected");
    } else if (installed) {
        state.statusText = Corvalen::tr("Not connected");
    } else {
        state.statusText = Corvalen::tr("Not found on this Mac");
    }
    state.statusGreen = connected;
    state.greenBorder = connected;
    state.spinner = busy || !status;
    // Disconnect needs no front end, so a connected card can still be cleaned up after the front
    // end is gone.
    state.action = connected ? Action::disconnect : Action::connect;
    // Connect would write an entry naming a front end that is not there.
    state.actionEnabled = !busy && (connected || hasCLI);
    state.copyEnabled = !busy;
    return state;
}

AgentLook agentLook(AgentClient client) {
    switch (client) {
        case AgentClient::claudeCode:
            return {"terminal", "orange"};
        case AgentClient::claudeDesktop:
            return {"sparkle", "orange"};
        case AgentClient::cursor:
            return {"cursorarrow.rays", "gray"};
        case AgentClient::codex:
            return {"chevron.left.forwardslash.chevron.right", "teal"};
        case AgentClient::gemini:
            return {"star.leadinghalf.filled", "blue"};
        case AgentClient::windsurf:
            return {"wind", "cyan"};
        case AgentClient::vscode:
            return {"curlybraces", "indigo"};
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets the
    // compiler warn when a new client gets no look.
    return {"terminal", "gray"};
}

AgentCardModel::AgentCardModel(QObject* parent) : QAbstractListModel(parent) {
    // Fills the rows as "no status yet", so a view attached before the first read finds texts and
    // spinners instead of default states.
    update({}, {}, true);
}

int AgentCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kClients.size());
}

QVariant AgentCardModel::data(const QModelIndex& index, int role) const {
    // Rejects an index that is out of range or has a parent, which keeps the unchecked array
    // access below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const size_t row = static_cast<size_t>(index.row());
    const AgentClient client = kClients[row];
    const AgentCardState& state = states_[row];
    switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
            return utf8Text(AgentClients::title(client));
        case ClientRole:
            return clientId(client);
        case SymbolRole:
            return QString::fromLatin1(agentLook(client).symbol);
        case TintRole:
            return QString::fromLatin1(agentLook(client).color);
        case StatusTextRole:
            return state.statusText;
        case StatusGreenRole:
            return state.statusGreen;
        case SpinnerRole:
            return state.spinner;
        case GreenBorderRole:
            return state.greenBorder;
        case ConnectedRole:
            return connected_[row];
        case ActionRole:
            return state.action == AgentCardState::Action::connect ? QStringLiteral("connect")
                                                                   : QStringLiteral("disconnect");
        case ActionEnabledRole:
            return state.actionEnabled;
        case CopyEnabledRole:
            return state.copyEnabled;
        case CopyHelpRole:
            return AgentsPage::copyHelp(client);
        case BusyRole:
            return busy_[row];
        default:
            return {};
    }
}

// QML delegates reach the roles by these names, so renaming one breaks its bindings without a
// compile error.
QHash<int, QByteArray> AgentCardModel::roleNames() const {
    return {
        {ClientRole, "client"},
        {TitleRole, "title"},
        {SymbolRole, "symbol"},
        {TintRole, "tint"},
        {StatusTextRole, "statusText"},
        {StatusGreenRole, "statusGreen"},
        {SpinnerRole, "spinner"},
        {GreenBorderRole, "greenBorder"},
        {ConnectedRole, "connected"},
        {ActionRole, "action"},
        {ActionEnabledRole, "actionEnabled"},
        {CopyEnabledRole, "copyEnabled"},
        {CopyHelpRole, "copyHelp"},
        {BusyRole, "busy"},
    };
}

// Recomputes each row from scratch but stores and announces only those that differ. If Cursor
// alone becomes busy, row 2 gets its spinner and disabled buttons and is the one row signalled, so
// the other delegates are left alone.
void AgentCardModel::update(const std::map<AgentClient, AgentStatus>& status,
                            const std::set<AgentClient>& busy, bool hasCLI) {
    for (size_t row = 0; row < kClients.size(); ++row) {
        const AgentClient client = kClients[row];
        const auto found = status.find(client);
        const std::optional<AgentStatus> known =
            found == status.end() ? std::nullopt : std::optional<AgentStatus>(found->second);
        const AgentCardState state = AgentCardState::of(known, busy.count(client) > 0, hasCLI);
        const bool isBusy = busy.count(client) > 0;
        const bool connected = known && known->connected;
        if (state == states_[row] && isBusy == busy_[row] && connected == connected_[row]) continue;
        states_[row] = state;
        busy_[row] = isBusy;
        connected_[row] = connected;
        const QModelIndex at = index(static_cast<int>(row));
        // Sent after the three arrays are written, since a view may call data() from within the
        // signal. Without a role list, it counts as a change of every role.
        emit dataChanged(at, at);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The page

AgentsPage::AgentsPage(QObject* parent) : ModelPage(parent), cards_(new AgentCardModel(this)) {
    // Installs the defaults at once; calling an empty std::function would throw
    // std::bad_function_call.
    setOperations({});
}

AgentsPage::~AgentsPage() = default;

// Fills just the empty slots with the engine's own functions. A caller that sets isConnected alone
// keeps the real versions of the other four.
void AgentsPage::setOperations(Operations operations) {
    operations_ = std::move(operations);
    if (!operations_.isConnected)
        operations_.isConnected = [](AgentClient client, const std::string& home) {
            return AgentClients::isConnected(client, home);
        };
    if (!operations_.isInstalled)
        operations_.isInstalled = [](AgentClient client, const std::string& home) {
            return AgentClients::isInstalled(client, home);
        };
    if (!operations_.connect) {
        operations_.connect = [](AgentClient client, const std::string& executable, const std::string& home) {
            AgentClients::connect(client, executable, home);
        };
    }
    if (!operations_.disconnect)
        operations_.disconnect = [](AgentClient client, const std::string& home) {
            AgentClients::disconnect(client, home);
        };
    if (!operations_.helperPresent)
        operations_.helperPresent = [](const std::string& executable) {
            return AppPaths::isExecutableFile(QString::fromStdString(executable));
        };
}

void AgentsPage::attach(AppModel* model) {
    // A null model leaves the old paths and status in place; the actions check model() themselves.
    if (!model) return;
    home_ = model->home();
    // A path given by the services takes precedence over the default location.
    executable_ = model->services().cliPath.isEmpty() ? AppPaths::cliPath() : model->services().cliPath;
    // Must follow the two assignments above, because readStatus copies home_ and executable_ into
    // its job.
    readStatus();
}

QStringList AgentsPage::prompts() const {
    QStringList list;
    // The literals are only marked for extraction where they are declared; the translation is
    // looked up here.
    for (const char* prompt : kPrompts) list.append(Corvalen::tr(prompt));
    return list;
}

void AgentsPage::readStatus() {
    if (!model()) return;
    // Numbers the reads so that applyRead can tell them apart. If read 4 is still running when
    // read 5 starts, the result carrying 4 is dropped whenever it arrives.
    const uint64_t generation = ++readGeneration_;
    runInPool(
        QThreadPool::globalInstance(), this,
        [operations = operations_, home = home_, executable = executable_.toStdString()] {
            Read read;
            read.hasCLI = operations.helperPresent(executable);
            for (AgentClient client : kClients) {
                AgentStatus status;
                status.connected = operations.isConnected(client, home);
                status.installed = operations.isInstalled(client, home);
                read.status[client] = status;
            }
            return read;
        },
        [this, generation](const Read& read) { applyRead(generation, read); });
}

void AgentsPage::applyRead(uint64_t generation, const Read& read) {
    // A newer read is on its way.
    if (generation != readGeneration_) return;
    if (read.hasCLI != hasCLI_) {
        hasCLI_ = read.hasCLI;
        emit hasCLIChanged();
    }
    status_ = read.status;
    updateCards();
    emit statusChanged();
}

void AgentsPage::toggle(const QString& id, bool connect) {
    const std::optional<AgentClient> client = clientOf(id);
    // A second click while the first operation runs ends here, so one client never has two edits
    // of its settings in progress. Different clients may run side by side.
    if (!client || !model() || busy_.count(*client)) return;
    if (connect && !hasCLI_) return;
    // Marked before the job is queued, so the card is already locked when control returns to the
    // event loop.
    busy_.insert(*client);
    updateCards();
    runInPool(
        QThreadPool::globalInstance(), this,
        [operations = operations_, client = *client, connect, home = home_,
         executable = executable_.toStdString()]() -> std::optional<QString> {
            // Failures are turned into text here and travel as the return value: nullopt means
            // success, a string is the notice to show. The SetupError handler stands first so that
            // its own phrase is used.
            try {
                if (connect) {
                    operations.connect(client, executable, home);
                } else {
                    operations.disconnect(client, home);
                }
                return std::nullopt;
            } catch (const AgentClients::SetupError& error) {
                return kitText(error.phrase());
            } catch (const std::exception& error) {
                return QString::fromUtf8(error.what());
            } catch (...) {
                return Corvalen::tr("Something went wrong.");
            }
        },
        [this, client = *client, connect](const std::optional<QString>& failure) {
            finishToggle(client, connect, failure);
        });
}

// Runs for success and failure alike. The card is unlocked at once but keeps its earlier status
// until the new read lands, and toggled is emitted without waiting for that read.
void AgentsPage::finishToggle(AgentClient client, bool connect, const std::optional<QString>& failure) {
    busy_.erase(client);
    updateCards();
    readStatus();
    if (model()) {
        model()->setNoticeIsSuccess(!failure);
        model()->setNotice(failure ? *failure : successNotice(client, connect));
    }
    emit toggled(clientId(client), connect, !failure);
}

void AgentsPage::updateCards() {
    cards_->update(status_, busy_, hasCLI_);
}

// Does not depend on hasCLI_ or busy_; it only builds text from the client and the path.
void AgentsPage::copySetup(const QString& id) {
    const std::optional<AgentClient> client = clientOf(id);
    if (!client || !model()) return;
    model()->copy(QString::fromStdString(AgentClients::manualCommand(*client, executable_.toStdString())));
}

void AgentsPage::copyPrompt(const QString& prompt) {
    if (model()) model()->copy(prompt);
}

void AgentsPage::copyGuide() {
    if (model()) model()->copy(QString::fromStdString(AgentGuide::markdown(executable_.toStdString())));
}

QString AgentsPage::quoted(const QString& prompt) const {
    return Corvalen::tr("“%1”").arg(prompt);
}

// Only the executable is quoted. The arguments are appended as they are, so a caller must pass
// them ready for the shell.
QString AgentsPage::commandLine(const QString& executable, const QString& arguments) {
    return QString::fromStdString(shellQuote(executable.toStdString())) + QLatin1Char(' ') + arguments;
}

QString AgentsPage::successNotice(AgentClient client, bool connected) {
    const QString title = utf8Text(AgentClients::title(client));
    // Put together as plain text, as the assistants' names are their own.
    if (connected)
        return QStringLiteral("Connected to ") + title +
               QStringLiteral(". Restart it (or start a new session) to see Corvalen's tools.");
    return QStringLiteral("Removed from ") + title + QStringLiteral(".");
}

QString AgentsPage::copyHelp(AgentClient client) {
    // The tip differs because one client is set up with a command and the others with a config
    // entry.
    return client == AgentClient::claudeCode ? Corvalen::tr("Copies the claude mcp add command")
                                             : Corvalen::tr("Copies the config entry to add by hand");
}

}  // namespace corvalen
