// Exit from the main window's menu as a returning user ends the program: the closing question
// answered with Exit, the event loop ended and the windows released. The user waits for this
// on every end of a session; it should stay well within 0.3 s.
#include "bench_widget_project.h"
#include "platform/user_interaction.h"
#include "services/command_line.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "shell/ui/program_start.h"
#include "shell/ui/velmomnu_form.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using namespace velmo;

// Every question answered with its first button: Exit in the closing question.
class FirstButton final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &) override { return platform::ResultFirst; }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
};

// A user who has run this version before, with a documents folder of the benchmark's own.
shell::StartOptions returning_user(const QString &documents)
{
    const QString key = QStringLiteral("Software\\Velmo");
    QCoreApplication::setApplicationVersion(QStringLiteral("7.6.1.0"));
    services::initialize_install_aantal = 0;
    services::set_command_line_arguments({QStringLiteral("velmo")});
    services::write_to_registry(key, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("ja"));
    services::write_to_registry(key, QStringLiteral("mydocs_alternatief_path"), documents);
    for (const auto &[name, value] : {std::pair{"Voltage_MS", "10000"}, std::pair{"Voltage_LS", "400"},
                                      std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}, std::pair{"language", "1"},
                                      std::pair{"version", "761"}})
        services::write_to_registry(key, QString::fromLatin1(name), QString::fromLatin1(value));
    shell::StartOptions options;
    options.instance_title = QStringLiteral("velmo-exit-bench");
    options.screen = shell::ScreenFacts{QSize(1600, 1000), 96};
    options.closing_pause_ms = 0;
    options.pauses_shown = false;
    return options;
}

void BM_exit_from_the_menu(benchmark::State &state)
{
    // Never destroyed: the started program's statics outlive the benchmark, and an application
    // torn down before them at the process's end would crash it.
    static bench::WidgetProject &project = *new bench::WidgetProject;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    FirstButton user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    QTemporaryDir documents;
    for (auto _ : state) {
        state.PauseTiming();
        const shell::StartOutcome outcome = shell::start_program(returning_user(documents.path()));
        QAction *exit = shell::velmomnu_form().findChild<QAction *>(QStringLiteral("MNU_exit1"));
        if (!outcome.run_event_loop || !exit) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.ResumeTiming();
        QTimer::singleShot(0, exit, &QAction::trigger);
        QApplication::exec();
        shell::release_velmomnu_form();
    }
    platform::install_interaction(before);
}
BENCHMARK(BM_exit_from_the_menu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
