#pragma once
// The start of a user who has run the program before: a documents folder of the test's own and
// the answers of the first-run dialog (network, language, version) among the settings. Gives
// the start options with an instance title of the running test's own.
#include "services/command_line.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "shell/ui/program_start.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

namespace velmo::shell {

inline StartOptions returning_user_start(const QString &title_prefix, const QTemporaryDir &documents)
{
    const QString key = QStringLiteral("Software\\Velmo");
    QCoreApplication::setApplicationVersion(QStringLiteral("7.6.1.0"));
    services::initialize_install_aantal = 0;
    services::set_command_line_arguments({QStringLiteral("velmo")});
    StartOptions options;
    options.instance_title =
        title_prefix + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    options.screen = ScreenFacts{QSize(1920, 1080), 96};
    options.closing_pause_ms = 0;
    options.pauses_shown = false;
    // The user's documents folder, which a test machine may lack.
    services::write_to_registry(key, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("ja"));
    services::write_to_registry(key, QStringLiteral("mydocs_alternatief_path"), documents.path());
    // What the first-run dialog of this version has asked for already.
    for (const auto &[name, value] : {std::pair{"Voltage_MS", "10000"}, std::pair{"Voltage_LS", "400"},
                                      std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}, std::pair{"language", "1"},
                                      std::pair{"version", "761"}})
        services::write_to_registry(key, QString::fromLatin1(name), QString::fromLatin1(value));
    return options;
}

} // namespace velmo::shell
