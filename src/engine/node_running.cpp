// A node's life in the running scene: entering and leaving it, updates and actions.
#include <algorithm>

#include "engine/actions.h"
#include "engine/detail/stage.h"
#include "engine/node.h"

namespace engine {

// Held by shared pointer, so that Tick can keep using an action after StopActions has emptied
// m_actions.
struct Node::RunningAction {
    Action action;
    bool stopped = false;
};

void Node::Enter() {
    if (m_running) return;
    m_running = true;
    OnRunningChanged();
    RefreshTicking();
    OnEnter();
    // A child that OnEnter added has already entered through AdoptNode, and its second Enter
    // returns at once. The tests stop the walk if a callback removes this node or moves a child.
    for (Node* child : ChildSnapshot()) {
        if (m_running && child->m_parent == this) child->Enter();
    }
}

void Node::Exit() {
    if (!m_running) return;
    m_running = false;
    for (Node* child : ChildSnapshot()) {
        if (child->m_parent == this) child->Exit();
    }
    OnRunningChanged();
    RefreshTicking();
    OnExit();
}

// Covers the whole subtree, since the descendants leave with this node. Setting m_removed keeps
// LifeToken from making a new token afterwards.
void Node::ExpireHandles() {
    m_removed = true;
    m_life.reset();
    StopActions();
    for (const auto& child : m_children) child->ExpireHandles();
}

std::weak_ptr<const void> Node::LifeToken() const {
    // Made on first request. After removal the result is an empty weak pointer.
    if (!m_life && !m_removed) m_life = std::make_shared<bool>();
    return m_life;
}

void Node::ScheduleUpdate() {
    m_updateScheduled = true;
    RefreshTicking();
}

void Node::UnscheduleUpdate() {
    m_updateScheduled = false;
    RefreshTicking();
}

void Node::ScheduleOnce(float delaySeconds, std::function<void()> call) {
    RunAction(action::Sequence({action::Delay(delaySeconds), action::Call(std::move(call))}));
}

void Node::RunAction(Action action) {
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
    RefreshTicking();
}

void Node::StopActions() {
    // The flag reaches the actions that a Tick in progress still holds in its copy.
    for (const auto& running : std::exchange(m_actions, {})) running->stopped = true;
    RefreshTicking();
}

// Keeps a ticket exactly while the node runs and has updates or actions, so call it after changing
// any of these. The stage is touched only when the answer changes.
void Node::RefreshTicking() {
    const bool wanted = m_running && (m_updateScheduled || !m_actions.empty());
    if (wanted == (m_tickTicket != 0)) return;
    if (wanted) {
        m_tickTicket = Stage::Current()->StartTicking(*this);
    } else {
        Stage::Current()->StopTicking(std::exchange(m_tickTicket, 0));
    }
}

void Node::Tick(float seconds) {
    // The copy keeps an action alive while it stops itself.
    for (const auto& running : std::vector(m_actions)) {
        if (running->stopped || !m_running) continue;
        if (running->action.Advance({*this, running->stopped}, seconds)) std::erase(m_actions, running);
    }
    RefreshTicking();
    // An action may have removed the node or cancelled its updates, so both are tested again.
    if (m_running && m_updateScheduled) Update(seconds);
}

}  // namespace engine
