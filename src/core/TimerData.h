/*
 * Binds a function to its stored arguments, so that timers of different signatures can be run
 * through the untyped AbsTimerData interface. The function travels as std::any in Action and
 * SetAction, and DoAction unpacks the argument tuple into the call.
 */
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "core/AbsTimerData.h"
#include "engine/core/Log.h"

namespace Lattice {

// A timer record whose function takes Args (none to three), stored with the record.
template <class... Args>
class TimerData : public AbsTimerData {
    static_assert(sizeof...(Args) <= 3, "timer functions take at most three arguments");

public:
    using Function = std::function<void(Args...)>;

    TimerData() = default;
    TimerData(Function action, Args... args) : m_action(std::move(action)), m_args(std::move(args)...) {}

    std::any Action() const override { return m_action ? std::any(m_action) : std::any(); }
    void SetAction(std::any action) override {
        // any_cast needs the exact type: a bare lambda or a function of another signature gives
        // null, which clears the stored function.
        const Function *function = std::any_cast<Function>(&action);
        m_action = function ? *function : Function();
    }
    void DoAction() override {
        if (!m_action) {
            engine::Log::Error("Timer " + std::to_string(NTimerId()) + " fired without a function of its kind");
            return;
        }
        // The arguments are not moved out, so a repeating timer still has them at its next firing.
        std::apply(m_action, m_args);
    }

    const auto &Arg1() const requires(sizeof...(Args) >= 1) { return std::get<0>(m_args); }
    const auto &Arg2() const requires(sizeof...(Args) >= 2) { return std::get<1>(m_args); }
    const auto &Arg3() const requires(sizeof...(Args) >= 3) { return std::get<2>(m_args); }

private:
    Function m_action;
    std::tuple<Args...> m_args;
};

}  // namespace Lattice
