#include "zuded/ui/Wizard_vlamboog_al_form.h"

#include "engineering/arc_flash.h"
#include "engineering/arc_flash_side.h"
#include "engineering/rating_series.h"
#include "model/arc_flash_records.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/words.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_vlamboog_al_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace velmo::zuded {

namespace {

QPointer<TWizard_vlamboog_al_form> &arc_flash_form_pointer()
{
    static QPointer<TWizard_vlamboog_al_form> form;
    return form;
}

// The window's copy of the device the last caller passed (the base data's copy is the model's).
model::lijst5 &schakeling_wizard_vlamboog()
{
    static model::lijst5 device;
    return device;
}

QString plain(double value) { return services::double_to_label(value, false, false, 0, 0); }

QString side_name(const char *name, int side) { return QString::fromLatin1(name) + QString::number(side); }
QString part_name(const char *name, int side, int part)
{
    return QString::fromLatin1(name) + QString::number(side) + QString::number(part);
}

void warn_box_method(const model::lijst1 &base)
{
    if (base.Unet <= 600)
        return;
    services::boodschap_nl_en_de(
        services::soort_waarschuwing,
        QStringLiteral("Boven 600 V geldt de NFPA-methode voor een vlamboog in een kast niet."),
        QStringLiteral("Alleen de open lucht krijgt een NFPA-energie, met de methode van Lee."),
        QStringLiteral("Above 600 V the NFPA method for an arc in a box does not apply."),
        QStringLiteral("Only open air gets an NFPA energy, by Lee's method."),
        QStringLiteral("Über 600 V gilt die NFPA-Methode für einen Lichtbogen im Gehäuse nicht."),
        QStringLiteral("Nur die offene Luft erhält eine NFPA-Energie, nach der Methode von Lee."));
}

} // namespace

TWizard_vlamboog_al_form::TWizard_vlamboog_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_vlamboog_al_form"), parent)
{
    Ui::Wizard_vlamboog_al_form ui;
    setup_ui(ui);
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
    // Only the user's own typing recalculates: filling the field does not.
    connect(ui.E_werkafstand1, &QLineEdit::textEdited, this, [this] { werkafstand_gewijzigd(1); });
    connect(ui.E_werkafstand2, &QLineEdit::textEdited, this, [this] { werkafstand_gewijzigd(2); });
}

void TWizard_vlamboog_al_form::toon_zijde(int side, bool distance)
{
    const model::lijst17 &r = model::data_model().vlamboog[side];
    const model::lijst5 &device = schakeling_wizard_vlamboog();
    const bool current = engineering::arc_side_has_current(r);
    const QString na = services::nvt();
    require<QLineEdit>(side_name("E_kortsluitstroom", side))->setText(current ? plain(r.vlamboogkortsluitstroom / 1000) : na);
    require<QLineEdit>(side_name("E_afschakeltijd", side))->setText(current ? plain(r.vlamboogafschakeltijd) : na);
    if (distance)
        require<QLineEdit>(side_name("E_werkafstand", side))->setText(QString::number(r.Werkafstand));
    QLabel *notice = require<QLabel>(side_name("L_buitenbereik", side));
    if (current) {
        require<QLineEdit>(side_name("E_PPE", side))->setText(engineering::arc_side_advice(r, device));
        const QString text = engineering::arc_validity_notice(r.vlamboogkortsluitstroom);
        if (!text.isEmpty() || engineering::arc_in_ieee_range(r.vlamboogkortsluitstroom))
            notice->setText(text);
    } else {
        notice->clear();
    }
    for (int c = 0; c <= 3; ++c) {
        require<QLineEdit>(part_name("E_gap_", side, c))->setText(QString::number(r.gap[c]));
        QString energy = na, category = na, arc = na, safe = na;
        if (current) {
            energy = engineering::arc_value_text(r.incidentalenergy_IEEE[c]) + QStringLiteral(" / ") +
                     engineering::arc_value_text(r.incidentalenergy_NFPA[c]);
            category = engineering::arc_category_text(r.risico[c]);
            arc = r.vlamboogstroom[c] >= 0 ? plain(r.vlamboogstroom[c] / 1000)
                                           : engineering::arc_value_text(r.vlamboogstroom[c]);
            safe = r.veilige_afstand[c] >= 0 ? QString::number(r.veilige_afstand[c])
                                             : engineering::arc_value_text(r.veilige_afstand[c]);
        }
        require<QLineEdit>(part_name("E_incidental_energy_", side, c))->setText(energy);
        require<QLineEdit>(part_name("E_risico_", side, c))->setText(category);
        require<QLineEdit>(part_name("E_vlamboogstroom_", side, c))->setText(arc);
        require<QLineEdit>(part_name("E_veiligeafstand_", side, c))->setText(safe);
    }
}

void TWizard_vlamboog_al_form::bereken_zijde(int side)
{
    warn_box_method(model::basis_geg_wizard_vlamboog());
    engineering::berekenen_vlamboog(side, model::basis_geg_wizard_vlamboog(), schakeling_wizard_vlamboog());
    toon_zijde(side, false);
}

void TWizard_vlamboog_al_form::werkafstand_gewijzigd(int side)
{
    bool ok = false;
    const int distance =
        services::komma_naar_punt(require<QLineEdit>(side_name("E_werkafstand", side))->text().trimmed()).toInt(&ok);
    // Below 1 cm the formulas have no distance to work with: such a text is not taken.
    if (!ok || distance < engineering::arc_min_working_distance)
        return;
    model::data_model().vlamboog[side].Werkafstand = distance;
    if (distance > 1)
        bereken_zijde(side);
}

TWizard_vlamboog_al_form &Wizard_vlamboog_al_form()
{
    QPointer<TWizard_vlamboog_al_form> &form = arc_flash_form_pointer();
    if (!form) {
        form = new TWizard_vlamboog_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_vlamboog_al_form() { delete arc_flash_form_pointer().data(); }

void do_wizard_vlamboog(int module, const model::lijst1 &base, const model::lijst5 &device)
{
    if (base.keuze_kortsluitvermogen_voeding == 0) {
        services::boodschap_nl_en_de(
            services::soort_fout,
            QStringLiteral("U heeft ingesteld staan dat het kortsluitvermogen wordt bepaald op basis van spanningsdaling. Dat geeft geen juiste waarde om de vlamboog te berekenen."),
            QStringLiteral("De vlamboogberekening wordt derhalve niet gedaan."),
            QStringLiteral("You have set the short circuit power to be determined based on voltage drop. That does not give a correct value to calculate the arc."),
            QStringLiteral("The arc calculation is therefore not done."),
            QStringLiteral("Sie haben eingestellt, dass die Kurzschlussleistung auf Grund des Spannungsabfalls ermittelt wird. Das ergibt keinen korrekten Wert für die Berechnung des Bogens."),
            QStringLiteral("Die Berechnung des Lichtbogens wird daher nicht erfolgt."));
        return;
    }
    if (model::mag_tonen(model::NoticeFlag::getoond_info_doel_vlamboogberekening)) {
        services::Boodschap notice;
        notice.kind = services::soort_info;
        notice.set_lines(0, QStringLiteral("Hierna wordt een berekeningsvenster geopend om o.a. de energie van een mogelijke vlamboog te berekenen. Doel ervan is om bij werkzaamheden de beschermingsmaatregelen te bepalen."),
                         QStringLiteral("Het bovenste deel van het venster toont de impact bij het beveiligingstoestel, en het onderste deel bij het einde van de velmo."));
        notice.set_lines(1, QStringLiteral("A calculation window is next opened to calculate, among other things, the energy of a possible electric arc. Its purpose is to determine the protective measures to be taken when working."),
                         QStringLiteral("The upper part of the window shows the impact at the protection device, and the lower part at the end of the zuded."));
        notice.set_lines(2, QStringLiteral("Anschließend wird ein Berechnungsfenster geöffnet, in dem u.a. die Energie eines möglichen Lichtbogens berechnet wird. Sie dient dazu, die bei der Arbeit zu treffenden Schutzmaßnahmen festzulegen."),
                         QStringLiteral("Der obere Teil des Fensters zeigt den Einschlag an der Schutzeinrichtung, der untere Teil am Ende des Velmos."));
        notice.set_captions(0, QString(), QStringLiteral("niet meer tonen"));
        if (services::boodschap(notice) == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_info_doel_vlamboogberekening);
    }
    schakeling_wizard_vlamboog() = device;
    TWizard_vlamboog_al_form &form = Wizard_vlamboog_al_form();
    // One warning for both locations: they share the voltage.
    warn_box_method(base);
    engineering::vlamboog_zijden_overnemen(base, device);
    form.toon_zijde(1, true);
    form.toon_zijde(2, true);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        platform::set_colour(&form, colour);
    form.show_modal();
}

} // namespace velmo::zuded
