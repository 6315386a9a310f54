#include "zuded/ui/afgaand_display_apply.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace velmo::zuded {

namespace {

void zet_tekst(QObject *control, const QString &text)
{
    // Results are shown as they are: no accelerator marks in them.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *box = qobject_cast<QComboBox *>(control); box && box->isEditable())
        box->setEditText(text);
    else
        platform::set_caption(control, text);
}

void toon_waarde(platform::Form &form, const QString &name, const ControlWaarde &waarde)
{
    QObject *control = form.control(name);
    if (!control)
        return;
    if (waarde.text)
        zet_tekst(control, *waarde.text);
    if (waarde.hint)
        platform::set_hint(control, *waarde.hint);
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return;
    if (waarde.width)
        platform::set_design_width(widget, *waarde.width);
    if (waarde.colour)
        platform::set_colour(widget, *waarde.colour);
    if (waarde.enabled)
        widget->setEnabled(*waarde.enabled);
    if (waarde.visible)
        widget->setVisible(*waarde.visible);
}

// The controls of the single-zuded window that show each result.
using Member = ControlWaarde ZudedWindowResults::*;
const std::pair<const char *, Member> zuded_window_names[] = {
    {"CbB_kw", &ZudedWindowResults::kw},
    {"L_vermogenInSchema", &ZudedWindowResults::vermogen_in_schema},
    {"E_nom_stroom", &ZudedWindowResults::nom_stroom},
    {"E_cosinus", &ZudedWindowResults::cosinus},
    {"L_overdimensionsering", &ZudedWindowResults::overdimensionering},
    {"E_zekeringsterkte", &ZudedWindowResults::zekering},
    {"E_zekeringsterkte_r2", &ZudedWindowResults::zekering_r2},
    {"L_veiligheid_inschema", &ZudedWindowResults::veiligheid_in_schema},
    {"L_veiligheid_inschema_r2", &ZudedWindowResults::veiligheid_in_schema_r2},
    {"E_zekeringsterkte_voorbev", &ZudedWindowResults::zekering_voorbev},
    {"E_veiligheid_parallel_ivm_met_fuse_out_of_range", &ZudedWindowResults::parallel_buiten_bereik},
    {"L_veiligheid_parallel_ivm_met_fuse_out_of_range", &ZudedWindowResults::parallel_buiten_bereik_label},
    {"E_veiligheid_Icu", &ZudedWindowResults::icu},
    {"P_bargraaf", &ZudedWindowResults::bargraaf},
    {"L_doorsnede", &ZudedWindowResults::doorsnede_label},
    {"E_doorsnede", &ZudedWindowResults::doorsnede},
    {"E_dikte", &ZudedWindowResults::dikte},
    {"E_resultaat_netto_prijs", &ZudedWindowResults::netto_prijs},
    {"E_resultaat_montage_tijd", &ZudedWindowResults::montage_tijd},
    {"E_kortsluiting_spanningsdaling_voedingspunt", &ZudedWindowResults::kortsluiting_spanningsdaling},
    {"E_CO2kWh", &ZudedWindowResults::co2_kwh},
    {"L_CO2kWh2", &ZudedWindowResults::co2_kwh_eenheid},
    {"L_extravelmo_Icu", &ZudedWindowResults::extravelmo_icu},
    {"L_IEC60287", &ZudedWindowResults::iec60287},
    {"L_sh_mm2", &ZudedWindowResults::sh_mm2},
    {"L_sh_parallel", &ZudedWindowResults::sh_parallel},
    {"SH_vulling", &ZudedWindowResults::sh_vulling},
    {"SH_afscherming", &ZudedWindowResults::sh_afscherming},
    {"P_sh_ondersteuningenkeladerig", &ZudedWindowResults::sh_ondersteuning},
};

} // namespace

std::vector<std::pair<QString, ControlWaarde>> zuded_window_controls(const ZudedWindowResults &results)
{
    std::vector<std::pair<QString, ControlWaarde>> controls;
    for (const auto &[name, member] : zuded_window_names)
        controls.emplace_back(QString::fromLatin1(name), results.*member);
    // The criterion shows with its marker.
    ControlWaarde keuze = results.keuze;
    if (keuze.text || !results.keuze_toevoeging.isEmpty())
        keuze.text = results.keuze_tekst();
    controls.emplace_back(QStringLiteral("E_keuze"), keuze);
    for (int i = 0; i < 3; ++i)
        controls.emplace_back(QStringLiteral("L_extravelmo_voltagedrop_prim%1").arg(i + 1), results.extravelmo_du_prim[i]);
    for (int nr = 1; nr < int(results.aders.size()); ++nr) {
        controls.emplace_back(QStringLiteral("SH_%1").arg(nr), results.aders[nr]);
        controls.emplace_back(QStringLiteral("SH_%1_platvlak").arg(nr), results.aders_platvlak[nr]);
    }
    return controls;
}

void toon_afgaand_display(platform::Form &form, Venster venster)
{
    const QMap<QString, ControlWaarde> &controls = afgaand_display().controls(venster);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        toon_waarde(form, it.key(), it.value());
}

void toon_zuded_window_results(platform::Form &form, const ZudedWindowResults &results)
{
    for (const auto &[name, waarde] : zuded_window_controls(results))
        toon_waarde(form, name, waarde);
}

void toon_extra_cables_results(platform::Form &form, const ExtraCablesWindowResults &results)
{
    const std::pair<const char *, const ControlWaarde *> shown[] = {
        {"L_extravelmo_info2", &results.lengte},
        {"L_extravelmo_info3", &results.constructie},
        {"L_extravelmo_info4", &results.vermogen},
        {"L_MCC_dudaling_kortsluitstroom1", &results.dudaling_kortsluitstroom1},
        {"L_MCC_dudaling_kortsluitstroom2", &results.dudaling_kortsluitstroom2},
        {"L_extravelmo_dik_genoeg1", &results.dik_genoeg},
    };
    for (const auto &[name, waarde] : shown)
        toon_waarde(form, QString::fromLatin1(name), *waarde);
}

void wis_zuded_window_results(platform::Form &form, const ZudedWindowResults &results)
{
    for (const auto &[name, waarde] : zuded_window_controls(results))
        if (QObject *control = form.control(name); control && waarde.text)
            zet_tekst(control, QString());
}

void wis_afgaand_display(platform::Form &form, Venster venster)
{
    const QMap<QString, ControlWaarde> &controls = afgaand_display().controls(venster);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        if (QObject *control = form.control(it.key()); control && it.value().text)
            zet_tekst(control, QString());
}

} // namespace velmo::zuded
