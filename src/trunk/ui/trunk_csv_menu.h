#pragma once
// The import/export menu both trunk windows share: the export calculates the trunk shown first,
// asks about the CSV format and before it replaces a file, and writes the table at full
// precision; the import reads the rows back from the row the user names and refuses a
// malformed file naming its line, changing no row.
#include "model/ui/record_binding.h"
#include "services/language.h"
#include "trunk/trunk_totals.h"
#include "trunk/trunk_csv.h"

#include <QString>

#include <functional>

class QAction;
class QIODevice;
class QWidget;

namespace velmo::trunk {

// What a window gives the menu.
struct TrunkCsvVenster {
    QWidget *knop = nullptr; // the Im/Export button the menu drops from
    QAction *importeren = nullptr;
    QAction *exporteren = nullptr;
    std::function<void(int panel, const QString &text)> zet_status;
    std::function<void()> bereken;           // the window's Calculate
    std::function<void(bool aan)> knoppen;   // its calculate, print and close buttons
    std::function<void()> rijen_zetten;      // its rows set up again from the record
    std::function<bool()> invoer_af;         // a pending entry finished (false: it was refused)
    std::function<QString()> tekst;          // the table of the trunk shown, its branch count set
    std::function<TrunkCsvInlezen(QIODevice &file, int vanaf)> inlezen;
};

// The table part of the menu for a window whose trunk shown `maak` gives: the export text with
// the branch count set, and the import into that trunk.
template <typename Maak>
void zet_csv_tabel(TrunkCsvVenster &venster, Maak maak)
{
    venster.tekst = [maak] {
        auto tabel = maak();
        bepaal_variabele_aantal_aftakkingen(tabel.trunk());
        return trunk_csv_tekst(tabel, tabel.trunk().aantal_aftakkingen, services::taal);
    };
    venster.inlezen = [maak](QIODevice &file, int vanaf) {
        auto tabel = maak();
        return trunk_csv_inlezen(tabel, files::read_csv_rows(file, trunk_csv_rijen_vanaf(vanaf), trunk_csv_kolommen),
                                 vanaf);
    };
}

// What a trunk window gives the menu: its Im/Export button and items, its status line, its
// Calculate, its rows and the entry being typed in `binder`; its commands `knoppen` and its
// trunk shown `maak`, as `zet_csv_tabel` takes it.
template <typename Venster, typename Maak>
TrunkCsvVenster trunk_csv_venster(Venster &form, model::RecordBinder &binder, std::function<void(bool aan)> knoppen, Maak maak)
{
    TrunkCsvVenster v;
    v.knop = form.ui().B_imexport;
    v.importeren = form.ui().PMNU_Import;
    v.exporteren = form.ui().PMNU_Export;
    v.zet_status = [&form](int panel, const QString &text) { form.zet_status(panel, text); };
    v.bereken = [&form] { form.B_CalculateClick(); };
    v.knoppen = std::move(knoppen);
    v.rijen_zetten = [&form] { form.zet_stamvelmo_controls(); };
    v.invoer_af = [&binder] { return binder.finish_pending(); };
    zet_csv_tabel(v, maak);
    return v;
}

void toon_imexport_menu(const TrunkCsvVenster &venster);
void trunk_csv_exporteren(const TrunkCsvVenster &venster);
void trunk_csv_importeren(const TrunkCsvVenster &venster);

} // namespace velmo::trunk
