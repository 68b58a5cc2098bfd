#include "engine/message_box.h"

#include <algorithm>
#include <mutex>

#include "engine/log.h"

namespace engine {
namespace {

// A failure that repeats with changing texts must not bury the game under boxes; the log still has them all.
constexpr size_t kMaxPendingBoxes = 32;

std::mutex g_mutex;
std::vector<MessageBox> g_pending;

}  // namespace

void ShowMessageBox(DisplayView text, DisplayView title) {
    MessageBox box{DisplayText(text), DisplayText(title)};
    Log("[%s] %s", box.title.str().c_str(), box.text.str().c_str());

    const std::lock_guard lock(g_mutex);
    if (g_pending.size() < kMaxPendingBoxes && std::ranges::find(g_pending, box) == g_pending.end()) {
        g_pending.push_back(std::move(box));
    }
}

std::vector<MessageBox> PendingMessageBoxes() {
    const std::lock_guard lock(g_mutex);
    return g_pending;
}

void DismissMessageBox() {
    const std::lock_guard lock(g_mutex);
    if (!g_pending.empty()) g_pending.erase(g_pending.begin());
}

void WithdrawMessageBox(const MessageBox& box) {
    const std::lock_guard lock(g_mutex);
    std::erase(g_pending, box);
}

}  // namespace engine
