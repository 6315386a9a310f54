#include "shell/ui/splash_interaction.h"

#include "shell/ui/vqmloading_form.h"

#include <algorithm>

namespace velmo::shell {

namespace {

// The bar follows the reported percentage, whatever number of steps the work reports it in (a
// New's ten, an Open's ten and those of its file's version).
constexpr int reported_steps = 100;

} // namespace

SplashGivesWay::SplashGivesWay() : previous_(&platform::interaction())
{
    platform::install_interaction(this);
}

SplashGivesWay::~SplashGivesWay() { platform::install_interaction(previous_); }

void SplashGivesWay::make_way()
{
    if (vqmloading_form())
        close_vqmloading();
    made_way();
}

int SplashGivesWay::show_message(const platform::MessageRequest &request)
{
    make_way();
    return previous_->show_message(request);
}

std::optional<QString> SplashGivesWay::choose_file(const platform::FileChoice &choice)
{
    make_way();
    return previous_->choose_file(choice);
}

std::optional<QStringList> SplashGivesWay::ask_values(const platform::ValueQuery &query)
{
    make_way();
    return previous_->ask_values(query);
}

int SplashGivesWay::show_info_text(const platform::InfoText &text)
{
    make_way();
    return previous_->show_info_text(text);
}

void SplashGivesWay::set_progress(int percent, platform::ProgressState state) { previous_->set_progress(percent, state); }

void SplashGivesWay::set_busy(bool busy) { previous_->set_busy(busy); }

void SplashGivesWay::set_status(const QString &text) { previous_->set_status(text); }

SplashInteraction::~SplashInteraction()
{
    if (open)
        close_vqmloading();
}

void SplashInteraction::set_progress(int percent, platform::ProgressState state)
{
    previous().set_progress(percent, state);
    if (open && state != platform::ProgressState::None && percent > last_percent) {
        for (int at = std::max(last_percent, 0); at < std::min(percent, reported_steps); ++at)
            puntje_vqmloading();
        last_percent = percent;
    }
}

void SplashInteraction::set_status(const QString &text)
{
    previous().set_status(text);
    if (open)
        close_vqmloading();
    open = !text.isEmpty();
    last_percent = -1;
    // The same text in every language: the reporter has chosen it already.
    if (open)
        open_vqmloading(text, text, text, reported_steps, -1);
}

} // namespace velmo::shell
