#include "trunk/ui/trunk_csv_menu.h"

#include "files/csv_file.h"
#include "model/notice_flags.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"
#include "services/value_query.h"
#include "trunk/ui/trunk_rows.h"
#include "trunk/ui/velmou4_form.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QWidget>

namespace velmo::trunk {

namespace {

QString csv_tekst_taal(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, services::taal, arguments);
}

QString csv_bestand_met_extensie(QString path)
{
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    return path;
}

bool trunk_csv_schrijven(const QString &path, const QString &text) { return files::write_csv_file(path, text); }

TrunkCsvInlezen trunk_csv_lezen(const QString &path, int vanaf, const TrunkCsvVenster &v)
{
    TrunkCsvInlezen uitkomst;
    QFile file;
    if (!services::open_file_read(file, path, false, 941)) {
        uitkomst.geweigerd = true;
        return uitkomst;
    }
    return v.inlezen(file, vanaf);
}

} // namespace

void toon_imexport_menu(const TrunkCsvVenster &v)
{
    QWidget *venster = v.knop->window();
    QMenu *menu = venster->findChild<QMenu *>(QStringLiteral("PMNU_imexport"));
    if (!menu) {
        menu = new QMenu(venster);
        menu->setObjectName(QStringLiteral("PMNU_imexport"));
        menu->addActions({v.importeren, v.exporteren});
    }
    menu->popup(v.knop->mapToGlobal(QPoint(0, v.knop->height())));
}

void trunk_csv_exporteren(const TrunkCsvVenster &v)
{
    const model::NoticeFlag vlag = model::NoticeFlag::getoond_importeren_u4_eerst_berekenen;
    if (model::getoond(vlag) == 0) {
        const int antwoord = services::toon_bericht(u"trunk.csv.eerst_berekenen");
        if (antwoord == platform::ResultThird)
            return;
        if (antwoord == platform::ResultSecond)
            model::niet_meer_tonen(vlag);
    }
    v.bereken();
    velmou4_csv_formaat(false);
    platform::FileChoice keuze = services::file_dialog(services::FileDialog::trunk_csv_export);
    keuze.folder = services::projekt_filepath;
    if (services::taal >= 0 && services::taal <= 2 && !services::projekt_filenaam.isEmpty())
        keuze.file_name = services::projekt_filenaam + csv_tekst_taal(u"trunk.csv.naam_achtervoegsel");
    const std::optional<QString> gekozen = platform::interaction().choose_file(keuze);
    if (!gekozen || gekozen->isEmpty())
        return;
    const QString path = csv_bestand_met_extensie(*gekozen);
    if (!services::vraag_bestand_vervangen(path))
        return;
    v.zet_status(0, QString());
    {
        const platform::BusyCursor busy;
        v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_export_start"));
        if (!trunk_csv_schrijven(path, v.tekst()))
            return;
        v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_export_klaar"));
    }
    if (services::toon_bericht(u"trunk.csv.geexporteerd", {QDir::toNativeSeparators(path)}) == platform::ResultSecond) {
        services::Delay(500);
        services::launch_applicatie(path, false, false);
    }
}

void trunk_csv_importeren(const TrunkCsvVenster &v)
{
    if (!v.invoer_af())
        return;
    v.zet_status(0, QString());
    v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_import_start"));
    v.knoppen(false);
    const auto einde = [&v] {
        v.rijen_zetten();
        v.knoppen(true);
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
        v.knoppen(true);
        return;
    }
    const QString antwoord = vraag.rows[0].text.trimmed();
    bool ok = false;
    const int vanaf = QString(antwoord).replace(QLatin1Char(','), QLatin1Char('.')).toInt(&ok);
    if (!ok || vanaf < 1 || vanaf > aantal_rijen) {
        services::toon_bericht(u"trunk.csv.fout_rij", {QString::number(aantal_rijen), antwoord});
        v.knoppen(true);
        return;
    }
    // The separator and decimal sign the rows are read with, and the reminder that an empty
    // line ends nothing but reads as an empty row; Cancel there ends the import.
    if (!velmou4_csv_formaat(true)) {
        v.knoppen(true);
        return;
    }
    platform::FileChoice keuze = services::file_dialog(services::FileDialog::trunk_csv_import);
    keuze.folder = services::projekt_filepath;
    keuze.file_name = services::projekt_filenaam;
    v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_naam"));
    const std::optional<QString> gekozen = platform::interaction().choose_file(keuze);
    if (!gekozen || gekozen->isEmpty()) {
        einde();
        return;
    }
    TrunkCsvInlezen uitkomst;
    {
        const platform::BusyCursor busy;
        v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_importeren"));
        uitkomst = trunk_csv_lezen(*gekozen, vanaf, v);
    }
    einde();
    if (uitkomst.geweigerd) {
        if (!uitkomst.melding.isEmpty())
            services::toon_bericht(u"trunk.csv.geweigerd", {uitkomst.melding});
        return;
    }
    v.zet_status(1, csv_tekst_taal(u"trunk.csv.status_klaar"));
    if (!uitkomst.gemeld.isEmpty())
        services::toon_bericht(u"trunk.csv.gemeld", {uitkomst.gemeld.join(QLatin1Char('\n'))});
    services::toon_bericht(u"trunk.csv.geimporteerd", {QString::number(uitkomst.gelezen)});
    if (uitkomst.niet_gelezen > 0)
        services::toon_bericht(u"trunk.csv.niet_gelezen", {QString::number(uitkomst.niet_gelezen)});
}

} // namespace velmo::trunk
