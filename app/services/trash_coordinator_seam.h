// A test's hold on an Undo between its change of the journal and the hand-back of its result, the one
// moment of an Undo that nothing else lets a test reach.
#pragma once

#include <functional>
#include <string>

namespace corvalen {

// Runs on the pool thread after each Undo a trash coordinator starts from now on has changed the journal,
// with its batch, before its result is handed back; nothing once set empty. GUI thread.
void setAfterUndo(std::function<void(const std::string& batch)> afterUndo);

}  // namespace corvalen
