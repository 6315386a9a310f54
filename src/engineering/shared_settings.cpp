#include "engineering/shared_settings.h"

#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "platform/design_scale.h"
#include "platform/state_reset.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

#include <array>
#include <cmath>

namespace velmo::engineering {

namespace {

// The calculation windows that can be marked active, by code.
constexpr std::array<int, 8> settings_window_codes{1, 3, 4, 5, 6, 7, 8, 84};
std::array<bool, 8> settings_window_active{};
const platform::StateReset active_reset{[] { settings_window_active = {}; }};

template <typename F>
void settings_for_groups(model::DataModel &m, bool single, bool transformer, bool trunk, bool list, F &&apply)
{
    if (single) {
        apply(m.basis_geg_afgaand);
        apply(m.basis_geg_voorbev);
    }
    if (transformer) {
        for (int g = 1; g <= model::max_generator; ++g)
            apply(m.basis_geg_generator[g]);
        apply(m.basis_geg_gensub);
        apply(m.basis_geg_trafo);
        apply(m.basis_geg_MS);
    }
    if (trunk) {
        m.basis_geg_trunk.for_each_row(apply);
        m.basis_geg_branch.for_each_row(apply);
    }
    if (list) {
        apply(m.basis_geg_supply);
        m.basis_geg_paramset.for_each_row(apply);
    }
}

template <typename F>
void settings_for_devices(F &&apply)
{
    model::DataModel &m = model::data_model();
    apply(m.schakeling_afgaand);
    apply(m.schakeling_voorbev);
    for (int i = 1; i <= 4; ++i)
        apply(m.schakeling_u17[i]);
    apply(m.schakeling_trafo);
    apply(m.schakeling_MS);
    for (int g = 1; g <= model::max_generator; ++g)
        apply(m.schakeling_generator[g]);
    apply(m.schakeling_gensub);
    m.schakeling_trunk.for_each_row(apply);
    m.schakeling_branch.for_each_row(apply);
    apply(m.schakeling_supply);
    m.schakeling_paramset.for_each_row(apply);
    apply(m.schakeling_pvarray1);
    apply(m.schakeling_pvarray2);
}

} // namespace

void zet_alle_spanningen_gelijk_nieuw(model::DataModel &m, int, const model::lijst1 &base, const model::lijst5 &device)
{
    // A ratio of zero or below (a damaged record) gives no secondary voltage: the voltage guard
    // reports it as the program error it is and puts the default voltage in its place, rather
    // than a sign flip or a division by zero spreading over every place.
    const double ratio = device.stepup.overzet;
    int u = ratio > 0 ? platform::round_half_even(base.Unet / ratio) : 0;
    check_spanning_delen_door_nul(99218, 0, u, u"engineering.voltage_guard.wrong_voltage");
    m.basis_geg_afgaand.Unet = u;
    m.basis_geg_trafo.Unet = u;
    const int generator_u = m.rail.GeneratorsConnectedToMS ? m.basis_geg_MS.Unet : u;
    for (int g = 1; g <= model::max_generator; ++g)
        m.basis_geg_generator[g].Unet = generator_u;
    m.basis_geg_gensub.Unet = u;
    const auto take_u = [u](model::lijst1 &place) { place.Unet = u; };
    m.basis_geg_trunk.for_each_row(take_u);
    m.basis_geg_branch.for_each_row(take_u);
    m.basis_geg_supply.Unet = u;
    m.basis_geg_paramset.for_each_row(take_u);
    m.basis_geg_pvarray1.Unet = u;
    m.basis_geg_pvarray2.Unet = u;
}

void zet_alle_spanningen_gelijk_nieuw(int module, const model::lijst1 &base, const model::lijst5 &device)
{
    zet_alle_spanningen_gelijk_nieuw(model::data_model(), module, base, device);
}

void zet_alle_herzen_gelijk(model::DataModel &m, int freq, bool single, bool transformer, bool trunk, bool list)
{
    settings_for_groups(m, single, transformer, trunk, list, [freq](model::lijst1 &b) { b.freq = freq; });
}

void zet_alle_herzen_gelijk(int freq, bool single, bool transformer, bool trunk, bool list)
{
    zet_alle_herzen_gelijk(model::data_model(), freq, single, transformer, trunk, list);
}

void zet_alle_ACDC_gelijk(model::DataModel &m, bool ac, bool single, bool transformer, bool trunk, bool list)
{
    settings_for_groups(m, single, transformer, trunk, list, [ac](model::lijst1 &b) { b.acdc_is_ac = ac; });
}

void zet_alle_ACDC_gelijk(bool ac, bool single, bool transformer, bool trunk, bool list)
{
    zet_alle_ACDC_gelijk(model::data_model(), ac, single, transformer, trunk, list);
}

void zet_alle_fasen_gelijk(bool three, bool single, bool transformer, bool trunk, bool list)
{
    settings_for_groups(model::data_model(), single, transformer, trunk, list,
                        [three](model::lijst1 &b) { b.fasen_is_3 = three; });
}

void zet_aanraak_veilig_op_true(bool on)
{
    const int value = on ? 1 : 2;
    model::DataModel &m = model::data_model();
    settings_for_groups(m, true, true, true, true, [value](model::lijst1 &b) { b.aanraak_veilig = value; });
    m.basis_geg_pvarray1.aanraak_veilig = value;
    m.basis_geg_pvarray2.aanraak_veilig = value;
}

void zet_alle_magnetisch_vanaftijd_gelijk(double t)
{
    if (!(t > 0.00001 && t < 1.5)) {
        meld(kind_error, QString(), engineering::bericht_teksten(QStringLiteral("engineering.program_error.short_circuit_from_time")));
        return;
    }
    settings_for_devices([t](model::lijst5 &s) { s.tijd_magn_vanaf = t; });
}

void zet_alle_thermisch_vanaftijd_gelijk(double t)
{
    if (t < 6.9999999)
        t = 7;
    settings_for_devices([t](model::lijst5 &s) { s.tijd_thermisch_vanaf = t; });
}

bool zet_huidigeberekeningstype_actief(int code)
{
    bool changed = false;
    for (std::size_t i = 0; i < settings_window_codes.size(); ++i) {
        const bool active = settings_window_codes[i] == code;
        changed = changed || settings_window_active[i] != active;
        settings_window_active[i] = active;
    }
    return changed;
}

bool velmou_is_aktief(int code)
{
    for (std::size_t i = 0; i < settings_window_codes.size(); ++i)
        if (settings_window_codes[i] == code)
            return settings_window_active[i];
    return false;
}

bool ex_screen_tip_due(const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    const int shown = model::getoond(NoticeFlag::getoond_EX_velmo_afgeschermd);
    if (!zuded.EX_ja || zuded.afgeschermd != 0 || (shown != 0 && shown != 2))
        return false;
    if (shown == 2) {
        model::zet_getoond(NoticeFlag::getoond_EX_velmo_afgeschermd, 0);
        return false;
    }
    model::zet_getoond(NoticeFlag::getoond_EX_velmo_afgeschermd, 2);
    return true;
}

bool ex_screen_tip(int module, const QString &subject)
{
    // The network list cannot make the zuded screened itself: no question and no third button there.
    const bool offer = module != 5;
    const int answer = services::toon_bericht(
        offer ? u"engineering.shared_settings.ex_zone_screened_offer" : u"engineering.shared_settings.ex_zone_screened",
        {}, subject);
    if (answer == 7)
        model::niet_meer_tonen(model::NoticeFlag::getoond_EX_velmo_afgeschermd);
    return answer == 2 && offer;
}

void als_EX_dan_afgeschermd_maken(int module, int context, const QString &text, model::lijst2 &zuded)
{
    if (ex_screen_tip_due(zuded) && ex_screen_tip(module, maak_string_vanafmodule(module, context, text)))
        model::maak_velmo_afgeschermd_ipv_aarde(zuded);
}

} // namespace velmo::engineering
