// The AI Models page: the local models of Ollama, LM Studio and Hugging Face, biggest first, narrowed to
// one source by its chip; the weights stored more than once; and a model's move to the Trash after a
// confirmation. Ollama models are never moved: their row offers the `ollama rm` command to copy.
//
// The inventory is the tools store's, loaded when the page is made and again for each new report (a
// refresh keeps the old list on screen until the new one arrives). Models whose path, or a folder above it,
// went to the Trash leave the list, the header, the chips and the duplicates panel (and come back with an
// Undo); kept models leave the list only. The source filter and the model awaiting confirmation live only as
// long as the page. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/hidden_paths.h"
#include "pages/model_page.h"
#include "tools/model_inventory.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

// The symbol and colour name every view of a source uses (chips, rows, bars, duplicate copies).
struct ModelSourceLook {
    const char* symbol;
    const char* color;
};
ModelSourceLook modelSourceLook(AIModel::Source source);

namespace ModelPageRules {

// One chip: a source with at least one model, all of its models counted.
struct Chip {
    AIModel::Source source;
    int64_t count = 0;
    int64_t size = 0;
    bool operator==(const Chip&) const = default;
};
// In the sources' order.
std::vector<Chip> chips(const ModelInventory& inventory);

// The models the card lists, in the inventory's order: of the selected source (any without one), and
// neither kept nor inside something moved to the Trash.
std::vector<AIModel> visibleModels(const ModelInventory& inventory,
                                   const std::optional<AIModel::Source>& source, const HiddenPaths& hidden);
// The bars' scale: the first (largest) visible model's size, 1 without one, and never below 1.
int64_t scale(const std::vector<AIModel>& visible);
// A model's share of the scale, 0 … 1.
double fraction(int64_t size, int64_t scale);
// A bar's width: `fraction` of `available`, at least 3.
double barWidth(double available, double fraction);

// A copy stored as a clone: its own bytes below a tenth of the file's size (whole-number division).
bool sharesStorage(int64_t privateSize, int64_t fileSize);

// The models by id; the first of several with the same id wins.
std::map<std::string, const AIModel*> modelsById(const ModelInventory& inventory);

// One entry of a row's menu. `action`: "copyCommand", "reveal", "showOnMap", "separator", "trash".
struct MenuEntry {
    QString action;
    QString text;
    bool destructive = false;
    bool operator==(const MenuEntry&) const = default;
};
std::vector<MenuEntry> menu(const AIModel& model);

// "used yesterday", "used 3 weeks ago"; empty without a date.
QString lastUsedText(const std::optional<int64_t>& lastUsed, const QDateTime& now);
// The confirmation's title; its placeholders empty without a model.
QString confirmTitle(const std::optional<AIModel>& model);

}  // namespace ModelPageRules

// The source chips.
class ModelChipModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role { SourceRole = Qt::UserRole + 1, TitleRole, SymbolRole, TintRole, DetailRole, SelectedRole };

    explicit ModelChipModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<ModelPageRules::Chip> chips, const std::optional<AIModel::Source>& selected);
    // Only the "selected" role changes.
    void select(const std::optional<AIModel::Source>& selected);

  private:
    std::vector<ModelPageRules::Chip> chips_;
    std::optional<AIModel::Source> selected_;
};

// The models the card lists.
class ModelListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SourceTitleRole,
        SymbolRole,
        TintRole,
        ParametersRole,
        QuantizationRole,
        FormatRole,
        LastUsedRole,
        SizeTextRole,
        FractionRole,
        MenuRole,
        // The name as a screen reader reads it (spokenName).
        SpokenNameRole,
    };

    explicit ModelListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<AIModel> models, const QDateTime& now);
    const std::vector<AIModel>& models() const { return models_; }

  private:
    std::vector<AIModel> models_;
    int64_t scale_ = 1;
    QDateTime now_;
};

// The weights stored more than once, one row per duplicate; each row's copies as a list of maps.
class ModelDuplicateModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role { LineRole = Qt::UserRole + 1, CopiesRole };

    explicit ModelDuplicateModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(const ModelInventory& inventory);

  private:
    struct Row {
        QString line;
        QVariantList copies;
    };
    std::vector<Row> rows_;
};

class AIModelsPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* chips READ chips CONSTANT)
    Q_PROPERTY(QAbstractListModel* models READ models CONSTANT)
    Q_PROPERTY(QAbstractListModel* duplicates READ duplicates CONSTANT)
    Q_PROPERTY(bool hasInventory READ hasInventory NOTIFY inventoryChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY inventoryChanged)
    Q_PROPERTY(bool hasDuplicates READ hasDuplicates NOTIFY inventoryChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY inventoryChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY inventoryChanged)
    Q_PROPERTY(QString wastedTitle READ wastedTitle NOTIFY inventoryChanged)
    // The selected source's title, empty for all.
    Q_PROPERTY(QString source READ sourceText NOTIFY sourceChanged)
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)

  public:
    explicit AIModelsPage(QObject* parent = nullptr);

    QAbstractListModel* chips() const { return chips_; }
    QAbstractListModel* models() const { return list_; }
    QAbstractListModel* duplicates() const { return duplicates_; }
    ModelListModel* list() const { return list_; }

    bool hasInventory() const;
    bool isEmpty() const;
    bool hasDuplicates() const;
    QString headerValue() const;
    QString headerCaption() const;
    QString wastedTitle() const;
    const std::optional<AIModel::Source>& source() const { return source_; }
    QString sourceText() const;
    TrashConfirmation* confirmation() const { return confirmation_; }
    // The model the confirmation asks about while it is up.
    const std::optional<AIModel>& pending() const { return confirm_; }

    // Selects a source by its title, or shows all again when it is the selected one.
    Q_INVOKABLE void toggleSource(const QString& title);
    // Loads the inventory again, keeping the current one on screen meanwhile.
    Q_INVOKABLE void refresh();
    // Runs a menu entry's action for the listed model in `row`.
    Q_INVOKABLE void runMenu(int row, const QString& action);
    // "Copy command" or "Remove this copy…" of a duplicate copy, for the model with this id.
    Q_INVOKABLE void copyCommandOf(const QString& modelId);
    Q_INVOKABLE void askToRemove(const QString& modelId);
    Q_INVOKABLE double barWidth(double available, double fraction) const;

  signals:
    void inventoryChanged();
    void sourceChanged();

  private:
    // Connects to the model's inventory, Keep list, removed paths and report, and loads the inventory.
    void attach(AppModel* model) override;
    const ModelInventory* inventory() const;
    // The inventory's model of an id the views show, or null.
    const AIModel* modelOf(const QString& modelId) const;
    void rebuild();
    void rebuildList();
    void ask(AIModel model);

    // The store's inventory without what went to the Trash (AppModel::modelsOnDisk).
    std::optional<ModelInventory> onDisk_;
    ModelChipModel* chips_;
    ModelListModel* list_;
    ModelDuplicateModel* duplicates_;
    TrashConfirmation* confirmation_;
    std::optional<AIModel::Source> source_;
    std::optional<AIModel> confirm_;
};

}  // namespace corvalen
