// The trunk window's import/export menu: the trunk's rows written to a CSV file and read back
// from a chosen row on.
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"
#include "services/value_query.h"
#include "trunk/trunk_csv.h"
#include "trunk/trunk_totals.h"

#include "ui_velmou4_form.h"

#include <QDir>
#include <QMenu>

namespace velmo::trunk {

namespace {

TrunkCsvTabel<model::lijst41> huidige_tabel()
{
    model::DataModel &m = model::data_model();
    const int v = m.stamvelmo_volgnr;
    return TrunkCsvTabel<model::lijst41>(m.trunk[v], std::as_const(m).zlk_trunk[v], std::as_const(m).zlk_branch[v]);
}

QString csv_bestand_met_extensie(QString path)
{
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    return path;
}

bool trunk_csv_schrijven(const QString &path)
{
    TrunkCsvTabel<model::lijst41> tabel = huidige_tabel();
    bepaal_variabele_aantal_aftakkingen(tabel.trunk());
    const QString text = trunk_csv_tekst(tabel, tabel.trunk().aantal_aftakkingen, services::taal);
    platform::TextWriter file;
    if (!services::open_file_write(file, path, false))
        return false;
    file.write(text);
    return services::commit_file_write(file, false);
}

TrunkCsvInlezen trunk_csv_lezen(const QString &path, int vanaf)
{
    TrunkCsvInlezen uitkomst;
    platform::TextReader file;
    if (!services::open_file_read(file, path, false, 941)) {
        uitkomst.geweigerd = true;
        return uitkomst;
    }
    QStringList regels;
    while (!file.at_end())
        regels << file.read_line();
    file.close();
    TrunkCsvTabel<model::lijst41> tabel = huidige_tabel();
    return trunk_csv_inlezen(tabel, regels.join(QStringLiteral("\r\n")), vanaf);
}

} // namespace

void Tvelmou4_form::B_imexportClick()
{
    QMenu *menu = findChild<QMenu *>(QStringLiteral("PMNU_imexport"));
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("PMNU_imexport"));
        menu->addActions({ui_->PMNU_Import, ui_->PMNU_Export});
    }
    menu->popup(ui_->B_imexport->mapToGlobal(QPoint(0, ui_->B_imexport->height())));
}

void Tvelmou4_form::PMNU_ExportClick()
{
    const model::NoticeFlag vlag = model::NoticeFlag::getoond_importeren_u4_eerst_berekenen;
    if (model::getoond(vlag) == 0) {
        const int antwoord = services::toon_bericht(u"trunk.csv.eerst_berekenen");
        if (antwoord == platform::ResultThird)
            return;
        if (antwoord == platform::ResultSecond)
            model::niet_meer_tonen(vlag);
    }
    B_CalculateClick();
    velmou4_csv_formaat(false);
    platform::FileChoice keuze;
    keuze.save = true;
    keuze.title = velmou4_tekst(u"trunk.csv.opslaan_titel");
    keuze.folder = services::projekt_filepath;
    keuze.filter = velmou4_tekst(u"trunk.csv.filter");
    if (services::taal >= 0 && services::taal <= 2 && !services::projekt_filenaam.isEmpty())
        keuze.file_name = services::projekt_filenaam + velmou4_tekst(u"trunk.csv.naam_achtervoegsel");
    const std::optional<QString> gekozen = platform::interaction().choose_file(keuze);
    if (!gekozen || gekozen->isEmpty())
        return;
    const QString path = csv_bestand_met_extensie(*gekozen);
    if (!services::vraag_bestand_vervangen(path))
        return;
    zet_status(0, QString());
    {
        const platform::BusyCursor busy;
        zet_status(1, velmou4_tekst(u"trunk.csv.status_export_start"));
        if (!trunk_csv_schrijven(path))
            return;
        zet_status(1, velmou4_tekst(u"trunk.csv.status_export_klaar"));
    }
    if (services::toon_bericht(u"trunk.csv.geexporteerd", {QDir::toNativeSeparators(path)}) == platform::ResultSecond) {
        services::Delay(500);
        services::launch_applicatie(path, false, false);
    }
}

void Tvelmou4_form::PMNU_ImportClick()
{
    if (!binder_->finish_pending())
        return;
    zet_status(0, QString());
    zet_status(1, velmou4_tekst(u"trunk.csv.status_import_start"));
    enable_bereken_knoppen_u4(*this, false);
    const auto einde = [this] {
        zet_stamvelmo_controls();
        enable_bereken_knoppen_u4(*this, true);
    };
    services::WaardeOpvragen vraag;
    vraag.set_title(u"trunk.csv.vanaf_titel");
    vraag.rows[0].shown = true;
    vraag.rows[0].set_left_label(services::catalogue_text(u"trunk.csv.vanaf_label", 0),
                                 services::catalogue_text(u"trunk.csv.vanaf_label", 1),
                                 services::catalogue_text(u"trunk.csv.vanaf_label", 2));
    vraag.rows[0].text = QStringLiteral("1");
    vraag.cancel_shown = true;
    if (!services::do_vqmwaardeopvragen(vraag)) {
        enable_bereken_knoppen_u4(*this, true);
        return;
    }
    const QString antwoord = vraag.rows[0].text.trimmed();
    bool ok = false;
    const int vanaf = QString(antwoord).replace(QLatin1Char(','), QLatin1Char('.')).toInt(&ok);
    if (!ok || vanaf < 1 || vanaf > aantal_rijen) {
        services::toon_bericht(u"trunk.csv.fout_rij", {QString::number(aantal_rijen), antwoord});
        enable_bereken_knoppen_u4(*this, true);
        return;
    }
    platform::FileChoice keuze;
    keuze.title = velmou4_tekst(u"trunk.csv.inladen_titel");
    keuze.folder = services::projekt_filepath;
    keuze.file_name = services::projekt_filenaam;
    keuze.filter = velmou4_tekst(u"trunk.csv.filter");
    zet_status(1, velmou4_tekst(u"trunk.csv.status_naam"));
    const std::optional<QString> gekozen = platform::interaction().choose_file(keuze);
    if (!gekozen || gekozen->isEmpty()) {
        einde();
        return;
    }
    TrunkCsvInlezen uitkomst;
    {
        const platform::BusyCursor busy;
        zet_status(1, velmou4_tekst(u"trunk.csv.status_importeren"));
        uitkomst = trunk_csv_lezen(*gekozen, vanaf);
    }
    einde();
    if (uitkomst.geweigerd) {
        if (!uitkomst.melding.isEmpty())
            services::toon_bericht(u"trunk.csv.geweigerd", {uitkomst.melding});
        return;
    }
    zet_status(1, velmou4_tekst(u"trunk.csv.status_klaar"));
    if (!uitkomst.gemeld.isEmpty())
        services::toon_bericht(u"trunk.csv.gemeld", {uitkomst.gemeld.join(QLatin1Char('\n'))});
    services::toon_bericht(u"trunk.csv.geimporteerd", {QString::number(uitkomst.gelezen)});
}

} // namespace velmo::trunk
