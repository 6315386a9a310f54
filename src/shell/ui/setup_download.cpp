#include "shell/ui/setup_download.h"

#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/file_helpers.h"
#include "services/internet_download.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "shell/ui/vqmloading_form.h"
#include "shell/update_check.h"

#include <QDir>

namespace velmo::shell {

namespace {

// The expected size of the setup, from the version file's third line; 0 when it cannot be had.
qint64 expected_setup_size()
{
    const QString address = update_version_file_address();
    QStringList lines;
    if (address.isEmpty() || !services::DownloadFile_from_internet_to_strings(address, QString(), false, true, false, lines)
        || lines.size() < 3)
        return 0;
    bool number = false;
    const qint64 size = lines.at(2).trimmed().toLongLong(&number);
    return number ? size : 0;
}

} // namespace

QString update_setup_file_address()
{
    const QString version_file = update_version_file_address();
    if (version_file.isEmpty())
        return {};
    return version_file.left(version_file.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("velmo_setup.exe");
}

SetupDownload download_new_setup(const QString &online_version)
{
    if (services::toon_bericht(QStringLiteral("shell.setup_download.retrieve")) != platform::ResultFirst)
        return SetupDownload::declined;
    services::toon_bericht(QStringLiteral("shell.setup_download.install_yourself"));
    platform::FileChoice choice = services::file_dialog(services::FileDialog::setup_save);
    choice.folder = services::dir_mijndocs;
    choice.file_name = QStringLiteral("velmo_") + online_version + QStringLiteral("_setup.exe");
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return SetupDownload::declined;
    const QString file = QDir::toNativeSeparators(*chosen);

    const platform::BusyCursor busy;
    const qint64 expected = expected_setup_size();
    if (expected < 1) {
        services::toon_bericht(QStringLiteral("shell.setup_download.no_connection"));
        return SetupDownload::failed;
    }
    bool came = false;
    {
        open_vqmloading(u"shell.setup_download.loading", 0, 0);
        // The download goes to a temporary file that replaces the chosen one only when it is whole.
        came = services::DownloadFile_from_internet_to_localfile(update_setup_file_address(), *chosen);
        close_vqmloading();
    }
    if (!came || !services::file_exist(*chosen)) {
        services::toon_bericht(QStringLiteral("shell.setup_download.not_downloaded"), {file});
        return SetupDownload::failed;
    }
    const qint64 size = services::GetfileSize(*chosen);
    if (size < expected) {
        services::toon_bericht(QStringLiteral("shell.setup_download.too_short"),
                               {services::int_to_label(static_cast<int>(size), 0, 0), QString::number(expected), file});
        return SetupDownload::too_short;
    }
    if (services::toon_bericht(QStringLiteral("shell.setup_download.downloaded"), {file}) == platform::ResultSecond)
        return SetupDownload::quit;
    return SetupDownload::downloaded;
}

} // namespace velmo::shell
