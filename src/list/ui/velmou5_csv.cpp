// The list window's CSV commands: the table exported to a CSV file and a CSV file imported over
// the table or behind its rows.
#include "list/ui/velmou5_form.h"

#include "files/csv_file.h"
#include "list/cells/list_cells.h"
#include "list/commands/list_table_csv.h"
#include "list/ui/list_table_model.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"

#include "ui_velmou5_form.h"

#include <QDir>
#include <QFile>

namespace velmo::list {

namespace {

QString u5_csv_tekst(QStringView key) { return services::catalogue_text(key, services::taal); }

platform::FileChoice u5_csv_keuze(bool opslaan)
{
    platform::FileChoice keuze = services::file_dialog(opslaan ? services::FileDialog::list_csv_export
                                                               : services::FileDialog::list_csv_import);
    keuze.folder = services::projekt_filepath;
    keuze.file_name = services::projekt_filenaam;
    // Other languages have no word for the list's network in the proposed name.
    if (opslaan && services::taal >= 0 && services::taal <= 2 && !services::projekt_filenaam.isEmpty())
        keuze.file_name += u5_csv_tekst(u"list.csv.naam_achtervoegsel");
    return keuze;
}

} // namespace

void Tvelmou5_form::PMNU_ExportClick()
{
    model::bepaal_aantal_regels_in_de_tabel();
    velmou5_csv_formaat(false);
    const std::optional<QString> gekozen = platform::interaction().choose_file(u5_csv_keuze(true));
    if (!gekozen || gekozen->isEmpty())
        return;
    QString path = *gekozen;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    if (!services::vraag_bestand_vervangen(path))
        return;
    bool geschreven = false;
    {
        const platform::BusyCursor busy;
        zet_status(1, u5_csv_tekst(u"trunk.csv.status_export_start"));
        geschreven = files::write_csv_file(path, lijst_tabel_naar_csv(project_cells()));
        zet_status(1, u5_csv_tekst(u"trunk.csv.status_export_klaar"));
    }
    // A file that could not be written has had its message; the list is not told it exists.
    if (geschreven && services::toon_bericht(u"trunk.csv.geexporteerd", {QDir::toNativeSeparators(path)})
                          == platform::ResultSecond) {
        services::Delay(500);
        services::launch_applicatie(path, false, false);
    }
}

void Tvelmou5_form::PMNU_ImportClick()
{
    zet_status(1, u5_csv_tekst(u"list.csv.status_import_start"));
    const bool start_getoond = ui_->P_u5_1->isVisible();
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u5, 1);
    starthier_u5_visible();
    ui_->P_u5_2->setVisible(start_getoond);

    // An empty table has no lines to overwrite or to follow: it is filled from its top.
    const int antwoord = tabel_houdt_tekst(project_cells()) ? services::toon_bericht(u"list.csv.overschrijven")
                                                            : platform::ResultFirst;
    if (antwoord == platform::ResultThird)
        return;
    const bool overschrijven = antwoord == platform::ResultFirst;
    velmou5_csv_formaat(true);
    const std::optional<QString> gekozen = platform::interaction().choose_file(u5_csv_keuze(false));
    if (!gekozen || gekozen->isEmpty())
        return;
    QFile file;
    if (!services::open_file_read(file, *gekozen, false, 907))
        return;

    LijstCsvImport gelezen;
    {
        const platform::BusyCursor busy;
        zet_status(1, u5_csv_tekst(u"list.csv.status_importeren"));
        ListCells cells = project_cells();
        gelezen = lijst_tabel_van_csv(cells, file, overschrijven, *gekozen);
        tabel_->alles_vernieuwd();
        if (!gelezen.geweigerd)
            zet_status(1, u5_csv_tekst(u"list.csv.status_geimporteerd"));
    }
    file.close();
    // A refused file changed nothing: the table, its results and the buttons stay as they were.
    if (gelezen.geweigerd) {
        zet_status(1, QString());
        services::toon_bericht(u"list.csv.geweigerd", {gelezen.fout, QString::number(gelezen.rijen_gelezen)});
        return;
    }
    bereken_knoppen_visible_u5(false, false, true, true, true, true);
    if (gelezen.niet_gelezen > 0)
        services::toon_bericht(u"list.csv.niet_gelezen", {QString::number(gelezen.niet_gelezen)});
    if (!gelezen.terugleiders_op_lijnmaat.isEmpty())
        services::toon_bericht(u"list.csv.terugleider_op_lijnmaat",
                               {gelezen.terugleiders_op_lijnmaat.join(QStringLiteral(", "))});
}

} // namespace velmo::list
