/*
 * Writes Keep list changes on a private pool and reports the outcome by signal. set() queues a job
 * with its own copy of the store, and the answer is handled back in this object.
 */
#include "services/keep_saves.h"

#include <exception>
#include <optional>
#include <utility>

#include "storage/keep_list.h"
#include "support/run_in_pool.h"
#include "support/texts.h"

namespace corvalen {

KeepSaves::KeepSaves(Store store, QObject* parent) : QObject(parent), store_(std::move(store)) {
    // One thread keeps saves in the order of the calls; with two, keeping and then releasing a
    // path could be stored in reverse.
    pool_.setMaxThreadCount(1);
}

KeepSaves::~KeepSaves() {
    pool_.waitForDone();
}

void KeepSaves::set(const std::string& path, bool kept) {
    struct Saved {
        std::optional<std::set<std::string>> keep;
        QString error;
    };
    runInPool(
        &pool_, this,
        [store = store_, path, kept] {
            Saved saved;
            try {
                saved.keep = KeepList(store).set(path, kept);
            } catch (const std::exception& error) {
                saved.error = QString::fromUtf8(error.what());
            } catch (...) {
                saved.error = QStringLiteral("unknown error");
            }
            return saved;
        },
        [this](const Saved& saved) {
            // An empty optional means failure; an empty set is a successful save of a list with
            // nothing in it.
            if (saved.keep) {
                emit this->saved(*saved.keep);
                return;
            }
            emit failed(Corvalen::tr("Couldn't save your Keep list: ") + saved.error);
        });
}

}  // namespace corvalen
