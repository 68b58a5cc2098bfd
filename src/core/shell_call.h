// Numbered calls whose arguments the compiler checks.
//
// A code is a number that carries a signature in its type. A call packs the number with its arguments, so that it can
// pass through one virtual function, be kept or be looked at; a handler table unpacks it again. Both ends take their
// types from the same code, so they cannot disagree.
#pragma once

#include <any>
#include <functional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

// `Family` keeps the number spaces apart. Arguments and results are values.
template <typename Family, typename Signature>
struct ShellCode {
    int number;

    constexpr operator int() const { return number; }
};

template <typename Family>
class ShellCall {
public:
    template <typename Result, typename... Args>
    explicit ShellCall(ShellCode<Family, Result(Args...)> code, std::type_identity_t<Args>... args)
        : m_number(code.number), m_arguments(std::tuple<Args...>(std::move(args)...)) {}

    int Number() const { return m_number; }

    // Null when this is a call of another code.
    template <typename Result, typename... Args>
    const std::tuple<Args...>* ArgumentsOf(ShellCode<Family, Result(Args...)> code) const {
        return code.number == m_number ? std::any_cast<std::tuple<Args...>>(&m_arguments) : nullptr;
    }

private:
    int m_number;
    std::any m_arguments;
};

// The result of a call that no handler took is its type's empty value.
template <typename Result>
Result UnpackShellResult([[maybe_unused]] std::any result) {
    if constexpr (!std::is_void_v<Result>) {
        return result.has_value() ? std::any_cast<Result>(std::move(result)) : Result{};
    }
}

struct NotificationFamily;

template <typename Family>
class ShellHandlers {
public:
    // A notification may have several handlers, which are called in the order in which they subscribed, since the
    // windows of one family each follow it. Any other code has one handler, the last given.
    template <typename Result, typename... Args>
    void On(ShellCode<Family, Result(Args...)> code,
            std::type_identity_t<std::function<Result(const Args&...)>> handler) {
        Handler added = [code, handler = std::move(handler)](const ShellCall<Family>& call) -> std::any {
            if constexpr (std::is_void_v<Result>) {
                std::apply(handler, *call.ArgumentsOf(code));
                return {};
            } else {
                return std::apply(handler, *call.ArgumentsOf(code));
            }
        };
        Handler& slot = m_handlers[code.number];
        if constexpr (std::is_same_v<Family, NotificationFamily>) {
            if (slot) {
                added = [earlier = std::move(slot), later = std::move(added)](const ShellCall<Family>& call) {
                    earlier(call);
                    return later(call);
                };
            }
        }
        slot = std::move(added);
    }

    // A code without a handler does nothing.
    std::any Dispatch(const ShellCall<Family>& call) const {
        const auto found = m_handlers.find(call.Number());
        return found == m_handlers.end() ? std::any() : found->second(call);
    }

private:
    using Handler = std::function<std::any(const ShellCall<Family>&)>;

    std::unordered_map<int, Handler> m_handlers;
};
