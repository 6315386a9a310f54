#include "shell/update_check.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/internet_download.h"
#include "services/settings_access.h"
#include "services/startup_state.h"

#include <QRegularExpression>
#include <QStringList>

namespace velmo::shell {

std::optional<ProgramVersion> versiestring_naar_int(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\.(\\d+)-(\\d+)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    ProgramVersion v;
    bool ok[4] = {};
    v.major = match.captured(1).toInt(&ok[0]);
    v.minor = match.captured(2).toInt(&ok[1]);
    v.release = match.captured(3).toInt(&ok[2]);
    v.build = match.captured(4).toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return std::nullopt;
    return v;
}

bool check_cloud_hogerdan_oud(const QString &own, const QString &online)
{
    const std::optional<ProgramVersion> mine = versiestring_naar_int(own);
    const std::optional<ProgramVersion> theirs = versiestring_naar_int(online);
    return mine && theirs && *theirs > *mine;
}

QString update_version_file_address()
{
    QString folder = services::read_path_from_registry(services::keyname_registry_tbv_generalsettings,
                                                       services::update_server_setting);
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("versie.txt");
}

bool controleer_of_er_een_update_is()
{
    const QString address = update_version_file_address();
    if (address.isEmpty())
        return false;
    QStringList lines;
    if (!services::DownloadFile_from_internet_to_strings(address, QString(), false, true, false, lines) || lines.size() < 2)
        return false;
    const QString online = lines.at(1).trimmed();
    if (!check_cloud_hogerdan_oud(services::versie_string, online))
        return false;
    const bool plain = lines.size() > 4 && lines.at(4).trimmed().toUpper() == QLatin1String("TRUE");
    const QString where = address.left(address.lastIndexOf(QLatin1Char('/')) + 1);
    const QString versions = online + QStringLiteral(" (") + services::versie_string + QStringLiteral(")");
    if (plain) {
        services::toon_bericht(QStringLiteral("shell.update.newer_version_available"), {versions, where});
        return false;
    }
    return services::toon_bericht(QStringLiteral("shell.update.newer_version_update_manager"), {versions, where}) == 1;
}

} // namespace velmo::shell
