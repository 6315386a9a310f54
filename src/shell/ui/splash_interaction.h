#pragma once
// The loading splash stays on top of every window while the program works behind it: while a
// SplashGivesWay lives, a question asked through the user-interaction channel (a message, a
// file choice, a value query, an information window) first closes the splash that is open, so
// that no splash hides a question. Everything goes on to the interaction installed before.
//
// While a SplashInteraction lives, the progress that the code below the windows reports (a
// status text, then percentages, then an empty text) shows on a splash of its own as well.
#include "platform/user_interaction.h"

namespace velmo::shell {

class SplashGivesWay : public platform::UserInteraction {
public:
    SplashGivesWay();
    ~SplashGivesWay() override;
    SplashGivesWay(const SplashGivesWay &) = delete;
    SplashGivesWay &operator=(const SplashGivesWay &) = delete;

    int show_message(const platform::MessageRequest &request) override;
    std::optional<QString> choose_file(const platform::FileChoice &choice) override;
    std::optional<QStringList> ask_values(const platform::ValueQuery &query) override;
    int show_info_text(const platform::InfoText &text) override;
    void set_progress(int percent, platform::ProgressState state) override;
    void set_busy(bool busy) override;
    void set_status(const QString &text) override;

protected:
    platform::UserInteraction &previous() const { return *previous_; }
    // The splash closed for a question; the work goes on without it.
    virtual void made_way() {}

private:
    void make_way();

    platform::UserInteraction *previous_;
};

class SplashInteraction final : public SplashGivesWay {
public:
    SplashInteraction() = default;
    ~SplashInteraction() override;

    void set_progress(int percent, platform::ProgressState state) override;
    void set_status(const QString &text) override;

private:
    void made_way() override { open = false; }

    bool open = false;
    int last_percent = -1;
};

} // namespace velmo::shell
