#include "engine/detail/stage.h"

namespace engine {
namespace {

Stage* l_stage = nullptr;

}  // namespace

Stage::Stage() { l_stage = this; }

Stage::~Stage() {
    DestroyRetired();
    l_stage = nullptr;
}

Stage* Stage::Current() { return l_stage; }

void Stage::Close(Node& root) {
    root.Exit();
    root.ExpireHandles();
}

uint64_t Stage::StartTicking(Node& node) {
    m_ticking.emplace(++m_lastTicket, &node);
    return m_lastTicket;
}

void Stage::Tick(float seconds) {
    const uint64_t last = m_lastTicket;
    for (auto entry = m_ticking.begin(); entry != m_ticking.end() && entry->first <= last;) {
        // A tick may erase any entry, so the next one is looked up afresh.
        const auto [ticket, node] = *entry;
        node->Tick(seconds);
        entry = m_ticking.upper_bound(ticket);
    }
}

void Stage::DestroyRetired() {
    // A destructor may remove further nodes.
    while (!m_retired.empty()) std::exchange(m_retired, {}).clear();
}

Stage::Dispatch::~Dispatch() {
    if (m_stage.m_dispatchDepth == 1) m_stage.DestroyRetired();
    --m_stage.m_dispatchDepth;
}

}  // namespace engine
