#include "services/infostructuur.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/command_line.h"
#include "services/data_table.h"
#include "services/language.h"
#include "services/settings_access.h"

namespace velmo::services {
namespace {

const QString setting_name = QStringLiteral("Infostructuur");
constexpr int switched_off = -99;

} // namespace

bool abouts_en_infos_tonen_tijdens_start_afhankelijk_van_aantal_params()
{
    return command_line_arguments().size() <= 1 && !command_line_H_check();
}

bool infostructuur_tonen(bool aboutform_tonen_bijstart)
{
    if (read_from_registry(keyname_registry_tbv_generalsettings, setting_name).trimmed().toInt() == switched_off)
        return false;
    if (taal != 0 && taal != 2)
        return false;
    return abouts_en_infos_tonen_tijdens_start_afhankelijk_van_aantal_params() && aboutform_tonen_bijstart;
}

bool infostructuur_nooit_meer_tonen()
{
    Boodschap question;
    question.kind = soort_vraag;
    question.focus = 2;
    question.set_texts(QStringLiteral("services.info.never_show_again"));
    if (boodschap(question) != 1)
        return false;
    write_to_registry(keyname_registry_tbv_generalsettings, setting_name, QString::number(switched_off));
    return true;
}

QStringList infostructuur_tekst()
{
    QStringList lines;
    for (const QStringList &row : data_table(QStringLiteral("infostructuur.tsv"), 1))
        lines << (row[0].trimmed().isEmpty() ? QString() : row[0]);
    return lines;
}

} // namespace velmo::services
