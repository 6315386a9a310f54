#pragma once
// Holds a list run on its worker at one of the moments its hook names (`list::VelmolijstRunMoment`)
// while the test acts as the user; let go at the latest when it goes, so that no test leaves a
// run waiting.
#include "list/calculation/list_calculation_run.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace velmo::shell {

class HeldAtAMoment {
public:
    explicit HeldAtAMoment(list::VelmolijstRunMoment at) : state_(std::make_shared<State>())
    {
        list::zet_velmolijst_run_haak([state = state_, at](list::VelmolijstRunMoment moment) {
            if (moment != at)
                return;
            std::unique_lock guard(state->lock);
            state->reached = true;
            state->signal.notify_all();
            state->signal.wait(guard, [&] { return state->released; });
        });
    }
    ~HeldAtAMoment()
    {
        release();
        list::zet_velmolijst_run_haak({});
    }
    HeldAtAMoment(const HeldAtAMoment &) = delete;
    HeldAtAMoment &operator=(const HeldAtAMoment &) = delete;
    // This thread answers the run's calls until the run stands there; false when the run ended
    // first.
    bool wait_until_held()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!deadline.hasExpired() && list::velmolijst_run_loopt()) {
            {
                const std::lock_guard guard(state_->lock);
                if (state_->reached)
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const std::lock_guard guard(state_->lock);
        return state_->reached;
    }
    void release()
    {
        {
            const std::lock_guard guard(state_->lock);
            state_->released = true;
        }
        state_->signal.notify_all();
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable signal;
        bool reached = false, released = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace velmo::shell
